// Lives: a campaign level that is started and not won costs one, and they come back as time passes.
#pragma once

#include <string>

#include "platform/DateTime.h"

namespace Nimbrel::Lives {

// Its moments are in UTC, and kept with the zone's offset, so that a change of zone or of summer time moves no
// countdown. Texts of earlier versions, without an offset, read as local time.
struct LivesData {
    // As of Timestamp, which is when the life now charging began.
    int Lives = 0;
    DateTime Timestamp;
    DateTime TimeEndImmortal;
    DateTime TimeEndPremium;

    std::string ToString() const;
};

namespace LivesHelper {

// Dynamic events: the record was written; the lobby is shown, and lives may have come into use.
inline constexpr char EventLivesChanged[] = "live_changed";
inline constexpr char EventLivesActive[] = "live_active";

// From the remote "live_dictionary", which keeps lives off by default.
bool IsUseLive();
int MAX_LIVES();
int REFILL_GOLD();
// Minutes for one life.
float timeChargeHeart();

// Counts in, and saves, the lives that have come back.
int Lives();
void SetLives(int lives);
TimeSpan GetTimeToNextLives();
TimeSpan GetTimeToFullLives();
// Whether a level is refused for want of a life.
bool IsOutOfLives();

// While immortal no life is lost. The periods end at moments in UTC.
bool IsImmortal();
DateTime TimeEndImmortal();
void SetTimeEndImmortal(DateTime end);
// No more than the period had when it was last granted, whatever the clock did.
TimeSpan GetTimeLeftImmortal();
// While premium the maximum is higher.
bool IsPremium();
DateTime TimeEndPremium();
void SetTimeEndPremium(DateTime end);

// False from the start of a campaign level until it is won, so that a quit or a crash costs the life too.
bool IsReliable();
void SetIsReliable(bool isReliable);
// Takes the life that such a level has left owing.
void ChargePendingLife();

LivesData GetLivesData();
void SetLivesData(const LivesData& data);

}  // namespace LivesHelper
}  // namespace Nimbrel::Lives

namespace LivesHelper = Nimbrel::Lives::LivesHelper;
