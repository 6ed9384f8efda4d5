// Recurring rewards.
#include "app/master/MasterScene.h"
#include "core/events/EventBroker.h"
#include "core/save/PlayerDataManager.h"
#include "liveops/rewards/daily_quest/QuestEventController.h"
#include "liveops/rewards/first_wheel/DataLuckyWheel.h"
#include "liveops/rewards/piggy_bank/PiggyDataController.h"
#include "liveops/rewards/piggy_bank/UIPiggyEarn.h"
#include "liveops/rewards/piggy_bank/UiBreakPiggyBank.h"
#include "liveops/rewards/piggy_bank/UiPiggyBank.h"
#include "liveops/rewards/win_streak/PopupLoseWinStreak.h"

namespace {

void AddPiggyBank(MasterScene& scene) {
    scene.AddManager<Nimbrel::Reward::PiggyBank::PiggyDataController>();
    UiPiggyBank& bank = scene.AddScreen<UiPiggyBank>(scene.popups);
    bank.uiBreakPiggyBank = scene.AddScreen<UiBreakPiggyBank>(scene.popups);
    bank.Listen(*scene.root.GetInChildren<EventBroker>(true));
    scene.ui.UiPiggyBank = bank;
    scene.ui.UiPiggyEarn = scene.AddScreen<UIPiggyEarn>(scene.popups);
}

}  // namespace

void AssembleRewards(MasterScene& scene) {
    scene.AddManager<QuestEventController>();
    scene.store.DataLuckyWheel = &DataLuckyWheel::Get();
    scene.ui.PopupLoseWinStreak = scene.AddScreen<Nimbrel::Reward::WinStreak::PopupLoseWinStreak>(scene.popups);
    AddPiggyBank(scene);
}
