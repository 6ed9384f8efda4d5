// The piggy bank's screen, with its checkpoint marks and its video button.
#pragma once

#include "platform/DateTime.h"
#include "progress/rewards/TypeGift.h"
#include "ui/shell/UICanvas.h"

class ElementPackIap;
class EventBroker;
class Image;
class Text;
class UiBreakPiggyBank;

class ItemPiggyCheckPoint : public Component {
public:
    void Init(float amount);
    void ToggleReach(bool isToggle);

private:
    void Build() override;

    Ref<Text> txtAmount;
    Ref<Image> imgBorder;
};

// A video adds to the bank, as often as the player likes, until it is full.
class BtnVideoAddGold : public Component {
public:
    void Init();
    // When the last such video was watched.
    static DateTime GetTimeAddGold();
    static void SetTimeAddGold(DateTime dateTime);

private:
    void Build() override;
    void Start() override;
    void OnRewardVideo();

    Ref<Button> btnVideoAddGold;
    Ref<Text> txtAddCoin;
};

class UiPiggyBank : public UICanvas {
public:
    Ref<UiBreakPiggyBank> uiBreakPiggyBank;

    // When the scene is put together: a purchase may complete before the screen has ever been shown.
    void Listen(EventBroker& events);
    void Init();
    void Show(bool isShown, bool isHideMain = true) override;
    void Refresh();
    // A richer reward than the video button's: it also pays the amount in gold.
    void OnRewardVideo();

private:
    void Build() override;
    void Start() override;
    void Update() override;
    void OnClickHome();
    void OnRewardIAP(TypeGift type);
    void OnBankBroke();
    void UpgradeVisual(float share);
    void PlaceCheckpoints();

    Ref<Button> btnHome;
    Ref<BtnVideoAddGold> btnAddCoinToBank;
    // By pig level, from the first.
    std::vector<Ref<ElementPackIap>> btnBreakBanks;
    Ref<Image> imgFillProgress;
    Ref<Text> txtProgression;
    Ref<Text> txtTimeLimit;
    Ref<Node> timeLimit_;
    Ref<Text> txtSaveTickets;
    Ref<Text> txtMission;
    std::vector<Ref<Text>> listSaveTickets;
    std::vector<Ref<Node>> arrVisualUpgrade;
    // As wide as the bar's fill.
    Ref<Node> cpointParent;
    Ref<ItemPiggyCheckPoint> startPoint;
    Ref<ItemPiggyCheckPoint> maxPoint;
};
