// The streak challenge's stages and prizes, and what the player has won of them today. Its day is the UTC day.
#pragma once

#include <array>
#include <vector>

#include "core/flow/StageData.h"
#include "platform/DateTime.h"
#include "progress/rewards/InfoPackage.h"

class JsonFields;

namespace Nimbrel::Challenge::Streak {

inline constexpr int kWinsPerDay = 3;

struct LiveopsChallengeData {
    std::vector<Stage> Stages;
    // For the day's first, second and third win.
    std::array<InfoPackage, kWinsPerDay> Prizes;

    LiveopsChallengeData();
    static const LiveopsChallengeData& Get();
    // The schedule walks three stages a day.
    const Stage& StageAt(int progressIndex, int dayOffset) const;
};

struct ChallengeProgress {
    // The wins of that day.
    int index = 0;
    DateTime timestamp = DateTime::UtcNow().Date();

    void Fields(JsonFields& f);
};

namespace LiveopsChallengeHelper {

inline constexpr char kStartEvent[] = "streak_challenge_start";

int MIN_LEVEL();
// Seconds until the next UTC midnight, from 1.
int GetTimeLeft();

ChallengeProgress GetChallengeProgress();
// Today's wins, 0 to 3. It resets the record of another day.
int GetChallengeProgressIndex();
void SetChallengeProgressIndex(int index);
// A try counts for the UTC day on which it began, with the wins that day had then, however late it is won.
struct Try {
    DateTime day;
    int index = 0;
};
void BeginTry(int index);
// The try under way; one of today's when none was begun.
Try CurrentTry();
// In the frame that decides a won try: the win is kept for the try's day, unless the record already holds a later
// day, and its prize is owed until it is claimed.
void CountWin();
// Of the day's wins, the one counted last, from 0, and its prize.
int WonIndex();
const InfoPackage& WonPrize();
// Hands the prize of the win counted last over.
void ClaimWonPrize();
// Fewer than three wins today.
bool IsOpen();
// The record holds a later day, as when the clock was put back: no try begun now could count.
bool IsClosedByALaterDay();

bool IsFirstChallenge();
void SetFirstChallenge(bool isFirst);
// Whole days from the first start to the last local midnight. Negative when the clock was set back.
int GetDayOffset();

// When a try was last started.
DateTime GetPlayerEngagementTime();
void SetPlayerEngagmentDateTime();

}  // namespace LiveopsChallengeHelper
}  // namespace Nimbrel::Challenge::Streak
