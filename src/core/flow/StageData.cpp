/*
 * Reads the table of stages and keeps the player's place in it in the preferences. The display
 * stage counts from 1 and is clamped when read, while the stage index counts from 0.
 */
#include "core/flow/StageData.h"

#include <algorithm>

#include "platform/Prefs.h"

StageData StageData::FromJson(const Json& json) {
    StageData set;
    for (const Json& levels : json["Stages"].Items()) {
        if (levels.Size() == 0) levels.Fail("a stage needs a level");
        set.Stages.push_back({levels.As<std::vector<int>>()});
    }
    if (set.Stages.empty()) json["Stages"].Fail("needs a stage");
    set.StartLoopLevel = json.Get("StartLoopLevel", 1);
    // Leaves at least one stage to repeat: of 3 stages, a start of 3 repeats the last, and 4
    // fails.
    if (set.StartLoopLevel < 1 || set.StartLoopLevel > std::ssize(set.Stages))
        json["StartLoopLevel"].Fail("is not a stage of the set");
    return set;
}

int StageData::GetDisplayStage() {
    return std::clamp(Prefs::GetInt("DisplayStage", 1), 1, kHighestStage);
}

void StageData::SetDisplayStage(int stage) {
    Prefs::SetInt("DisplayStage", stage);
}

int StageData::GetCurrentStageIndex() {
    // One that cannot be read must not send the player back to the first stage's levels.
    return Prefs::HasKey("StagePass") ? Prefs::GetInt("StagePass", DisplayStage() - 1) : 0;
}

void StageData::SetCurrentStageIndex(int index) {
    Prefs::SetInt("StagePass", index);
}
