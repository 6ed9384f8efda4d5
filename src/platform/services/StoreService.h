// In-app purchases.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/NamedEnum.h"

NAMED_ENUM(ProductType, Consumable, NonConsumable, Subscription);
NAMED_ENUM(InitializationFailureReason, PurchasingUnavailable, NoProductsAvailable, AppNotKnown);
NAMED_ENUM(PurchaseFailureReason, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable, UserCancelled,
           PaymentDeclined);

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
    // The listing. A real store has its own, and ignores these two.
    std::string title;
    double priceInDollars = 0;
};

struct ProductMetadata {
    std::string localizedTitle;
    std::string localizedPriceString;
    double localizedPrice = 0;
    std::string isoCurrencyCode;
};

struct StoreListener {
    std::function<void()> onInitialized;
    std::function<void(InitializationFailureReason, const std::string& message)> onInitializeFailed;
    // Once for each payment, also for one made just before the game was killed. Grant the goods inside this call:
    // the transaction is finished in the same save as they are.
    std::function<void(const std::string& productId)> onPurchased;
    std::function<void(const std::string& productId, PurchaseFailureReason)> onPurchaseFailed;
    // The payment waits for someone's approval; its outcome follows later.
    std::function<void(const std::string& productId)> onDeferred;
};

class StoreService {
public:
    virtual ~StoreService() = default;

    // Every handler of the listener must be set.
    virtual void Initialize(std::vector<ProductDefinition> products, StoreListener listener) = 0;
    // Null before the store is initialised, and for an unknown id.
    virtual const ProductMetadata* FindProduct(const std::string& productId) const = 0;
    virtual void Purchase(const std::string& productId) = 0;
    // Delivers the payments that have not been delivered yet.
    virtual void RestoreTransactions(std::function<void(bool success)> done) = 0;
};
