/*
 * Runs the battle pass's button: its timer, its colour, its notification dot and the way into the
 * pass. Init settles whether the button shows and rolls over an ended season, while Refresh
 * repaints it, also whenever UIBattlePass emits Refreshed.
 */
#include "liveops/rewards/battle_pass/ButtonBattlePass.h"

#include "core/config/Constants.h"
#include "core/flow/GameManager.h"
#include "liveops/rewards/battle_pass/BattlePassData.h"
#include "liveops/rewards/battle_pass/BattlePassHelper.h"
#include "liveops/rewards/battle_pass/BattlePassPopups.h"
#include "liveops/rewards/battle_pass/UIBattlePass.h"
#include "monetisation/analytics/Analytics.h"
#include "ui/kit/Kit.h"
#include "ui/shell/UiController.h"

namespace Nimbrel::Reward::BattlePass {

void ButtonBattlePass::Build() {
    btnBattlePass =
        kit::Box(*this).FeatureButton("btnBattlePass", {.icon = "battle_pass/toolbox", .colour = kit::Blue});
    notification = btnBattlePass->dot;
    txtTimeLeft = btnBattlePass->label;
    christmasIcon = "battle_pass/toolbox_noel";
}

void ButtonBattlePass::Start() {
    btnBattlePass->OnClick(this, &ButtonBattlePass::OnClickBtnBattlePass);
    GameManager::Instance()->uiController->UIBattlePass->Refreshed.Add(this, &ButtonBattlePass::Refresh);
    if (Constants::ACTIVATE_EVENTS_CHRISTMAS()) btnBattlePass->icon->SetSprite(christmasIcon);
}

void ButtonBattlePass::Init() {
    SetActive(StageData::DisplayStage() >= BattlePassHelper::MIN_LEVEL());
    // Below the minimum level nothing more is done, so the season is not rolled over either.
    if (!ActiveSelf()) return;
    // Done before Refresh, so the button paints what is left after the rollover.
    if (BattlePassHelper::CheckParticipateSeasonEnded())
        GameManager::Instance()->uiController->UIBattlePass->RollSeasonOver();
    Refresh();
}

void ButtonBattlePass::Refresh() {
    // Asked again here, because Refresh also runs on its own through the event.
    const bool hasEnded = BattlePassHelper::CheckParticipateSeasonEnded();
    btnBattlePass->SetHue(hasEnded ? kit::Grey : kit::Blue);
    if (hasEnded)
        kit::SetLabel(*txtTimeLeft, "BattlePass/Ended");
    else
        txtTimeLeft->SetText(SeasonTimeLeftText());
    // The dot does not depend on hasEnded: an ended season with unclaimed rewards still shows it.
    notification->SetActive(BattlePassData::Get().HasClaimableReward());
}

void ButtonBattlePass::OnClickBtnBattlePass() {
    GameManager::Instance()->uiController->OpenUiBattlePass();
    Analytics::LogEventTabButton("lobby_battle_pass");
}

}  // namespace Nimbrel::Reward::BattlePass
