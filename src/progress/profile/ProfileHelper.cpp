/*
 * Keeps the player's profile in the preferences: country, name, frame, scores, and the stars and
 * times of levels. Readers repair as they go: an index out of range reads as 0, a missing score,
 * star block or level time is worked out and stored, and a score from an earlier week is reset.
 * What counts as a passed level comes from StageData, so the stage must have advanced before a
 * win's stars are set.
 */
#include "progress/profile/ProfileHelper.h"

#include <algorithm>

#include "core/flow/StageData.h"
#include "core/save/PrefsManager.h"
#include "engine/ui/InputField.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "platform/Strings.h"
#include "progress/catalog/DataTexture.h"
#include "progress/catalog/FlagData.h"
#include "progress/profile/NameGenerator.h"

namespace ProfileHelper {
namespace {

constexpr char kCountry[] = "player_country";
constexpr char kName[] = "_PlayerName";
constexpr char kAvatarFrame[] = "player_ava_frame";
constexpr char kOverallScore[] = "_OverallScore";
constexpr char kWeekScore[] = "WeekScore";
constexpr char kWeekStart[] = "WeekScoreTime";
constexpr char kFirstTryWins[] = "win_in_first_try";
constexpr char kLevelStarts[] = "start_level_times";

// As the name field takes a name, without the spaces at its ends; empty for one that is no valid text or shows nothing.
std::string AsNameField(std::string_view name) {
    // Checked first, so that the steps below only meet valid text.
    if (!Strings::IsValidUtf8(name)) return {};
    const std::string typed = Strings::Trim(InputField::Kept(name));
    // Trimmed again because the cut can end on a space: a limit of 5 would turn "Anna Maria" into
    // "Anna ".
    const std::string kept = Strings::Trim(Strings::FirstGraphemes(typed, kLongestName));
    return Strings::IsBlank(kept) ? std::string() : kept;
}

constexpr int kMostStars = 3;
// Stars are kept in blocks of hexadecimal digits: two bits a level, the odd level in the low ones.
constexpr int kLevelsPerBlock = 100;
// Two levels share a digit, so a block has 50.
constexpr size_t kDigitsPerBlock = kLevelsPerBlock / 2;
constexpr std::string_view kDigits = "0123456789ABCDEF";

int PassedLevels() {
    // The stage on display is not yet won: at stage 11, 10 levels are passed.
    return StageData::DisplayStage() - 1;
}
bool IsPassed(int level) {
    return level >= 1 && level <= PassedLevels();
}

int StoredIndex(const char* key, size_t count) {
    const int index = Prefs::GetInt(key);
    // The cast turns a negative index into a huge one, so a single comparison catches both ends.
    return static_cast<size_t>(index) < count ? index : 0;
}

DateTime WeekStart() {
    const DateTime today = DateTime::Today();
    // Goes back by the weekday's number, so the result is the same throughout a week.
    return today.AddDays(-static_cast<int>(today.DayOfWeek()));
}

std::string BlockKey(int level) {
    // Levels 1 to 100 are under "LevelScore100", 101 to 200 under "LevelScore200".
    return Strings::Format("LevelScore{0}00", (level - 1) / kLevelsPerBlock + 1);
}
int DigitIndex(int level) {
    // Levels 1 and 2 give 0, levels 99 and 100 give 49.
    return (level - 1) % kLevelsPerBlock / 2;
}
int BitShift(int level) {
    return level % 2 == 1 ? 0 : 2;
}

// A block of another length or with other characters counts as absent and is built anew; the code
// that indexes and decodes digits relies on this.
bool HasBlock(int level) {
    const std::string block = Prefs::GetString(BlockKey(level));
    return block.size() == kDigitsPerBlock && block.find_first_not_of(kDigits) == std::string::npos;
}

std::string BlockOf(int level) {
    if (!HasBlock(level)) InitLevelScore();
    return Prefs::GetString(BlockKey(level));
}

void WriteStars(std::string& block, int level, int stars) {
    char& digit = block[DigitIndex(level)];
    const int shift = BitShift(level);
    // Clears the level's two bits and sets the new ones, leaving its neighbour alone. Giving level
    // 2 three stars when the digit is 1 makes 1 + 12 = 13, so D.
    digit = kDigits[(kDigits.find(digit) & ~(kMostStars << shift)) | stars << shift];
}

// The stars missing from a perfect record are taken from the earliest levels.
int AssumedStars(int level, int64_t passed, int overall) {
    // Requires passed to be at least 1. With 10 levels and 25 stars, 5 are missing: levels 1 to 5
    // get 2 and the rest 3, again 25. With 17 stars, 13 are missing: levels 1 to 3 get 1 and the
    // rest 2. A passed level never gets less than 1.
    const int64_t missing = kMostStars * passed - overall;
    switch (missing / passed) {
        case 0: return level <= missing ? 2 : 3;
        case 1: return level <= missing - passed ? 1 : 2;
        case 2: return 1;
        default: return kMostStars;
    }
}

std::string TimeKey(int level) {
    return "level_time_" + std::to_string(level);
}

// More stars mean a shorter time, and the ranges do not overlap. Without stars there is no time,
// hence -1.
int PlausibleTime(int stars) {
    switch (stars) {
        case 1: return Random::Range(161, 300);
        case 2: return Random::Range(121, 160);
        case 3: return Random::Range(30, 120);
        default: return -1;
    }
}

}  // namespace

int GetPlayerCountry() {
    return StoredIndex(kCountry, FlagData::Get().flags.size());
}
void SetPlayerCountry(int country) {
    Prefs::SetInt(kCountry, country);
}

std::string GetPlayerName() {
    // The first read makes up a name from the seconds since a fixed date and stores it, so later
    // reads agree.
    if (!Prefs::HasKey(kName))
        SetPlayerName(NameGenerator::GetNameRace((DateTime::UtcNow() - DateTime(2024, 1, 22)).WholeSeconds()));
    const std::string name = StoredPlayerName();
    // Covers a stored name that cleans up to nothing; the stored text itself is left as it is.
    return name.empty() ? "YOU" : name;
}
// An older version, a damaged save or another program may have stored what the field would never have taken.
std::string StoredPlayerName() {
    return AsNameField(Prefs::GetString(kName));
}
void SetPlayerName(const std::string& name) {
    // A name that comes out empty is ignored, and the old one stays.
    if (const std::string kept = AsNameField(name); !kept.empty()) Prefs::SetString(kName, kept);
}

int GetPlayerAvatarFrame() {
    return StoredIndex(kAvatarFrame, DataTexture::Get().ListProfileFrame.size());
}
void SetPlayerAvatarFrame(int frame) {
    Prefs::SetInt(kAvatarFrame, frame);
}

int GetOverallScore() {
    // Unset or negative, the score is estimated as three stars for each passed level but one: 27
    // after 10 levels. InitLevelScore spreads this total over the levels.
    if (Prefs::GetInt(kOverallScore, -1) < 0) SetOverallScore(std::max(0, kMostStars * (PassedLevels() - 1)));
    return Prefs::GetInt(kOverallScore);
}
void SetOverallScore(int score) {
    Prefs::SetInt(kOverallScore, score);
}

int GetWeekScore() {
    // With no date stored, MinValue is older than any week, so the score starts at 0.
    if (Prefs::GetDate(kWeekStart, DateTime::MinValue()) < WeekStart()) SetWeekScore(0);
    return Prefs::GetInt(kWeekScore);
}

void SetWeekScore(int score) {
    Prefs::SetInt(kWeekScore, score);
    // Written with the score, since the reader tells by this date whether the score still counts.
    Prefs::SetDate(kWeekStart, WeekStart());
}

int GetLevelStar(int level) {
    if (!IsPassed(level)) return 0;
    // Undoes WriteStars: for level 2 a digit D is 13, shifted by 2 gives 3.
    return static_cast<int>(kDigits.find(BlockOf(level)[DigitIndex(level)])) >> BitShift(level) & kMostStars;
}

void SetLevelStar(int level, int score) {
    // A level that is not passed yet is ignored without a word.
    if (!IsPassed(level)) return;
    std::string block = BlockOf(level);
    WriteStars(block, level, std::clamp(score, 0, kMostStars));
    Prefs::SetString(BlockKey(level), block);
}

void InitLevelScore() {
    const int passed = PassedLevels();
    const int overall = GetOverallScore();
    // Goes one level past the last one passed, so after 100 wins the block for 101 to 200 already
    // exists, all zeros, and the next win is not taken for a lost record.
    for (int first = 1; first <= passed + 1; first += kLevelsPerBlock) {
        // Blocks that are intact hold stars really won and must not be overwritten by assumed
        // ones.
        if (HasBlock(first)) continue;
        std::string block(kDigitsPerBlock, '0');
        for (int level = first; level < first + kLevelsPerBlock && level <= passed; ++level)
            WriteStars(block, level, AssumedStars(level, passed, overall));
        Prefs::SetString(BlockKey(first), block);
    }
}

int GetLevelTime(int level) {
    int time = PrefsManager::GetIntPrefs(TimeKey(level), -1);
    if (time <= 0) {
        time = PlausibleTime(GetLevelStar(level));
        // Stored so that the made-up time stays the same. A -1 is stored too, but is worked out
        // again on the next call, when the level may have stars. The value comes before the key
        // here, unlike in Prefs.
        PrefsManager::SetIntPrefs(time, TimeKey(level));
    }
    return time;
}
// Saved at once, as the stars of the same win are: a kill must not keep one without the other.
void SetLevelTime(int level, int time) {
    PrefsManager::SetIntPrefs(time, TimeKey(level));
}

int GetPlayerWinInFirstTry() {
    return Prefs::GetInt(kFirstTryWins);
}
void SetPlayerWinInFirstTry(int times) {
    Prefs::SetInt(kFirstTryWins, times);
}
int GetPlayerStartLevelTimes() {
    // With nothing recorded, one start is assumed for each passed level, a rate of 100.
    return Prefs::GetInt(kLevelStarts, PassedLevels());
}
void SetPlayerStartLevelTimes(int times) {
    Prefs::SetInt(kLevelStarts, times);
}

int GetAverageWinRate() {
    const int starts = GetPlayerStartLevelTimes();
    if (starts <= 0) return 0;
    // 30 levels passed in 40 starts give 75. The clamp holds the rate at 100 when there are more
    // passed levels than recorded starts.
    return std::clamp(RoundToInt(static_cast<float>(PassedLevels()) * 100 / static_cast<float>(starts)), 0, 100);
}

}  // namespace ProfileHelper
