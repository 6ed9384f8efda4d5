// The player's saved profile: name, country, avatar frame, stars and times. Levels are numbered as shown, from 1.
#pragma once

#include <string>

namespace ProfileHelper {

// In characters as a reader counts them. Every made-up name fits.
inline constexpr int kLongestName = 22;

// An index into FlagData::flags.
int GetPlayerCountry();
void SetPlayerCountry(int country);
// Makes one up, and keeps it, when none is stored.
std::string GetPlayerName();
// The one reading of the stored name, which everything that shows it goes through: as the name field would have taken
// it (InputField::Kept, at most kLongestName characters), without the spaces at its ends. Empty when none is stored
// that shows: a blank one, or one that is no valid text, as a damaged save may hold.
std::string StoredPlayerName();
// Kept as StoredPlayerName would read it. A name that shows nothing, or is no valid text, is refused as an empty one
// is, and the name stays.
void SetPlayerName(const std::string& name);
int GetPlayerAvatarFrame();
void SetPlayerAvatarFrame(int frame);

// The stars of all passed levels.
int GetOverallScore();
void SetOverallScore(int score);
// The stars won since Sunday began.
int GetWeekScore();
void SetWeekScore(int score);

// 0 to 3. A level that is not passed yet reads 0 and ignores writes.
int GetLevelStar(int level);
void SetLevelStar(int level, int score);
// Spreads the overall score over the passed levels whose stars were never recorded.
void InitLevelScore();

// In seconds. An unknown time is made up to fit the level's stars; -1 for a level without any.
int GetLevelTime(int level);
void SetLevelTime(int level, int time);

int GetPlayerWinInFirstTry();
void SetPlayerWinInFirstTry(int times);
int GetPlayerStartLevelTimes();
void SetPlayerStartLevelTimes(int times);
// In percent.
int GetAverageWinRate();

}  // namespace ProfileHelper
