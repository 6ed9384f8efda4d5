// The battle pass's screen: the track of milestones. It also rolls the seasons over.
#pragma once

#include <vector>

#include "ui/shell/UICanvas.h"

class Image;
class PopupBattlePassInfo;
class ScrollView;
class Text;
namespace kit {
class Box;
}

namespace Nimbrel::Reward::BattlePass {

class PopupBattlePassEndSeason;
class PopupBuyBattlePassPremium;
class UIItemBank;
class UIItemMilestone;

class UIBattlePass : public UICanvas {
public:
    UIBattlePass() { isHoldingTheLevel = true; }

    // Set by the master scene's assembly.
    Ref<PopupBuyBattlePassPremium> popupBuyPremium;
    Ref<PopupBattlePassInfo> popupInfo;
    Ref<BattlePass::PopupBattlePassEndSeason> PopupBattlePassEndSeason;

    // After each Init: a claim, a purchase or a new season may have changed what the lobby shows.
    Event<> Refreshed;

    void Init();
    void Show(bool isShown, bool isHideMain = true) override;
    // For a season that has ended: first offers what is left of it, and at a later call starts the new one.
    void RollSeasonOver();

private:
    void Build() override;
    void BuildHeader(const kit::Box& header);
    // At the first Init: most runs never need it.
    void BuildTrack();
    void OnCreate() override;

    void ShowProgress();
    void ScrollToCurrentMilestone();
    Routine OfferPremium();
    void ResetSeasonData();
    void OnClickBtnBack();
    void OnClickBtnBuyPremium();
    void OnClickBtnInfo();

    std::vector<Ref<UIItemMilestone>> itemMilestones;
    Ref<BattlePass::UIItemBank> UIItemBank;
    Ref<ScrollView> scrollRect;
    Ref<Image> progressImg;
    Ref<Image> progressCurrentMilstoneImg;
    Ref<Text> txtProgressCurrentMilestone;
    Ref<Text> txtTimeLeft;
    Ref<Text> txtNextMilestone;
    Ref<Button> btnBack;
    Ref<Button> btnBuyPremium;
    Ref<Button> btnInfo;
    Ref<Node> BattlePassEnd;
    std::vector<Ref<Node>> christmasDecorations;
    Ref<Node> iconScrewBox;
    Ref<Node> title;
    // The premium offer has popped in this run.
    bool showPopupBuy = false;
};

}  // namespace Nimbrel::Reward::BattlePass
