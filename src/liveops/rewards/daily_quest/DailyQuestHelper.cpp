/*
 * Keeps the day's quest record in Prefs under one key and the time that dates it under another.
 * Getters load the whole record, and single-value setters go through Edit, which loads, changes
 * and stores it. GetDailyQuestStatus compares the stamp with the present UTC day and replaces an
 * outdated record with an empty one, so the stamp must be renewed before changes can last.
 */
#include "liveops/rewards/daily_quest/DailyQuestHelper.h"

#include <numeric>

#include "core/Countdown.h"
#include "core/Helper.h"
#include "core/config/CorvaneRemoteConfig.h"
#include "core/flow/StageData.h"
#include "liveops/UtcDay.h"
#include "platform/Prefs.h"
#include "platform/Random.h"

namespace Nimbrel::Reward::DailyQuest::DailyQuestHelper {

namespace {

constexpr char kRecordKey[] = "DailyQuestData";
constexpr char kStampKey[] = "TimeOpenDailyQuestTab";

// Shifts an unsigned 1, so that bit 31 is no signed overflow. The mask keeps the shift within 0 to
// 31, so 32 would share bit 0.
int Bit(int number) {
    return static_cast<int>(1u << (number & 31));
}

// Ids count from 1 and slots from 0: id 5 on a list of 2 grows it to 5, with zeros, and gives slot
// 4. An id of 0 makes at() throw.
int& ProgressEntry(DailyQuestStatus& status, int packID) {
    if (std::ssize(status.questProgresses) < packID) status.questProgresses.resize(packID);
    return status.questProgresses.at(packID - 1);
}

// While the stamp is stale, the change lands on an empty record, and the next read discards it.
template <class Change>
void Edit(Change change) {
    DailyQuestStatus status = GetDailyQuestStatus();
    change(status);
    SetDailyQuestStatus(status);
}

}  // namespace

int DailyQuestStatus::GetQuestProgress(int packID) {
    // Writes the 1 into this copy only; it reaches the store only if the caller saves the status.
    if (packID == kLoginQuest) SetQuestProgress(packID, 1);
    return ProgressEntry(*this, packID);
}

void DailyQuestStatus::SetQuestProgress(int packID, int value) {
    ProgressEntry(*this, packID) = value;
}

void DailyQuestStatus::Fields(JsonFields& f) {
    f("questClaimed", questClaimed);
    f("chestClaimed", chestClaimed);
    f("dailyPoint", dailyPoint);
    f("questProgresses", questProgresses);
    f("dailyQuestInfos", dailyQuestInfos);
}

int UNLOCK_DAILYQUEST_INDEX() {
    return CorvaneRemoteConfig::GetIntConfig("unlock_dailyquest_index", 8);
}

bool IsUnlocked() {
    return StageData::GetCurrentStageIndex() >= UNLOCK_DAILYQUEST_INDEX();
}

bool CheckNewDay(const std::string& stringTimeCheck) {
    return UtcDay::IsAfter(stringTimeCheck);
}

std::string GetTimeOpenDailyQuestTab() {
    return Prefs::GetString(kStampKey);
}

void SetTimeOpenDailyQuestTab(const std::string& timeStr) {
    Prefs::SetString(kStampKey, timeStr);
}

bool IsRecordStale() {
    return CheckNewDay(GetTimeOpenDailyQuestTab());
}

DailyQuestStatus GetDailyQuestStatus() {
    // The stamp alone dates the record, which holds no date itself. A missing record is treated
    // like a stale one.
    if (const auto stored = Prefs::GetRecord<DailyQuestStatus>(kRecordKey); stored && !IsRecordStale()) return *stored;
    SetDailyQuestStatus({});
    return {};
}

void SetDailyQuestStatus(const DailyQuestStatus& status) {
    Prefs::SetRecord(kRecordKey, status);
}

bool GetClaimedQuest(int packID) {
    // Quest 3 is tested with Bit(2), the value 4.
    return GetDailyQuestStatus().questClaimed & Bit(packID - 1);
}

void SetClaimedQuest(int packID) {
    Edit([=](DailyQuestStatus& status) { status.questClaimed |= Bit(packID - 1); });
}

bool GetChestClaimed(int packID) {
    // Chests are numbered from 0, so no 1 is subtracted here, unlike for quests.
    return GetDailyQuestStatus().chestClaimed & Bit(packID);
}

void SetChestClaimed(int packID) {
    Edit([=](DailyQuestStatus& status) { status.chestClaimed |= Bit(packID); });
}

int GetQuestProgress(int packID) {
    return GetDailyQuestStatus().GetQuestProgress(packID);
}

void SetQuestProgress(int packID, int value) {
    Edit([=](DailyQuestStatus& status) { status.SetQuestProgress(packID, value); });
}

int GetDailyQuestPoint() {
    return GetDailyQuestStatus().dailyPoint;
}

void SetDailyQuestPoint(int point) {
    Edit([=](DailyQuestStatus& status) { status.SetPoint(point); });
}

std::vector<DailyQuestInfo> GetListDailyQuestToDay() {
    return GetDailyQuestStatus().GetListDailyQuest();
}

void SetListDailyQuestToday(const std::vector<DailyQuestInfo>& quests) {
    // Replaces only the list; points, progress and claims stay as they were.
    Edit([&](DailyQuestStatus& status) { status.SetDailyQuestInfo(quests); });
}

int GetTimeLeft() {
    return UtcDay::SecondsLeft();
}

std::string GetTimeString(int second) {
    return CountdownText(Countdown::DailyQuests, second);
}

std::string GetTimeString(TimeSpan timespan) {
    return Helper::GetTimeString(timespan);
}

std::vector<int> GetArrayRandomNumber(int count, int maxValue) {
    // Checked first, because resize would otherwise pad the list with zeros, which repeat an
    // index. An empty range (maxValue -1) passes only with a count of 0.
    if (count > maxValue + 1) throw std::invalid_argument("Count cannot be greater than maxValue + 1");
    std::vector<int> numbers(maxValue + 1);
    std::iota(numbers.begin(), numbers.end(), 0);
    // Shuffling the whole range and keeping its head makes the numbers distinct: for 2 out of 0 to
    // 4, the first two of five shuffled numbers.
    Random::Shuffle(numbers);
    numbers.resize(count);
    return numbers;
}

}  // namespace Nimbrel::Reward::DailyQuest::DailyQuestHelper
