// The shop's panel of three daily offers.
#pragma once

#include <map>

#include "progress/rewards/GiftViews.h"

class Button;
class ElementPackIap;
class JsonFields;

// What one kind of offer holds: for a video, and when paid for. Durations are in days.
struct ValueFlashSaleItem {
    int AmountFree = 0;
    int AmountIAP = 0;
    float DurationFree = 0;
    float DurationIAP = 0;

    void Fields(JsonFields& f);
};

struct DataFlashSale {
    std::map<TypeGift, ValueFlashSaleItem> ListDataRewrads;
    InfoPackage mainOffer;

    void AddItem(TypeGift type, int amountFree, int amountIAP, float durationFree, float durationIAP);
    void Fields(JsonFields& f);
};

class ItemFlashSale : public Component {
public:
    enum class TypeItemSale { FREE, SALE };

    ItemFlashSale(TypeItemSale type, InfoPackage mainOffer) : typeItem(type), mainOffer_(std::move(mainOffer)) {}
    void Init(TypeGift kind, const ValueFlashSaleItem& values);

private:
    void Build() override;
    void Start() override;
    void SetupButton(TypeGift kind);
    void OnClickBtnFree();
    void OnClickBtnBuy();
    void OnClickBtnToken();
    void OnClickBtnSemiToken();
    void ClaimReward();
    static void ClaimRewardVideo(TypeGift kind, const InfoPackage& pack, int result);

    TypeItemSale typeItem;
    InfoPackage mainOffer_;
    TypeGift typeGift = TypeGift::FLASH_SALE;
    InfoPackage dataPack;
    Ref<Button> btnFree;
    Ref<Button> btnBuy;
    Ref<Button> btnToken;
    Ref<Button> btnSemiToken;
    Ref<ElementPackIap> btnPurchase;
    Ref<Text> txtToken;
    Ref<Text> txtSemiToken;
    Ref<Text> txtValue;
    Ref<Text> txtLeft_;
    Ref<Image> imgBooster;
    Ref<RewardRow> mainGifts_;
};

class FlashSalePack : public Component {
public:
    // Renews the offers if their time has come, and shows them.
    void Init();

private:
    void Build() override;
    void Start() override;
    void Update() override;
    // Changes nothing, since it answers the event of a change.
    void Show();
    void ShowTime();
    void OnClickBtnRefresh();

    DataFlashSale dataFlashSale;
    std::vector<Ref<ItemFlashSale>> listItem;
    Ref<Text> txtTimeSale;
    Ref<Button> btnRefresh;
};
