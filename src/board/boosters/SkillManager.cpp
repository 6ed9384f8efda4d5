/*
 * Counts live in Prefs under the booster's enum name; a kind with no stored count falls back to
 * its remote default if new players are given it, otherwise to 0.
 */
#include "board/boosters/SkillManager.h"

#include <algorithm>

#include "core/config/CorvaneRemoteConfig.h"
#include "core/events/EventBroker.h"
#include "platform/Prefs.h"

namespace SkillManager {
namespace {

bool IsGivenToNewPlayers(Booster booster) {
    using enum Booster;
    constexpr Booster given[] = {RemovePin, AddHole, Undo, Replay, BreakOff, Daily_Swap, Daily_LightBulb};
    return std::ranges::count(given, booster) > 0;
}

}  // namespace

int GetSkillTurn(Booster booster) {
    return Prefs::GetInt(EnumName(booster), IsGivenToNewPlayers(booster) ? GetDefaultBoosterCount(booster) : 0);
}

void SetSkillTurn(Booster booster, int count) {
    Prefs::SetInt(EnumName(booster), count);
    EventBroker::Instance()->EmitEquipBooster();
}

int GetDefaultBoosterCount(Booster booster) {
    // A missing remote value gives 1, and a negative one, say -3, is raised to 0 so that no stock
    // starts below zero.
    return std::max(CorvaneRemoteConfig::GetIntConfig("default_booster_count_" + EnumName(booster), 1), 0);
}

}  // namespace SkillManager
