// The quest event's table of quests, and their saved progress.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "liveops/events/solo/ThanksGivingQuestType.h"
#include "platform/DateTime.h"

class JsonFields;

namespace Nimbrel::Event::Solo {

struct QuestInfo {
    int questID = 0;
    ThanksGivingQuestType type = ThanksGivingQuestType::BOOSTER;
    std::string questDescriptionLocalizeKey;
    int questRequirement = 1;
    // Hats paid.
    int questPoint = 0;
    // It counts only once its stage is unlocked.
    bool isNotContinuouslyQuest = false;
    std::string questIcon;

    void Fields(JsonFields& f);
};

struct ThanksGivingInformation {
    static constexpr int kChestsInStage = 3;

    std::map<int, std::vector<QuestInfo>> thanksgivingStageInfo;
    // In days from the event's start.
    std::vector<int> unlockStageDelay;

    static const ThanksGivingInformation& Get();
    void Fields(JsonFields& f);
};

namespace ThanksGivingHelper {

inline constexpr char THANKS_GIVING_DATA[] = "CHRISTMAS_DATA";
inline constexpr char EVENT_INCREASE_QUEST[] = "event_increase_quest";
inline constexpr char EVENT_CHANGE_STAGE[] = "event_change_stage";
inline constexpr char EVENT_INCREASE_POINT[] = "event_increase_point";
inline constexpr char EVENT_SHOW_NOTIFICATION[] = "event_show_notification";
inline constexpr char SHOW_MESSAGE[] = "show_message";
inline constexpr char ON_BACK_PRESS[] = "on_back_press";

// Both lists grow to reach the position that is asked for.
struct StageStatus {
    struct QuestStatus {
        int questID = 0;
        int questProgress = 0;
        bool questClaimedStatus = false;

        void Fields(JsonFields& f);
    };

    int stageID = 0;
    std::vector<QuestStatus> questsStatus;

    QuestStatus& GetQuestStatus(int quest);
    void Fields(JsonFields& f);
};

struct ThanksGivingData {
    std::vector<StageStatus> stagesStatus;

    StageStatus& GetStageStatus(int stage);
    void Fields(JsonFields& f);
};

ThanksGivingData LoadThanksGivingData();
void SaveThanksGivingData(const ThanksGivingData& data);
int GetQuestProgress(int stageID, int questID);
bool GetQuestClaimedStatus(int stageID, int questID);
void SetQuestProgress(int stageID, int questID, int value);
void SetQuestClaimedStatus(int stageID, int questID, bool isClaimed);

bool GetStageUnlockStatus(DateTime startDay, int dayDelay);
// The time until then.
TimeSpan GetStageUnlockDay(DateTime startDay, int dayDelay);

}  // namespace ThanksGivingHelper
}  // namespace Nimbrel::Event::Solo
