// The popups around the battle pass: the premium offer, the end of a season, and how it works.
#pragma once

#include "engine/tween/Tween.h"
#include "progress/rewards/InfoPackage.h"
#include "ui/shell/UICanvas.h"

class ElementPackIap;
class RewardRow;
class Text;

namespace Nimbrel::Reward::BattlePass {

std::string SeasonTimeLeftText();

// The workshop wall behind the pass's pictures, in the look of the time of year.
class SeasonBackdrop : public Component {
private:
    void Build() override;
    void OnEnable() override;

    Ref<Node> newBG;
    Ref<Node> noelBg;
};

class PopupBuyBattlePassPremium : public UICanvas {
public:
    Ref<ElementPackIap> btnIAP;

    void Show(bool isShown, bool isHideMain = true) override;

private:
    void Build() override;
    void OnCreate() override;
    // Once a second while it is shown.
    void Update() override;
    void ShowTime();

    Ref<Button> btnBack;
    Ref<Text> txtTime;
    Ref<Node> txtAddMoreDay;
};

// Pays what was left unclaimed, and sells the premium rewards a last time.
class PopupBattlePassEndSeason : public UICanvas {
public:
    Event<> OnClaimReward;

    void Show(bool isShown, bool isHideMain = true) override;

private:
    void Build() override;
    void OnCreate() override;

    void Init();
    void OnClickBtnFreeClaim();
    void ClaimPremiumReward();
    void Pay(bool withPremium);

    Ref<Button> btnFreeClaim;
    Ref<ElementPackIap> btnPremiumClaim;
    Ref<Text> txtOldPrize;
    Ref<RewardRow> freePrize;
    Ref<RewardRow> premiumPrize;
    Ref<Node> freeSection_;
    Ref<Node> premiumSection_;
    // All as they were when the popup opened.
    InfoPackage freeReward;
    InfoPackage premiumReward;
    InfoPackage allReward;
    bool ownsPremium_ = false;
};

}  // namespace Nimbrel::Reward::BattlePass

class PopupBattlePassInfo : public UICanvas {
public:
    void Show(bool isShown, bool isHideMain = true) override;

private:
    void Build() override;
    void OnCreate() override;

    Tween sequence;
    Ref<Node> step1, step2, step3, tuts;
    Ref<Button> btnExit;
};
