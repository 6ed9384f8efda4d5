// The game's one way to the store: registers the packs, keeps their prices, and turns each payment into goods.
// Screens buy through ElementPackIap.
#pragma once

#include <map>

#include "engine/scene/Component.h"
#include "monetisation/store/InfoPrice.h"
#include "progress/catalog/DataShopIap.h"

class JsonFields;

struct InAppProduct {
    std::string name;
    std::string productId;
    ProductType productType = ProductType::Consumable;
    // For the listing only: what the player is asked to pay comes back from the store.
    double dollars = 0;

    void Fields(JsonFields& f);
};

class IapController : public Component {
public:
    // One slot: the buy button whose purchase began last.
    Callback<IdPack, bool> EventPurchaseSuccess;

    // The game manager's.
    static IapController& Get();

    // From tables/products.json, and there while the screens are built. The list goes by the value of IdPack.
    static const std::vector<InAppProduct>& ProductList();
    static const DataShopIap& Data();
    const std::map<IdPack, InfoPrice>& DictInfoPricePack() const { return prices_; }
    // "?" and an empty bundle for what is no pack.
    const InfoPrice& PriceOf(IdPack pack) const;
    static const InfoPackage& BundleOf(IdPack pack);
    static std::string GetIDPack(int index);

    // False when it is refused. The store answers on a later frame.
    bool PurchaseProduct(IdPack id);
    // Also grants the kinds that only a purchase can bring.
    void SetRewardPurchase(const DataElementGift& reward, const std::string& analytic);
    void RestoreButtonClick();
    // This platform's store delivers what is outstanding by itself, at every start.
    static bool NeedRestoreButton() { return false; }

private:
    void Build() override;
    void OnCreate() override;

    void OnInitialized();
    void OnInitializeFailed(InitializationFailureReason reason, const std::string& message);
    void ProcessPurchase(const std::string& productId);
    void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason);
    void OnDeferred(const std::string& productId);
    void OnTransactionsRestored(bool success);

    void GetAllPricePackage();
    std::optional<ProductMetadata> GetProductMetadata(const std::string& sku) const;
    void SetItemBuySuccessed(int idPack);

    std::map<IdPack, InfoPrice> prices_;
    // Null until the store is ready.
    StoreService* m_Controller = nullptr;
    bool m_PurchaseInProgress = false;
};
