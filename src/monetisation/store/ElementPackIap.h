// The buy button of one pack, which shows its price and keeps the books of a purchase. It fills its node:
// box.Add<ElementPackIap>("Buy", {400, 150}, IdPack::PIG1).
#pragma once

#include "engine/scene/Component.h"
#include "monetisation/store/IdPack.h"
#include "progress/rewards/InfoPackage.h"
#include "ui/kit/Palette.h"

class Text;
namespace kit {
class KitButton;
}

class ElementPackIap : public Component {
public:
    static constexpr char kEventBuyNoAds[] = "buy_no_ads";
    static constexpr char kEventBuyBattlePass[] = "buy_battle_pass_shop";

    // `label` is the locale key of a word before the price.
    explicit ElementPackIap(IdPack pack = IdPack::NONE, kit::Hue colour = kit::Green, std::string label = {})
        : id(pack), colour_(colour), label_(std::move(label)) {}

    // The card's label for the amount of a currency pack, if it has one.
    Ref<Text> txtAmount;
    Ref<kit::KitButton> btnBuy;
    Ref<Text> txtPrice;
    bool autoInit = true;
    // When the store has taken this button's order.
    Event<> purchaseStarted;
    // After this button's purchase was paid and granted.
    Event<> purchaseSuccess;
    // What a listener adds to the pack. It is saved with the order, in case the payment arrives after a restart.
    std::optional<DataElementGift> bonusGift;

    // Counts a paid pack.
    static void BookPurchase(IdPack idpack);

    IdPack Pack() const { return id; }
    void SetId(IdPack pack) { id = pack; }
    // A timed no-ads pack can be bought only once it has run out, and from the moment it has.
    virtual void Init();
    void SetInteractable(bool isInteractable);

protected:
    void Build() override;
    void Start() override;
    void Update() override;
    virtual void OnClickBtnBuy();

private:
    // For a timed no-ads pack.
    bool IsStillRunning() const;
    void OnPurchaseSucess(IdPack idpack, bool isSuccess);
    static void CaculatorIAP(IdPack pack);
    void FollowUp(IdPack pack);

    IdPack id;
    kit::Hue colour_;
    std::string label_;
};
