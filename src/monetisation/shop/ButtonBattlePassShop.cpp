/*
 * Decides whether the premium path can be bought from the shop, and with which text. Start
 * connects the click and has Init run again on kEventBuyBattlePass, so the button follows a
 * purchase made in the popup. Init works its state out afresh from the stage, the ownership and
 * the season.
 */
#include "monetisation/shop/ButtonBattlePassShop.h"

#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "liveops/rewards/battle_pass/BattlePassHelper.h"
#include "liveops/rewards/battle_pass/BattlePassPopups.h"
#include "liveops/rewards/battle_pass/UIBattlePass.h"
#include "ui/kit/Kit.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/shell/UiController.h"

void ButtonBattlePassShop::Start() {
    btnBuy->OnClick(this, &ButtonBattlePassShop::OnClickBtnBuy);
    EventBroker::Instance()->RegisterDynamicEvent(kEventBuyBattlePass, this, &ButtonBattlePassShop::Init);
}

void ButtonBattlePassShop::Init() {
    // The base goes first, so that the state and text set below have the last word.
    ElementPackIap::Init();
    // With a MIN_LEVEL of 10, stage 9 is locked and stage 10 is open.
    const bool isLocked = StageData::DisplayStage() < BattlePassHelper::MIN_LEVEL();
    SetInteractable(!isLocked && !BattlePassHelper::GetUnlockPremiumPath() &&
                    !BattlePassHelper::CheckParticipateSeasonEnded());
    // An owned path or an ended season disables the button but keeps the normal text.
    txtDescription->SetText(isLocked
                                ? LocalizationHelper::Format("ShopIAP/MasterPathLock", BattlePassHelper::MIN_LEVEL())
                                : LocalizationHelper::LocalizedString("ShopIap/MasterPath"));
}

void ButtonBattlePassShop::OnClickBtnBuy() {
    GameManager::Instance()->uiController->UIBattlePass->popupBuyPremium->Show(true, true);
}
