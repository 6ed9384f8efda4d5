// The save store: a typed getter and setter for each of the core's preferences, and the catalogues that screens read.
// A stored text that cannot be read counts as absent.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/save/SaveRecords.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"
#include "minigames/records/Stats.h"
#include "monetisation/store/IdPack.h"
#include "progress/rewards/TypeEquipment.h"

struct DataChest;
struct DataLuckyWheel;
struct DataRewardLeaderBoard;
struct DataTexture;
struct FlagData;

enum class TypeItem { Coin, Semi_Token, Token };

class PlayerDataManager : public Component, public SceneInstance<PlayerDataManager> {
public:
    // The wallet emits the currency that changed.
    Event<TypeItem> actionUITop;

    // Set by the master scene's assembly; they last as long as the run.
    const ::DataTexture* DataTexture = nullptr;
    const ::DataLuckyWheel* DataLuckyWheel = nullptr;
    const ::DataRewardLeaderBoard* DataRewardLeaderBoard = nullptr;
    const ::DataChest* DataChest = nullptr;
    const ::FlagData* FlagData = nullptr;

    // Balances. Change them through Profile, which also refreshes the top bar and reports. "Key" is the semi-token.
    int GetGold() const;
    void SetGold(int gold);
    int GetToken() const;
    void SetToken(int token);
    int GetKey() const;
    void SetKey(int key);

    // Settings
    bool GetSoundSetting() const;
    void SetSoundSetting(bool isOn);
    bool GetMusicSetting() const;
    void SetMusicSetting(bool isOn);
    bool GetVibrateSetting() const;
    void SetVibrateSetting(bool isOn);

    // Progress. The cursor is cached, and shared with the game manager.
    DataLevel& GetDataLevel();
    void SetDataLevel(const DataLevel& cursor);
    int GetMaxLevelReached() const;
    // Never lowers it.
    void SetMaxLevelReached(int currentLevel);
    // How often the game was started.
    int GetPlayTimes() const;
    void SetPlayTimes(int times);
    // The failed attempts at the current campaign stage.
    int GetNumberPlayLevel() const;
    void SetNumberPlayLevel(int number);
    int GetNumberPlay() const;
    void SetNumberPlay(int number);
    std::string GetTimeLogin() const;
    void SetTimeLogin(const std::string& time);
    int GetDaysPlaying() const;
    void SetDaysPlaying(int days);

    // Skins
    bool GetUnlockSkin(TypeEquipment type, int id) const;
    void SetUnlockSkin(TypeEquipment type, int id);
    // The one that every player owns.
    int GetDefaultSkin(TypeEquipment type) const;
    // Always an id that the catalogue has.
    int GetIdEquip(TypeEquipment type) const;
    void SetIdEquipSkin(TypeEquipment type, int id);
    // The ids not owned yet, ascending.
    std::vector<int> GetAvailableSkin(TypeEquipment type) const;
    int GetNumberWatchVideoSkin(TypeEquipment type, int id) const;
    void SetNumberWatchVideoSkin(TypeEquipment type, int id, int number);
    bool GetCollectionNotification() const;
    bool GetCollectionNotification(TypeEquipment type) const;
    void SetCollectionNotification(bool isShow, TypeEquipment type);
    int GetBackground() const;
    void SetBackground(int id);

    // Periods. One that was never set ended a day ago. No-ads, which a trade of gold runs for ten minutes, and the
    // bonuses end at moments in UTC, which a change of zone or of summer time does not move; the VIP periods, of
    // whole days, in local time.
    // A clock set back reads no more of a period than it had (GrantedPeriod), nor more of a pack than its days.
    bool IsNoAds() const;
    void SetNoAds();
    DateTime GetExpireNoAdsDate() const;
    void SetExpireNoAdsDate(DateTime utc);
    TimeSpan GetNoAdsLeft() const;
    // The timed packs, each of which a grant of its days of no-ads starts.
    static constexpr std::pair<int, IdPack> kTimedPacksByDays[] = {
        {1, IdPack::NO_ADS_DAY}, {3, IdPack::VIP_3}, {7, IdPack::VIP_7}, {30, IdPack::VIP_30}};
    bool IsVipUser() const;
    DateTime GetExpireVipPackDate(IdPack pack) const;
    void SetExpireVipPackDate(IdPack pack, DateTime time);
    TimeSpan GetVipPackLeft(IdPack pack) const;
    DateTime GetTimeRewardVIPDaily() const;
    void SetTimeRewardVIPDaily(DateTime time);
    bool IsTimeBonus();
    TimeBonusData GetTimeBonusData();
    DateTime GetExpireTimeBonusDate();
    void SetExpireTimeBonusDate(DateTime time, int amount);
    bool IsAutoBreakOff() const;
    TimeBonusData GetAutoBreakOffData() const;
    void SetAutoBreakOffData(DateTime time, int amount);
    TimeSpan GetTimeBonusLeft();
    TimeSpan GetAutoBreakOffLeft() const;
    DailyExtraData GetDailyExtraData() const;
    void SetDailyExtraData(const DailyExtraData& data);
    DailyExtraData GetDailyExtraSemiData() const;
    void SetDailyExtraSemiData(const DailyExtraData& data);

    // Purchases and ads
    bool GetBuyStarterPack() const;
    void SetBuyStarterPack(bool isBought);
    int GetBuyPackTimes(IdPack pack) const;
    bool GetBuyPack(IdPack pack) const;
    void SetBuyPack(IdPack pack);
    bool GetPlayerPurchaseIap() const;
    void SetPlayerPurchaseIap(bool isPurchase);
    bool IsFirstPurchase() const;
    void SetFirstPurchase();
    int GetValueIAPPlayer() const;
    void SetValueIAPPlayer(int value);
    int GetNumberShowInter() const;
    void SetNumberShowInter(int number);

    // The end-of-level reward track
    int GetCurrentIndexRewardEndGame() const;
    void SetCurrentIndexRewardEndGame(int index);
    int GetProcessReceiveRewardEndGame() const;
    void SetProcessReceiveRewardEndGame(int progress);

    // The older lucky wheel
    int GetNumberWatchDailyVideo() const;
    void SetNumberWatchDailyVideo(int number);
    bool GetFreeSpin() const;
    void SetFreeSpin(bool isFree);
    int GetNumberWatchVideoSpin() const;
    void SetNumberWatchVideoSpin(int count);
    std::string GetTimeLoginSpinFreeWheel() const;
    void SetTimeLoginSpinFreeWheel(const std::string& time);
    std::string GetTimeLoginSpinVideo() const;
    void SetTimeLoginSpinVideo(const std::string& time);

    // Challenges and one-off bonuses
    bool IsFirstRace() const;
    void SetFirstRace(bool isFirst);
    int GetLevelCompleteRace() const;
    void SetLevelCompleteRace(int level);
    bool IsFirstDailyChallenge() const;
    void SetFirstDailyChallenge(bool isFirst);
    int GetLevelCompleteChallenge() const;
    void SetLevelCompleteChallenge(int level);
    bool GetBonus(const std::string& bonusId) const;
    void SetBonus(const std::string& bonusId);

    Stats GetStats() const;
    void SetStats(const Stats& stats);

private:
    void OnCreate() override;

    std::optional<DataLevel> dataLevel;
};
