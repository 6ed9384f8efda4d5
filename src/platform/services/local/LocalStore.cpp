/*
 * Plays a store whose sheet is answered by Pay or Cancel. Purchase only notes the offered product;
 * Pay adds it to a list in the preferences, and DeliverOldest takes it off again and tells the
 * listener. Since the list outlives the run, a payment that was not delivered comes with the next
 * Initialize or RestoreTransactions.
 */
#include "platform/services/local/LocalStore.h"

#include <fmt/format.h>

#include "platform/Prefs.h"
#include "platform/services/local/Answer.h"
#include "platform/services/local/Switches.h"

namespace platform {
namespace {

// Kept among the preferences, so that a payment leaves the list in the same commit as its goods arrive.
constexpr char kUndeliveredKey[] = "StandIn.UndeliveredPurchases";
// Delay between payment and delivery while the store switch says "deferred".
constexpr double kApprovalSeconds = 5;

std::vector<std::string> Undelivered() {
    return Prefs::GetRecord<std::vector<std::string>>(kUndeliveredKey).value_or(std::vector<std::string>());
}

void SetUndelivered(const std::vector<std::string>& productIds) {
    // An empty list removes the key, which Undelivered() reads back as an empty list.
    productIds.empty() ? Prefs::DeleteKey(kUndeliveredKey) : Prefs::SetRecord(kUndeliveredKey, productIds);
}

}  // namespace

void LocalStore::Initialize(std::vector<ProductDefinition> products, StoreListener listener) {
    listener_ = std::move(listener);
    // The products move into the task because the parameter is gone by the time it runs. The store
    // itself must still exist then.
    Device::Current().Post([this, products = std::move(products)] {
        using Reason = InitializationFailureReason;
        if (!switches_.IsOn("store"))
            return listener_.onInitializeFailed(Reason::PurchasingUnavailable, "The store is switched off.");
        if (products.empty()) return listener_.onInitializeFailed(Reason::NoProductsAvailable, {});
        for (const ProductDefinition& product : products) {
            // An untitled product "gems" at 4.99 gets the title "gems" and the price text "$4.99".
            products_[product.id] = {product.title.empty() ? product.id : product.title,
                                     fmt::format("${:.2f}", product.priceInDollars), product.priceInDollars, "USD"};
        }
        // Queues what an earlier run left undelivered. products_ is filled by now, so the listener
        // can look up what it is handed.
        DeliverAllLater();
        listener_.onInitialized();
    });
}

const ProductMetadata* LocalStore::FindProduct(const std::string& productId) const {
    const auto found = products_.find(productId);
    return found == products_.end() ? nullptr : &found->second;
}

bool LocalStore::IsReachable() const {
    // products_ stays empty until Initialize has succeeded, so purchases before that fail as
    // unavailable.
    return switches_.IsOn("store") && switches_.IsOn("online") && !products_.empty();
}

void LocalStore::Purchase(const std::string& productId) {
    const auto fail = [&](PurchaseFailureReason reason) { AnswerLater(listener_.onPurchaseFailed, productId, reason); };
    if (!IsReachable()) return fail(PurchaseFailureReason::PurchasingUnavailable);
    if (!FindProduct(productId)) return fail(PurchaseFailureReason::ProductUnavailable);
    // One sheet at a time: a second request fails and leaves the first offer open.
    if (offered_) return fail(PurchaseFailureReason::ExistingPurchasePending);
    offered_ = productId;
}

void LocalStore::Pay() {
    // Closes the sheet as it takes the product, so a second Pay finds nothing and returns.
    const auto productId = std::exchange(offered_, std::nullopt);
    if (!productId) return;
    if (!IsReachable() || switches_.Is("store", "declined")) {
        return AnswerLater(listener_.onPurchaseFailed, *productId, PurchaseFailureReason::PaymentDeclined);
    }
    auto undelivered = Undelivered();
    undelivered.push_back(*productId);
    // Stored before the delivery is queued, so a run that ends during the approval delay still
    // owes the goods.
    SetUndelivered(undelivered);
    const bool deferred = switches_.Is("store", "deferred");
    if (deferred) AnswerLater(listener_.onDeferred, *productId);
    // Hands over the front of the list, which need not be this product: if "a" awaits approval and
    // "b" is paid at once, the first task delivers "a" and the later one "b".
    Device::Current().Post([this] { DeliverOldest(); }, deferred ? kApprovalSeconds : 0);
}

void LocalStore::Cancel() {
    if (const auto productId = std::exchange(offered_, std::nullopt)) {
        AnswerLater(listener_.onPurchaseFailed, *productId, PurchaseFailureReason::UserCancelled);
    }
}

void LocalStore::RestoreTransactions(std::function<void(bool)> done) {
    if (IsReachable()) DeliverAllLater();
    AnswerLater(std::move(done), IsReachable());
}

void LocalStore::DeliverAllLater() {
    // One task for each entry, counted once at the start. A task that finds the list already
    // emptied does nothing.
    for (size_t count = Undelivered().size(); count > 0; --count) Device::Current().Post([this] { DeliverOldest(); });
}

void LocalStore::DeliverOldest() {
    auto undelivered = Undelivered();
    if (undelivered.empty()) return;
    const std::string productId = undelivered.front();
    undelivered.erase(undelivered.begin());
    // Taken off the list before the listener runs, so a delivery that the listener sets off cannot
    // hand over the same entry again.
    SetUndelivered(undelivered);
    listener_.onPurchased(productId);
}

}  // namespace platform
