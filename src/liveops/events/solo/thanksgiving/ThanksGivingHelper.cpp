/*
 * Reads the quest table from JSON, checks its shape, and keeps the progress and claims of the
 * quests in one saved record. The getters and setters load the whole record, and the setters
 * change one entry and save it all again. Stage and quest numbers are positions in its lists, and
 * missing entries are made on the way. The last two functions work out from the event's start
 * whether a stage is open and how long it still has to wait.
 */
#include "liveops/events/solo/thanksgiving/ThanksGivingHelper.h"

#include "liveops/events/solo/EventSoloData.h"
#include "platform/Elapsed.h"
#include "platform/Prefs.h"

namespace Nimbrel::Event::Solo {

void QuestInfo::Fields(JsonFields& f) {
    f.Required("questID", questID);
    // The ID serves as a position in questsStatus, where a negative one would throw.
    f.Check(questID >= 0, "questID", "must not be negative");
    f.Required("type", type);
    f.Required("questDescriptionLocalizeKey", questDescriptionLocalizeKey);
    f.Required("questRequirement", questRequirement);
    // With 0, a quest without any progress would already count as done.
    f.Check(questRequirement > 0, "questRequirement", "must be positive");
    f.Required("questPoint", questPoint);
    f("isNotContinuouslyQuest", isNotContinuouslyQuest);
    f.Required("questIcon", questIcon);
}

void ThanksGivingInformation::Fields(JsonFields& f) {
    f.Required("unlockStageDelay", unlockStageDelay);
    f.Required("thanksgivingStageInfo", thanksgivingStageInfo);
    // The delays must be read before this, as their number sets how many stages the checks expect.
    // Four delays call for 4 stages and 4 * 3 = 12 milestones.
    const int stages = static_cast<int>(unlockStageDelay.size());
    f.Check(stages * kChestsInStage == EventSoloData::ThanksGiving().MilestoneCount(), "unlockStageDelay",
            "needs one entry for every three milestones of the event");
    f.Check(std::ssize(thanksgivingStageInfo) == stages, "thanksgivingStageInfo", "needs one stage for each delay");
    // Map keys cannot repeat, so as many keys as stages, each within range, means that no stage is
    // missing.
    for (const auto& [stage, quests] : thanksgivingStageInfo)
        f.Check(stage >= 0 && stage < stages && quests.size() == thanksgivingStageInfo.begin()->second.size(),
                "thanksgivingStageInfo", "stages count from 0, and all have the same number of quests");
}

const ThanksGivingInformation& ThanksGivingInformation::Get() {
    // Loaded once, at the first call. Its checks read the event's data, which must be available by
    // then.
    static const auto table = Json::LoadAsset("tables/thanksgiving_quests.json").As<ThanksGivingInformation>();
    return table;
}

namespace ThanksGivingHelper {

void StageStatus::QuestStatus::Fields(JsonFields& f) {
    f("questID", questID);
    f("questProgress", questProgress);
    f("questClaimedStatus", questClaimedStatus);
}

void StageStatus::Fields(JsonFields& f) {
    f("stageID", stageID);
    f("questsStatus", questsStatus);
}

void ThanksGivingData::Fields(JsonFields& f) {
    f("stagesStatus", stagesStatus);
}

StageStatus::QuestStatus& StageStatus::GetQuestStatus(int quest) {
    // Fills the gap so that a new entry's ID equals its position: on an empty list, quest 2 adds
    // 0, 1 and 2. The returned reference is good only until the list grows again.
    for (int id = static_cast<int>(questsStatus.size()); id <= quest; ++id) questsStatus.push_back({.questID = id});
    return questsStatus.at(quest);
}

StageStatus& ThanksGivingData::GetStageStatus(int stage) {
    for (int id = static_cast<int>(stagesStatus.size()); id <= stage; ++id) stagesStatus.push_back({.stageID = id});
    return stagesStatus.at(stage);
}

ThanksGivingData LoadThanksGivingData() {
    return Prefs::GetRecord<ThanksGivingData>(THANKS_GIVING_DATA).value_or(ThanksGivingData());
}

void SaveThanksGivingData(const ThanksGivingData& data) {
    Prefs::SetRecord(THANKS_GIVING_DATA, data);
}

int GetQuestProgress(int stageID, int questID) {
    // The lists may grow here, but only in a temporary copy, so a read saves nothing.
    return LoadThanksGivingData().GetStageStatus(stageID).GetQuestStatus(questID).questProgress;
}

bool GetQuestClaimedStatus(int stageID, int questID) {
    return LoadThanksGivingData().GetStageStatus(stageID).GetQuestStatus(questID).questClaimedStatus;
}

void SetQuestProgress(int stageID, int questID, int value) {
    // Loads afresh for each change, because saving an older copy would undo what was saved in
    // between.
    ThanksGivingData data = LoadThanksGivingData();
    data.GetStageStatus(stageID).GetQuestStatus(questID).questProgress = value;
    SaveThanksGivingData(data);
}

void SetQuestClaimedStatus(int stageID, int questID, bool isClaimed) {
    ThanksGivingData data = LoadThanksGivingData();
    data.GetStageStatus(stageID).GetQuestStatus(questID).questClaimedStatus = isClaimed;
    SaveThanksGivingData(data);
}

bool GetStageUnlockStatus(DateTime startDay, int dayDelay) {
    // Only dates are compared, so a stage opens at the start of its day, whatever the hour in
    // startDay. A delay of 0 opens it on the first day.
    return DateTime::Today() >= startDay.AddDays(dayDelay).Date();
}

TimeSpan GetStageUnlockDay(DateTime startDay, int dayDelay) {
    return Elapsed::LeftOf(startDay, TimeSpan::FromDays(dayDelay), DateTime::Now());
}

}  // namespace ThanksGivingHelper
}  // namespace Nimbrel::Event::Solo
