// The quests, and the tables from which each day's are drawn: assets/tables/daily_quests.json.
#pragma once

#include <string>
#include <vector>

#include "liveops/rewards/daily_quest/QuestType.h"
#include "progress/rewards/InfoPackage.h"

class JsonFields;

namespace Nimbrel::Reward::DailyQuest {

// A quest's id picks its counting rule: the login, then the wins, the boosters and the other kinds.
inline constexpr int kLoginQuest = 1;
inline constexpr int kLastWinQuest = 7;
inline constexpr int kLastBoosterQuest = 10;
inline constexpr int kLastQuest = 14;
// The points that fill the day's bar.
inline constexpr int kFullPoints = 100;

struct DailyQuestInfo {
    int questID = 0;
    QuestType type = QuestType::OTHER;
    // The locale key of its text, and its name in analytics.
    std::string questLocalizeRequirement;
    std::string questRequirement;
    int numberOfRequirement = 0;
    int point = 0;
    // A lost or abandoned level takes an unfinished quest back to 0.
    bool questCanBeResetProgress = false;

    void Fields(JsonFields& f);
};

struct DailyQuestData {
    std::vector<DailyQuestInfo> QuestInfosData;
};

struct DailyQuestRewardData {
    // A gift's duration is its chest's threshold, in points.
    std::vector<DataElementGift> QuestRewardsData;
};

struct DailyQuestTables {
    DailyQuestData dailyQuestEasy, dailyQuestMedium, dailyQuestHard;
    DailyQuestRewardData dailyQuestRewardData;

    static const DailyQuestTables& Get();
    // Every easy quest, two medium ones and a hard one.
    std::vector<DailyQuestInfo> Draw() const;
};

}  // namespace Nimbrel::Reward::DailyQuest
