// The saved record of the UTC day's quests. Every read loads it afresh, and every change stores it.
#pragma once

#include <string>
#include <vector>

#include "liveops/rewards/daily_quest/DailyQuestData.h"
#include "platform/DateTime.h"

namespace Nimbrel::Reward::DailyQuest::DailyQuestHelper {

struct DailyQuestStatus {
    // Bit (questID - 1), and bit (chest index).
    int questClaimed = 0;
    int chestClaimed = 0;
    int dailyPoint = 0;
    // By questID - 1; it grows on demand.
    std::vector<int> questProgresses;
    std::vector<DailyQuestInfo> dailyQuestInfos;

    // The login quest always reads as done.
    int GetQuestProgress(int packID);
    void SetQuestProgress(int packID, int value);
    // Adds.
    void SetPoint(int value) { dailyPoint += value; }
    const std::vector<DailyQuestInfo>& GetListDailyQuest() const { return dailyQuestInfos; }
    void SetDailyQuestInfo(const std::vector<DailyQuestInfo>& quests) { dailyQuestInfos = quests; }
    void Fields(JsonFields& f);
};

// In passed stages.
int UNLOCK_DAILYQUEST_INDEX();
bool IsUnlocked();

// True unless the text is a time of the present UTC day, or a later one.
bool CheckNewDay(const std::string& stringTimeCheck);
std::string GetTimeOpenDailyQuestTab();
void SetTimeOpenDailyQuestTab(const std::string& timeStr);
// Until the screen has stamped the new day, every read gives an empty record and overwrites the stored one.
bool IsRecordStale();

DailyQuestStatus GetDailyQuestStatus();
void SetDailyQuestStatus(const DailyQuestStatus& status);

bool GetClaimedQuest(int packID);
void SetClaimedQuest(int packID);
bool GetChestClaimed(int packID);
void SetChestClaimed(int packID);
int GetQuestProgress(int packID);
void SetQuestProgress(int packID, int value);
// The same two, by the name of the row that shows a quest.
inline constexpr auto& GetDailyQuestPackProgress = GetQuestProgress;
inline constexpr auto& SetDailyQuestPackProgress = SetQuestProgress;
int GetDailyQuestPoint();
// Adds.
void SetDailyQuestPoint(int point);
std::vector<DailyQuestInfo> GetListDailyQuestToDay();
void SetListDailyQuestToday(const std::vector<DailyQuestInfo>& quests);

// Seconds to the next UTC midnight.
int GetTimeLeft();
std::string GetTimeString(int second);
std::string GetTimeString(TimeSpan timespan);
// Distinct numbers from 0 to maxValue. Throws when there are not that many.
std::vector<int> GetArrayRandomNumber(int count, int maxValue);

}  // namespace Nimbrel::Reward::DailyQuest::DailyQuestHelper

namespace DailyQuestHelper = Nimbrel::Reward::DailyQuest::DailyQuestHelper;
