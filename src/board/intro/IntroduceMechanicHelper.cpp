/*
 * On entering play in a campaign level, looks up which special pieces the board holds, drops those
 * already recorded, and shows the popup for the rest. The record lives in Prefs and is read afresh
 * for each check, so a mechanic that was shown is filtered out later. Init subscribes just when
 * the remote switch is on and some mechanic is still unexplained.
 */
#include "board/intro/IntroduceMechanicHelper.h"

#include <algorithm>

#include "board/intro/PopupIntroduceMechanic.h"
#include "board/world/WorldAPI.h"
#include "core/config/CorvaneRemoteConfig.h"
#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "core/flow/LevelManager.h"
#include "platform/Prefs.h"
#include "ui/shell/UiController.h"

bool IntroduceMechanicData::IsIntroduce(EMechanicName mechanic) const {
    return std::ranges::count(introducedMechanics, mechanic) > 0;
}

void IntroduceMechanicData::AddIntroducedMechanic(EMechanicName mechanic) {
    introducedMechanics.push_back(mechanic);
}

bool IntroduceMechanicData::IsShowAllIntroduce() const {
    // Counts entries, so it relies on no mechanic being added twice; ShowIntroduceMechanicUI
    // filters out the known ones first.
    return std::ssize(introducedMechanics) >= kMechanicCount;
}

void IntroduceMechanicData::Fields(JsonFields& f) {
    // This name is the key in the stored record; under another name the mechanics recorded so far
    // would not be found.
    f("introducedMechanics", introducedMechanics);
}

namespace IntroduceMechanicHelper {
namespace {

std::vector<EMechanicName> MechanicsOn(const WorldAPI& board) {
    std::vector<EMechanicName> found;
    if (!board.AllIces.empty()) found.push_back(EMechanicName::Ice);
    if (!board.AllCountDownScrew.empty()) found.push_back(EMechanicName::CountDown);
    if (!board.AllSwitchLock.empty()) found.push_back(EMechanicName::SwitchLock);
    if (!board.AllLocks.empty()) found.push_back(EMechanicName::Lock);
    return found;
}

}  // namespace

void Init() {
    if (CanShowIntroduce() && !LoadData().IsShowAllIntroduce())
        EventBroker::Instance()->OnEnterIngameState.Add(GameManager::Instance(), [] { ShowIntroduceMechanicUI(); });
}

bool CanShowIntroduce() {
    return CorvaneRemoteConfig::GetBoolConfig("can_show_introduce_mechanic", true);
}

IntroduceMechanicData LoadData() {
    // Without a record an empty one is returned, and all mechanics count as new.
    return Prefs::GetRecord<IntroduceMechanicData>(introduceMechanicDataKey).value_or(IntroduceMechanicData{});
}

void SaveData(const IntroduceMechanicData& data) {
    Prefs::SetRecord(introduceMechanicDataKey, data);
}

void ShowIntroduceMechanicUI() {
    const GameManager& game = *GameManager::Instance();
    const Ref<LevelManager> level = game.CurrentLevelManager();
    if (game.GameMode != GameMode::Campain || !level || !level->worldAPI) return;
    IntroduceMechanicData data = LoadData();
    std::vector<EMechanicName> fresh = MechanicsOn(*level->worldAPI);
    std::erase_if(fresh, [&](EMechanicName mechanic) { return data.IsIntroduce(mechanic); });
    if (fresh.empty()) return;
    // Recorded in reverse: a board with ice and locks shows Ice, Lock but stores Lock, Ice.
    // IsIntroduce does not depend on the order.
    for (auto mechanic = fresh.rbegin(); mechanic != fresh.rend(); ++mechanic) data.AddIntroducedMechanic(*mechanic);
    game.uiController->PopupIntroduceMechanic->Show(fresh);
    SaveData(data);
}

}  // namespace IntroduceMechanicHelper
