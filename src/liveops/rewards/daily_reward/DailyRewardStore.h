// The seven-day calendar's saved state and weekly tables. Its days are UTC days.
#pragma once

#include <array>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"
#include "platform/DateTime.h"
#include "progress/rewards/InfoPackage.h"

class JsonFields;

// A missed day costs nothing, so the store never answers Expire.
NAMED_ENUM(DailyRewardState, Early, Available, Expire, AvailableX2);

struct DailyRewardContent {
    static constexpr int kDays = 7;

    std::array<InfoPackage, kDays> ListDataRewards;

    void Fields(JsonFields& f);
};

struct DailyRewardData {
    // The next day to claim, from 1. Past the last when the week was finished with looping off.
    int DayIndex = 1;
    // Unix seconds from which it can be claimed.
    int64_t NextDay = 0;
    std::string NextDayString;
    int RewardContentIndex = 0;

    bool IsFinished() const { return DayIndex > DailyRewardContent::kDays; }
    void Fields(JsonFields& f);
};

namespace Nimbrel::Qel {

// The record's times are whole Unix seconds, with no change of zone.
namespace PerrinHelper {
inline int64_t ToUnixTimestampNormal(DateTime value) {
    return value.UnixSeconds();
}
inline DateTime ParseUnixTimestampNormal(int64_t timestamp) {
    return DateTime::FromUnixSeconds(timestamp);
}
}  // namespace PerrinHelper

class PlayerDataManager : public Component, public SceneInstance<PlayerDataManager> {
public:
    // The display stage from which the calendar is offered.
    static int MIN_LEVEL();
    // Unlocked, and with a day left.
    bool IsOffered() const;

    bool IsFirstDayDailyReward() const;
    DailyRewardData GetDailyRewardData() const;
    void SaveDailyRewardData(DailyRewardData data);
    void ClearDailyRewardData();
    const ::DailyRewardContent& GetDailyRewardContent() const;

    DailyRewardState GetDailyRewardState();
    // Whether that bundle, the last claimed, could still be taken a second time.
    bool CanDouble(const InfoPackage& bundle) const;
    // Moves a calendar that ended with looping off into a new week, once looping is on.
    void CheckLoopDailyReward();
    // After a free claim.
    void SetReceiveDailyReward();
    // Makes the same day claimable at once.
    void RenewTimeDailyReward();
    // To the next UTC midnight.
    static TimeSpan GetTimeRemain();

    // The UTC day of the last claim that was doubled.
    DateTime GetLastX2Day() const;
    void UpdateLastX2Day();
    // The UTC day of the last free claim.
    DateTime ClaimedDay() const;
    // The looped weeks completed.
    int GetReceiveWeek() const;
    void SetReceiveWeek(int week);
    float GetAmountMultiplier() const;
    void SetAmountMultiplier(float mul);

private:
    void Build() override;
    void OnCreate() override { SetInstance(this); }
    // Moves the record on to the next week's table.
    void SetDailyRewardContent(DailyRewardData& currentData) const;
    int WeekOf(const DailyRewardData& data) const;

    std::vector<::DailyRewardContent> DailyRewardContent;
};

}  // namespace Nimbrel::Qel

using DailyRewardStore = Nimbrel::Qel::PlayerDataManager;
