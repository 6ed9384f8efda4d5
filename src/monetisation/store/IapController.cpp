/*
 * Connects the game to the platform's store: it loads the product table, registers the products,
 * keeps their prices and turns a payment into gifts. OnCreate starts the store, and OnInitialized
 * sets m_Controller, without which PurchaseProduct refuses every order. A payment comes back
 * through ProcessPurchase, which grants the gifts first and then calls the waiting button or, if
 * there is none, LatePurchase. A pack's number doubles as its position in the product list, and
 * this rule holds the lookups together.
 */
#include "monetisation/store/IapController.h"

#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "core/flow/Statistic.h"
#include "core/save/PlayerDataManager.h"
#include "engine/scene/PerRun.h"
#include "liveops/rewards/battle_pass/BattlePassHelper.h"
#include "liveops/rewards/daily_reward/DailyRewardStore.h"
#include "monetisation/analytics/Analytics.h"
#include "monetisation/store/LatePurchase.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Strings.h"
#include "platform/services/ReportingServices.h"
#include "platform/services/Services.h"
#include "progress/rewards/DataChest.h"
#include "progress/rewards/EnumUti.h"
#include "ui/shell/UiController.h"

namespace {

constexpr char kPlacement[] = "iap";
constexpr char kDailyExtraPlacement[] = "daily_extra";

// Reads the table once for both views of it, what the store sells and what each pack contains.
// Products are added in the order of IdPack, on which GetIDPack and ProcessPurchase depend when
// they turn a pack into a position and back. A new pack needs its own entry in the table, as name,
// productId and dollars are required.
struct Catalogue {
    Catalogue() {
        const Json table = Json::LoadAsset("tables/products.json");
        for (const IdPack pack : EnumValues<IdPack>()) {
            if (pack == IdPack::NONE) continue;
            const Json entry = table[EnumName(pack)];
            productList.push_back(entry.As<InAppProduct>());
            data.dictInfoPackage[pack] = InfoPackage::FromJson(entry["gifts"]);
        }
    }

    std::vector<InAppProduct> productList;
    DataShopIap data;
};

// The screens that sell the others show the result themselves.
bool OpensRewardPopup(IdPack pack) {
    using enum IdPack;
    // A range test, so the endless offers must stay next to each other in IdPack.
    if (pack >= ENDLESS_OFFER_1 && pack <= ENDLESS_OFFER_5) return false;
    constexpr IdPack kQuiet[] = {
        NO_ADS_DAY,         PIG1,      PIG2, PIG3, PIG4, BATTLE_PASS_PREMIUM, BATTLE_PASS_END_SEASON,
        LUCKY_SPIN_PREMIUM, FLASH_SALE};
    return std::ranges::count(kQuiet, pack) == 0;
}

// The first day is paid with the purchase; an earlier pack goes on paying its own.
DailyExtraData AddedTo(DailyExtraData owed, const DataElementGift& gift) {
    owed.Add(gift.amount, gift.duration);
    return owed;
}

}  // namespace

void InAppProduct::Fields(JsonFields& f) {
    f.Required("name", name);
    f.Required("productId", productId);
    f("productType", productType);
    f.Required("dollars", dollars);
    f.Check(dollars > 0, "dollars", "must be above 0");
}

IapController& IapController::Get() {
    return *GameManager::Instance()->iap;
}

const std::vector<InAppProduct>& IapController::ProductList() {
    return PerRun<Catalogue>().productList;
}

const DataShopIap& IapController::Data() {
    return PerRun<Catalogue>().data;
}

void IapController::Build() {
    // Gives each pack an entry before the store has answered, so PriceOf can already hand out
    // defaults. GetAllPricePackage fills only entries that exist here.
    for (const auto& [pack, bundle] : Data().dictInfoPackage) prices_[pack] = {};
}

void IapController::OnCreate() {
    std::vector<ProductDefinition> products;
    for (const InAppProduct& product : ProductList())
        products.push_back({product.productId, product.productType, product.name, product.dollars});

    using Id = const std::string&;
    using Reason = InitializationFailureReason;
    Services::Store().Initialize(
        std::move(products),
        {.onInitialized = Callback<>(this, &IapController::OnInitialized),
         .onInitializeFailed = Callback<Reason, const std::string&>(this, &IapController::OnInitializeFailed),
         .onPurchased = Callback<Id>(this, &IapController::ProcessPurchase),
         .onPurchaseFailed = Callback<Id, PurchaseFailureReason>(this, &IapController::OnPurchaseFailed),
         .onDeferred = Callback<Id>(this, &IapController::OnDeferred)});
}

void IapController::OnInitialized() {
    // Has to come before the prices are read, because GetProductMetadata goes through this
    // pointer. It also marks the store as ready for PurchaseProduct.
    m_Controller = &Services::Store();
    GetAllPricePackage();
}

void IapController::OnInitializeFailed(InitializationFailureReason reason, const std::string& message) {
    using enum InitializationFailureReason;
    Log::Info("Billing failed to initialize! {}", message);
    switch (reason) {
        case PurchasingUnavailable: return Log::Info("Billing disabled!");
        case NoProductsAvailable: return Log::Info("No products available for purchase!");
        case AppNotKnown: return Log::Error("Is your App correctly uploaded on the relevant publisher console?");
    }
}

void IapController::GetAllPricePackage() {
    for (auto& [pack, price] : prices_) price.Metadata = GetProductMetadata(GetIDPack(static_cast<int>(pack)));
}

std::optional<ProductMetadata> IapController::GetProductMetadata(const std::string& sku) const {
    // Returns a copy, so the stored prices do not point into the store's own data. A product the
    // store does not list leaves its pack without metadata, and the button then counts its price
    // as 0.
    if (const ProductMetadata* metadata = m_Controller->FindProduct(sku)) return *metadata;
    Log::Error("product null");
    return std::nullopt;
}

const InfoPrice& IapController::PriceOf(IdPack pack) const {
    // Static, because the function returns a reference that must outlive the call. BundleOf does
    // the same with its empty bundle, so callers get an empty gift list for an unknown pack.
    static const InfoPrice unknown;
    return prices_.contains(pack) ? prices_.at(pack) : unknown;
}

const InfoPackage& IapController::BundleOf(IdPack pack) {
    static const InfoPackage empty;
    return Data().dictInfoPackage.contains(pack) ? Data().dictInfoPackage.at(pack) : empty;
}

std::string IapController::GetIDPack(int index) {
    // A number outside the list, negative or past its end, gives an empty string instead of a read
    // out of bounds.
    return index >= 0 && index < std::ssize(ProductList()) ? ProductList()[index].productId : std::string();
}

// Returns true only if the order went to the store. The button relies on this: after a refusal it
// leaves the earlier callback and the saved bonus as they are.
bool IapController::PurchaseProduct(IdPack id) {
    Statistic::SetIsShowAOA(false);
    const std::string productId = GetIDPack(static_cast<int>(id));
    if (m_PurchaseInProgress) {
        Log::Info("Please wait, purchase in progress");
    } else if (!m_Controller) {
        Log::Error("Purchasing is not initialized");
    } else if (!m_Controller->FindProduct(productId)) {
        Log::Error("No product has id {}", productId);
    } else {
        // Set before the call, so that an answer arriving during Purchase can clear it and is not
        // overwritten afterwards.
        m_PurchaseInProgress = true;
        m_Controller->Purchase(productId);
        return true;
    }
    return false;
}

void IapController::ProcessPurchase(const std::string& productId) {
    Log::Info("Purchase OK: {}", productId);
    // Cleared before the lookup, so that a payment for an unknown product does not block later
    // orders.
    m_PurchaseInProgress = false;
    const auto found = std::ranges::find(ProductList(), productId, &InAppProduct::productId);
    if (found == ProductList().end()) return;
    // The position becomes the pack: the third product has index 2 and is the IdPack with the
    // value 2.
    const int index = static_cast<int>(found - ProductList().begin());
    SetItemBuySuccessed(index);
    const auto pack = static_cast<IdPack>(index);
    // With no callback set, for instance when the payment arrives after a restart, LatePurchase
    // finishes the purchase and needs the saved bonus. Otherwise the bonus is cleared first, since
    // the listener adds it on its own and it must not be given twice.
    if (!EventPurchaseSuccess) return LatePurchase::Finish(pack);
    LatePurchase::SetBonus({});
    EventPurchaseSuccess(pack, true);
}

void IapController::SetItemBuySuccessed(int idPack) {
    const auto pack = static_cast<IdPack>(idPack);
    Log::Info("buy Success iap{}", GetIDPack(idPack));
    const InfoPackage& bundle = BundleOf(pack);
    // The gifts are granted before the popup opens, so the popup only shows what the player
    // already owns.
    for (const DataElementGift& gift : bundle.listRewardPack) SetRewardPurchase(gift, kPlacement);
    if (OpensRewardPopup(pack)) GameManager::Instance()->uiController->OpenPopupOpenChest(bundle, false);
    // The event is named after the pack in lower case: NO_ADS_DAY gives buy_pack_no_ads_day.
    Services::Attribution().SendEvent("buy_pack_" + Strings::ToLower(EnumName(pack)),
                                      Json::Object({{"product_id", GetIDPack(idPack)}}));
}

// Grants one gift and then announces its type. The event at the end also goes out for the types
// that grant nothing here, since their cases break and do not return.
void IapController::SetRewardPurchase(const DataElementGift& reward, const std::string& analytic) {
    PlayerDataManager& save = *PlayerDataManager::Instance();
    Profile& wallet = GameManager::Instance()->Profile();
    switch (reward.type) {
        case TypeGift::DAILY_EXTRA:
            // A gift of 50 for 7 days is added to the days still owed, and 50 tokens go to the
            // wallet at once under a placement of their own.
            save.SetDailyExtraData(AddedTo(save.GetDailyExtraData(), reward));
            wallet.AddToken(reward.amount, kDailyExtraPlacement);
            break;
        case TypeGift::DAILY_EXTRA_SEMI:
            save.SetDailyExtraSemiData(AddedTo(save.GetDailyExtraSemiData(), reward));
            wallet.AddSemiToken(reward.amount, kDailyExtraPlacement);
            break;
        case TypeGift::PREMIUM_PATH:
            BattlePassHelper::SetUnlockPremiumPath(true);
            Analytics::LogEventUnlockBattlePass(BattlePassHelper::GetCurrentMilestone());
            break;
        // Sets the factor instead of multiplying it, so a second purchase leaves it at 2.
        case TypeGift::X2_DAILY_REWARD: DailyRewardStore::Instance()->SetAmountMultiplier(2); break;
        // Rewards for playing, which are not sold.
        case TypeGift::CHEST:
        case TypeGift::TIME_BONUS_SECOND:
        case TypeGift::AUTO_BREAK_OFF:
        case TypeGift::PIGGY_EARN: break;
        default:
            // Types without a case of their own are claimed like a chest with a single gift.
            // Boosters are booked under "iap" whatever the caller passed; the other types keep the
            // caller's word.
            DataChest::ClaimChest(InfoPackage::Of({reward}),
                                  EnumUti::GiftToBooster(reward.type) ? kPlacement : analytic);
    }
    EventBroker::Instance()->EmitRewardIAP(reward.type);
}

void IapController::OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) {
    Log::Info("Purchase failed: {} {}", productId, EnumName(reason));
    // Without this, one cancelled order would make PurchaseProduct refuse all later ones.
    m_PurchaseInProgress = false;
}

void IapController::OnDeferred(const std::string& productId) {
    Log::Info("Purchase deferred: {}", productId);
}

void IapController::RestoreButtonClick() {
    Services::Store().RestoreTransactions(Callback<bool>(this, &IapController::OnTransactionsRestored));
}

// Only logs the outcome; no gift is granted from here.
void IapController::OnTransactionsRestored(bool success) {
    Log::Info("Transactions restored.{}", success);
}
