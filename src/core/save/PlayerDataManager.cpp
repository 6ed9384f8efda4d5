// Balances, settings and progress. Skins are in PlayerDataSkins.cpp, what was bought in PlayerDataPurchases.cpp.
#include "core/save/PlayerDataManager.h"

#include "liveops/rewards/first_wheel/DataLuckyWheel.h"
#include "platform/Prefs.h"

void PlayerDataManager::OnCreate() {
    ClaimInstance();
}

int PlayerDataManager::GetGold() const {
    return Prefs::GetInt("GOLD");
}
// Stores the whole balance, not a change to it: to add 50 to 200, pass 250. It checks no range and
// does not raise actionUITop; the token and key setters work alike.
void PlayerDataManager::SetGold(int gold) {
    Prefs::SetInt("GOLD", gold);
}

int PlayerDataManager::GetToken() const {
    return Prefs::GetInt("TOKEN");
}
void PlayerDataManager::SetToken(int token) {
    Prefs::SetInt("TOKEN", token);
}

int PlayerDataManager::GetKey() const {
    return Prefs::GetInt("KEY");
}
void PlayerDataManager::SetKey(int key) {
    Prefs::SetInt("KEY", key);
}

bool PlayerDataManager::GetSoundSetting() const {
    // The default of 1 leaves sound on until the player turns it off. SetBool writes the key that
    // GetInt reads, so a stored true has to read back as 1.
    return Prefs::GetInt("SoundSetting", 1) == 1;
}
void PlayerDataManager::SetSoundSetting(bool isOn) {
    Prefs::SetBool("SoundSetting", isOn);
}

// Music, and vibration below, follow the same rule as sound: on unless stored otherwise.
bool PlayerDataManager::GetMusicSetting() const {
    return Prefs::GetInt("MusicSetting", 1) == 1;
}
void PlayerDataManager::SetMusicSetting(bool isOn) {
    Prefs::SetBool("MusicSetting", isOn);
}

bool PlayerDataManager::GetVibrateSetting() const {
    return Prefs::GetInt("VibrateSetting", 1) == 1;
}
void PlayerDataManager::SetVibrateSetting(bool isOn) {
    Prefs::SetBool("VibrateSetting", isOn);
}

DataLevel& PlayerDataManager::GetDataLevel() {
    // The store is read on the first call alone; a missing or unreadable record gives a default
    // cursor. Later calls return the same object, so a change made through the reference is seen
    // by its other holders but reaches the store only through SetDataLevel.
    if (!dataLevel) dataLevel = Prefs::GetRecord<DataLevel>("DataLevel").value_or(DataLevel{});
    return *dataLevel;
}

void PlayerDataManager::SetDataLevel(const DataLevel& cursor) {
    // Assigns into the cached object, so references already handed out by GetDataLevel stay valid
    // and see the new cursor.
    dataLevel = cursor;
    Prefs::SetRecord("DataLevel", cursor);
    // Other level types store their cursor without touching the record of the highest level.
    if (cursor.levelType == LevelType::NormalLevel) SetMaxLevelReached(cursor.level);
}

int PlayerDataManager::GetMaxLevelReached() const {
    return Prefs::GetInt("DataMaxLevelReached", 1);
}
void PlayerDataManager::SetMaxLevelReached(int currentLevel) {
    // With 12 stored, a replay of level 5 writes 12 again, and level 13 raises it. With nothing
    // stored the comparison starts from 1.
    Prefs::SetInt("DataMaxLevelReached", std::max(GetMaxLevelReached(), currentLevel));
}

int PlayerDataManager::GetPlayTimes() const {
    return Prefs::GetInt("PlayTimes");
}
void PlayerDataManager::SetPlayTimes(int times) {
    Prefs::SetInt("PlayTimes", times);
}

int PlayerDataManager::GetNumberPlayLevel() const {
    // The key differs from the method's name. Saved counts lie under it, so changing it would lose
    // them.
    return Prefs::GetInt("NumberLoseLevel");
}
void PlayerDataManager::SetNumberPlayLevel(int number) {
    Prefs::SetInt("NumberLoseLevel", number);
}

int PlayerDataManager::GetNumberPlay() const {
    return Prefs::GetInt("NumberPlay");
}
void PlayerDataManager::SetNumberPlay(int number) {
    Prefs::SetInt("NumberPlay", number);
}

// Kept as plain text and not parsed here, so the callers that write and read it must agree on the
// format.
std::string PlayerDataManager::GetTimeLogin() const {
    return Prefs::GetString("TimeLogin");
}
void PlayerDataManager::SetTimeLogin(const std::string& time) {
    Prefs::SetString("TimeLogin", time);
}

int PlayerDataManager::GetDaysPlaying() const {
    return Prefs::GetInt("DaysPlaying");
}
void PlayerDataManager::SetDaysPlaying(int days) {
    Prefs::SetInt("DaysPlaying", days);
}

int PlayerDataManager::GetCurrentIndexRewardEndGame() const {
    return Prefs::GetInt("CurrentRewardEndGame");
}
// The index and the progress below lie under separate keys; setting one leaves the other as it
// was.
void PlayerDataManager::SetCurrentIndexRewardEndGame(int index) {
    Prefs::SetInt("CurrentRewardEndGame", index);
}

int PlayerDataManager::GetProcessReceiveRewardEndGame() const {
    return Prefs::GetInt("ProcessReceiveEndGame");
}
void PlayerDataManager::SetProcessReceiveRewardEndGame(int progress) {
    Prefs::SetInt("ProcessReceiveEndGame", progress);
}

int PlayerDataManager::GetNumberWatchDailyVideo() const {
    // Until a number is stored this gives the catalogue's daily number of spins, or 0 while no
    // catalogue is set. The default is not written back, so a changed catalogue shows at once for
    // a player without a stored number.
    return Prefs::GetInt("NumberWatchDailyVideo", DataLuckyWheel ? DataLuckyWheel->NumberSpinDaily : 0);
}
void PlayerDataManager::SetNumberWatchDailyVideo(int number) {
    Prefs::SetInt("NumberWatchDailyVideo", number);
}

bool PlayerDataManager::GetFreeSpin() const {
    // A player without a stored value has the free spin.
    return Prefs::GetInt("FreeSpin", 1) > 0;
}
void PlayerDataManager::SetFreeSpin(bool isFree) {
    Prefs::SetBool("FreeSpin", isFree);
}

int PlayerDataManager::GetNumberWatchVideoSpin() const {
    return Prefs::GetInt("NumberWatchVideoSpin");
}
void PlayerDataManager::SetNumberWatchVideoSpin(int count) {
    Prefs::SetInt("NumberWatchVideoSpin", count);
}

std::string PlayerDataManager::GetTimeLoginSpinFreeWheel() const {
    return Prefs::GetString("TimeSpinFreeWheel");
}
void PlayerDataManager::SetTimeLoginSpinFreeWheel(const std::string& time) {
    Prefs::SetString("TimeSpinFreeWheel", time);
}

std::string PlayerDataManager::GetTimeLoginSpinVideo() const {
    return Prefs::GetString("TimeLoginSpinVideo");
}
void PlayerDataManager::SetTimeLoginSpinVideo(const std::string& time) {
    Prefs::SetString("TimeLoginSpinVideo", time);
}

bool PlayerDataManager::IsFirstRace() const {
    // The store holds the opposite of the question: SetFirstRace(false) stores true, which reads
    // as nonzero, and this then returns false.
    return Prefs::GetInt("FirstRace") == 0;
}
void PlayerDataManager::SetFirstRace(bool isFirst) {
    Prefs::SetBool("FirstRace", !isFirst);
}

int PlayerDataManager::GetLevelCompleteRace() const {
    return Prefs::GetInt("CompleteRace");
}
void PlayerDataManager::SetLevelCompleteRace(int level) {
    Prefs::SetInt("CompleteRace", level);
}

bool PlayerDataManager::IsFirstDailyChallenge() const {
    // Inverted in the same way as the race's mark, under a key that does not match the method's
    // name.
    return Prefs::GetInt("FirstChainSort") == 0;
}
void PlayerDataManager::SetFirstDailyChallenge(bool isFirst) {
    Prefs::SetBool("FirstChainSort", !isFirst);
}

int PlayerDataManager::GetLevelCompleteChallenge() const {
    return Prefs::GetInt("CompleteChallenge100");
}
void PlayerDataManager::SetLevelCompleteChallenge(int level) {
    Prefs::SetInt("CompleteChallenge100", level);
}

// Each bonus has its own key, such as "bonus_gift" for the id "gift", so an id must stay the same
// once it has been given out.
bool PlayerDataManager::GetBonus(const std::string& bonusId) const {
    return Prefs::GetInt("bonus_" + bonusId) == 1;
}
void PlayerDataManager::SetBonus(const std::string& bonusId) {
    // Marking a bonus twice changes nothing, and no method here takes the mark back.
    Prefs::SetInt("bonus_" + bonusId, 1);
}

Stats PlayerDataManager::GetStats() const {
    // Unlike the level cursor this is not cached: the caller gets a copy, and its changes last
    // only once passed to SetStats. A missing or unreadable record gives fresh stats.
    return Prefs::GetRecord<Stats>("Stats").value_or(Stats{});
}
void PlayerDataManager::SetStats(const Stats& stats) {
    // Replaces the whole record, so read the current stats, change them and hand all of them back.
    Prefs::SetRecord("Stats", stats);
}
