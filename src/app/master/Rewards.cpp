// Recurring rewards.
#include "app/master/MasterScene.h"
#include "core/events/EventBroker.h"
#include "core/save/PlayerDataManager.h"
#include "liveops/rewards/battle_pass/BattlePassPopups.h"
#include "liveops/rewards/battle_pass/PopupBattlePassEndgame.h"
#include "liveops/rewards/battle_pass/UIBattlePass.h"
#include "liveops/rewards/daily_quest/QuestEventController.h"
#include "liveops/rewards/daily_quest/QuestNotification.h"
#include "liveops/rewards/daily_quest/UIButtonDailyMission.h"
#include "liveops/rewards/daily_quest/UIDailyQuest.h"
#include "liveops/rewards/daily_reward/UIDailyReward.h"
#include "liveops/rewards/endless_offers/UIEndlessOffers.h"
#include "liveops/rewards/first_wheel/DataLuckyWheel.h"
#include "liveops/rewards/first_wheel/LuckyWheel.h"
#include "liveops/rewards/lucky_wheel/UILuckyWheel.h"
#include "liveops/rewards/monthly_reward/UIMonthlyReward.h"
#include "liveops/rewards/piggy_bank/PiggyDataController.h"
#include "liveops/rewards/piggy_bank/UIPiggyEarn.h"
#include "liveops/rewards/piggy_bank/UiBreakPiggyBank.h"
#include "liveops/rewards/piggy_bank/UiPiggyBank.h"
#include "liveops/rewards/win_streak/PopupLoseWinStreak.h"
#include "monetisation/store/ElementPackIap.h"

namespace {

// Two different wheels with similar names: LuckyWheel goes to LuckeyWheel, and the UILuckyWheel of
// the reward namespace to UILuckeyWheel. The data is put in the store before either is created.
void AddWheels(MasterScene& scene) {
    scene.store.DataLuckyWheel = &DataLuckyWheel::Get();
    scene.ui.LuckeyWheel = scene.AddScreen<LuckyWheel>(scene.popups);
    scene.ui.UILuckeyWheel = scene.AddScreen<Nimbrel::Reward::LuckyWheel::UILuckyWheel>(scene.popups);
}

void AddCalendars(MasterScene& scene) {
    scene.AddManager<DailyRewardStore>();
    scene.ui.UIDailyReward = scene.AddScreen<Nimbrel::UIDailyReward>(scene.popups);
    scene.ui.UIMonthlyReward = scene.AddScreen<Nimbrel::Reward::MonthlyReward::UIMonthlyReward>(scene.popups);
    // The event bus is found by searching under the root. It is there because the MasterScene
    // constructor adds it along with the game manager.
    scene.ui.UIMonthlyReward->Listen(*scene.root.GetInChildren<EventBroker>(true));
}

void AddPiggyBank(MasterScene& scene) {
    // The data controller is created before the screens, so its creation hook runs ahead of
    // theirs.
    scene.AddManager<Nimbrel::Reward::PiggyBank::PiggyDataController>();
    UiPiggyBank& bank = scene.AddScreen<UiPiggyBank>(scene.popups);
    // The bank holds its breaking popup directly; the UI controller gets only the bank and the
    // earning popup.
    bank.uiBreakPiggyBank = scene.AddScreen<UiBreakPiggyBank>(scene.popups);
    bank.Listen(*scene.root.GetInChildren<EventBroker>(true));
    scene.ui.UiPiggyBank = bank;
    scene.ui.UiPiggyEarn = scene.AddScreen<UIPiggyEarn>(scene.popups);
}

void AddDailyQuests(MasterScene& scene) {
    using namespace Nimbrel::Reward::DailyQuest;
    scene.AddManager<QuestEventController>();
    // The bars are the layer it is placed in, while the popups and the lobby are passed to its
    // constructor. It is active at once, whereas the quest screen waits to be shown.
    scene.AddActive<QuestNotificationController>(scene.bars, scene.popups, scene.lobby);
    UIDailyQuest& screen = scene.AddScreen<UIDailyQuest>(scene.popups);
    // The button must already stand somewhere under the lobby layer, so the lobby has to be
    // assembled before the rewards.
    screen.notiList.push_back(scene.lobby.GetInChildren<UIButtonDailyMission>(true)->Mark());
    scene.ui.UIDailyQuest = screen;
}

void AddBattlePass(MasterScene& scene) {
    using namespace Nimbrel::Reward::BattlePass;
    UIBattlePass& pass = scene.AddScreen<UIBattlePass>(scene.popups);
    pass.popupInfo = scene.AddScreen<PopupBattlePassInfo>(scene.popups);
    pass.popupBuyPremium = scene.AddScreen<PopupBuyBattlePassPremium>(scene.popups);
    // A successful purchase runs the pass screen's Init again, as does claiming a reward at the
    // season's end below. Each popup has to be created before its event can be joined to the pass.
    pass.popupBuyPremium->btnIAP->purchaseSuccess.Add(&pass, &UIBattlePass::Init);
    pass.PopupBattlePassEndSeason = scene.AddScreen<PopupBattlePassEndSeason>(scene.popups);
    pass.PopupBattlePassEndSeason->OnClaimReward.Add(&pass, &UIBattlePass::Init);
    scene.ui.UIBattlePass = pass;
    scene.ui.PopupBattlePassEndgame = scene.AddScreen<PopupBattlePassEndgame>(scene.popups);
}

}  // namespace

// Runs last in BuildMasterScene, since the steps here look up things that earlier ones added: the
// event bus and the lobby's daily mission button.
void AssembleRewards(MasterScene& scene) {
    AddDailyQuests(scene);
    AddBattlePass(scene);
    AddWheels(scene);
    AddCalendars(scene);
    scene.ui.UIEndlessOffers = scene.AddScreen<Nimbrel::Reward::EndlessOffers::UIEndlessOffers>(scene.popups);
    scene.ui.PopupLoseWinStreak = scene.AddScreen<Nimbrel::Reward::WinStreak::PopupLoseWinStreak>(scene.popups);
    AddPiggyBank(scene);
}
