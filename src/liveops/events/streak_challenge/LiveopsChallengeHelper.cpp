/*
 * Keeps the player's wins for the UTC day and pays out their prizes. A saved record holds a day
 * and its wins; BeginTry notes both in the stage's statistics, CountWin turns them into a new
 * record and an owed prize, and ClaimWonPrize settles that debt. Reading the progress index may
 * write: a past day's record is reset on the way, and IsOpen takes the same path.
 */
#include "liveops/events/streak_challenge/LiveopsChallengeHelper.h"

#include <algorithm>

#include "core/config/CorvaneRemoteConfig.h"
#include "core/flow/Statistic.h"
#include "engine/scene/PerRun.h"
#include "liveops/UtcDay.h"
#include "platform/Prefs.h"
#include "progress/rewards/DataChest.h"
#include "progress/rewards/OwedRewards.h"

namespace Nimbrel::Challenge::Streak {
namespace {

constexpr char kProgressKey[] = "Challenge100progress";
constexpr char kStartedKey[] = "Challenge100";
constexpr char kFirstDayKey[] = "Challenge100FirstDay";
constexpr char kEngagementKey[] = "streak_challenge_last_engage";
// Of the stage being played: the try's UTC day, as days from 1970, and its wins before it.
constexpr char kTryDay[] = "ChallengeTryDay";
constexpr char kTryIndex[] = "ChallengeTryIndex";
constexpr char kPrizePlacement[] = "streak_win";

// Until the win screen has shown it.
struct LastWin {
    int index = 0;
};

}  // namespace

LiveopsChallengeData::LiveopsChallengeData()
    : Stages(StageData::FromJson(Json::LoadAsset("tables/challenge_stages.json")).Stages),
      Prizes(Json::LoadAsset("tables/challenge_prizes.json").As<decltype(Prizes)>()) {}

const LiveopsChallengeData& LiveopsChallengeData::Get() {
    return PerRun<LiveopsChallengeData>();
}

const Stage& LiveopsChallengeData::StageAt(int progressIndex, int dayOffset) const {
    const int count = static_cast<int>(Stages.size());
    // The remainder keeps the sign of a negative offset, so it is lifted back into range: of 10
    // stages, index 1 on day -1 gives -2 and then 8. Stages must not be empty.
    const int position = (progressIndex + dayOffset * kWinsPerDay) % count;
    return Stages[position < 0 ? position + count : position];
}

void ChallengeProgress::Fields(JsonFields& f) {
    f("index", index);
    f.RequiredDateText("timestamp", timestamp);
}

namespace LiveopsChallengeHelper {

int MIN_LEVEL() {
    return CorvaneRemoteConfig::GetIntConfig("min_level_combo_challenge", 5);
}

int GetTimeLeft() {
    return UtcDay::SecondsLeft();
}

ChallengeProgress GetChallengeProgress() {
    return Prefs::GetRecord<ChallengeProgress>(kProgressKey).value_or(ChallengeProgress{});
}

int GetChallengeProgressIndex() {
    const ChallengeProgress progress = GetChallengeProgress();
    const DateTime today = DateTime::UtcNow().Date();
    if (progress.timestamp.Date() == today) return std::clamp(progress.index, 0, kWinsPerDay);
    // A later day's record, as after the clock was put back, stays: until that day there is nothing to win.
    if (progress.timestamp.Date() > today) return kWinsPerDay;
    // The record is of a past day, so one with no wins replaces it, dated today by
    // ChallengeProgress's default.
    SetChallengeProgressIndex(0);
    return 0;
}

void SetChallengeProgressIndex(int index) {
    Prefs::SetRecord(kProgressKey, ChallengeProgress{index});
}

void BeginTry(int index) {
    const auto day = static_cast<int>(UtcDay::Midnight(0).UnixSeconds() / UtcDay::kSeconds);
    Statistic::SetField(kTryDay, day, Statistic::Mode::InStage);
    Statistic::SetField(kTryIndex, index, Statistic::Mode::InStage);
}

Try CurrentTry() {
    const int day = Statistic::GetField(kTryDay);
    // A day of 0 stands for no try begun; a win then counts for today.
    if (day == 0) return {UtcDay::Midnight(0), GetChallengeProgressIndex()};
    return {DateTime::FromUnixSeconds(int64_t{day} * UtcDay::kSeconds), Statistic::GetField(kTryIndex)};
}

void CountWin() {
    const Try won = CurrentTry();
    // Caps the index at 2, the last entry of Prizes, even when the try began with three wins.
    const int index = std::min(won.index, kWinsPerDay - 1);
    PerRun<LastWin>().index = index;
    // The new count comes from the try, not from the record. A try begun with one win before
    // midnight and won after it writes two wins for the old day; if the record has moved on to the
    // new day, it is left alone.
    if (GetChallengeProgress().timestamp.Date() <= won.day)
        Prefs::SetRecord(kProgressKey, ChallengeProgress{index + 1, won.day});
    // Needs LastWin set above, since WonPrize looks the prize up through it. The debt is made even
    // when the record was not written.
    OwedRewards::Owe(kPrizePlacement, WonPrize());
}

int WonIndex() {
    return PerRun<LastWin>().index;
}

const InfoPackage& WonPrize() {
    return LiveopsChallengeData::Get().Prizes[WonIndex()];
}

void ClaimWonPrize() {
    OwedRewards::Settle(kPrizePlacement);
    DataChest::ClaimChest(WonPrize(), kPrizePlacement);
}

bool IsOpen() {
    return GetChallengeProgressIndex() < kWinsPerDay;
}

bool IsClosedByALaterDay() {
    return GetChallengeProgress().timestamp.Date() > DateTime::UtcNow().Date();
}

bool IsFirstChallenge() {
    return !Prefs::GetBool(kStartedKey);
}

void SetFirstChallenge(bool isFirst) {
    Prefs::SetBool(kStartedKey, !isFirst);
    if (!isFirst) Prefs::SetDate(kFirstDayKey, DateTime::Now());
}

int GetDayOffset() {
    // Without a stored first day both sides are today, which gives 0. This goes by local days,
    // while the wins go by the UTC day.
    return (DateTime::Today() - Prefs::GetDate(kFirstDayKey, DateTime::Today())).Days();
}

DateTime GetPlayerEngagementTime() {
    // With no start stored, the last one is taken to be seven days ago.
    return Prefs::GetDate(kEngagementKey, DateTime::Now().AddDays(-7));
}

void SetPlayerEngagmentDateTime() {
    Prefs::SetDate(kEngagementKey, DateTime::Now());
}

}  // namespace LiveopsChallengeHelper
}  // namespace Nimbrel::Challenge::Streak
