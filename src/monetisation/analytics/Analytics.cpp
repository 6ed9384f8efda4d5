/*
 * Builds named events with Json parameters and hands them to the analytics service through Send,
 * which drops them while IsOpen is false. Functions that only assemble parameters lean on that
 * check. Those that also write preferences, profile or segmentation data, or read a manager's
 * instance, test IsOpen first, so that a dropped event leaves no trace. Level ends share
 * SendLevelEnd, and both currency reports share LogCurrency. The counters are read from Statistic
 * at the moment of the call, so a level must be reported before its counters are reset.
 */
#include "monetisation/analytics/Analytics.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "board/boosters/SkillManager.h"
#include "core/config/PlayerSegmentation.h"
#include "core/flow/GameManager.h"
#include "core/flow/Statistic.h"
#include "core/save/PlayerDataManager.h"
#include "engine/tween/Tween.h"
#include "monetisation/sales/PackOfSale.h"
#include "monetisation/startup/GameService.h"
#include "monetisation/store/IapController.h"
#include "platform/Prefs.h"
#include "platform/services/ReportingServices.h"
#include "platform/services/Services.h"
#include "progress/profile/ProfileHelper.h"

namespace Analytics {
namespace {

constexpr float kStartingBoosterInterval = 0.1f;

// The flag is read only once an instance exists, so a report made before GameService is there is
// refused like one made before analytics has started.
bool IsOpen() {
    return GameService::Instantiated() && GameService::Instance()->AnalyticsInitialized;
}

// The caller has built `parameters` by the time the check is made. A caller whose parameters need
// a manager's instance must therefore test IsOpen itself.
void Send(const std::string& name, const Json& parameters) {
    if (IsOpen()) Services::Analytics().LogEvent(name, parameters);
}

// Taken when the event is sent, for reports whose caller passes no level of its own.
int Level() {
    return StageData::DisplayStage();
}

int Counter(const char* key) {
    return Statistic::GetField(key);
}

// The key is a prefix plus the enumerator's name, so renaming a Booster makes this read a
// different counter.
int Uses(Booster booster) {
    return Statistic::GetField(Statistic::Booster_Analytic + EnumName(booster));
}

// The parameters that close the report of every level's end.
void SendLevelEnd(const std::string& name, Json parameters) {
    // `parameters` is a copy, and the closing values are chained on after the caller's own. The
    // keys are literals independent of the enumerator names: `booster_addHold` carries the count
    // of AddHole.
    Send(name, parameters.Set("total_move", Counter(Statistic::move_in_scene))
                   .Set("booster_removePin", Uses(Booster::RemovePin))
                   .Set("booster_addHold", Uses(Booster::AddHole))
                   .Set("booster_breakOff", Uses(Booster::BreakOff))
                   .Set("booster_extraTime", Uses(Booster::ExtraTime))
                   .Set("booster_Undo", Uses(Booster::Undo)));
}

// Level and reason travel as strings but the time as a number. The types belong to the wire
// format, so the conversions must stay as they are.
Json LossOf(int level) {
    return Json::Object({{"level", std::to_string(level)},
                         {"reason_lose", std::to_string(Counter(Statistic::EndGame))},
                         {"time_play", Counter(Statistic::Time)}});
}

// Reads PlayerDataManager's instance, so both callers test IsOpen before they come here. They add
// their own parameters behind these with Set.
Json PlayerStanding() {
    return Json::Object({{"level", Level()},
                         {"lose_streak", PlayerDataManager::Instance()->GetNumberPlayLevel()},
                         {"player_segment", EnumName(PlayerSegmentation::GetPlayerType())}});
}

void LogCurrency(const std::string& name, const std::string& totalKey, float volume, const std::string& position,
                 const std::string& currency) {
    // Has to come before the total is touched. Otherwise the stored total would grow by amounts
    // that were never reported.
    if (!IsOpen()) return;
    const double amount = Json(volume).AsDouble();  // 12.7, where a cast gives 12.699999809
    const int before = Prefs::GetInt(totalKey);
    // The stored total is a whole number, so each call drops the fraction of its amount, while the
    // event still reports it. With 100 stored and a volume of 12.7, the event says 112.7 and 112
    // is kept; the same volume again reports 124.7 and keeps 124. The sum is made in double and
    // clamped before the cast, so a total near INT_MAX stays there instead of overflowing.
    Prefs::SetInt(totalKey, static_cast<int>(std::clamp<double>(before + std::trunc(amount), INT_MIN, INT_MAX)));
    Send(name, Json::Object({{"position", position},
                             {"volume", amount},
                             {"currency", currency},
                             {"level", Level()},
                             {"total", before + amount}}));
}

}  // namespace

void LogEventByName(const std::string& name) {
    Send(name, Json::Object());
}

void LogEventTabButton(const std::string& location) {
    Send("button_tab", Json::Object({{"level", Level()}, {"location", location}}));
}

// The event, the segmentation timestamp and the start count go together: when the gate is closed,
// none of them happens.
void LogEventLevelStart(int level, const std::string& mode_play) {
    if (!IsOpen()) return;
    Send("level_start", Json::Object({{"level", level}, {"mode_play", mode_play}}));
    PlayerSegmentation::LogTimeEvent("level_start_timestamp");
    // Lowering the count to INT_MAX - 1 before adding one makes it stop at INT_MAX instead of
    // overflowing.
    ProfileHelper::SetPlayerStartLevelTimes(std::min(ProfileHelper::GetPlayerStartLevelTimes(), INT_MAX - 1) + 1);
}

void LogEventLevelHalfWin() {
    if (!IsOpen()) return;
    // The fields are read straight from the instance, so this must be called while a GameManager
    // exists.
    const auto game = GameManager::Instance();
    Send("half_level_win", Json::Object({{"level", Level()},
                                         {"level_pass_in_stage", game->levelPassInStage},
                                         {"mode_play", EnumName(game->GameMode)}}));
}

void LogEndGameWin(int level, float winRate, GameMode mode_play) {
    if (!IsOpen()) return;
    SendLevelEnd("level_win", Json::Object({{"level", std::to_string(level)},
                                            {"first_winrate", winRate},
                                            {"time_play", Counter(Statistic::Time)},
                                            {"mode_play", EnumName(mode_play)}}));
    // Reached only past the gate, so the segmentation has a win time only for wins that were
    // passed on to the service.
    PlayerSegmentation::LogTimeEvent("level_win_timestamp");
}

void LogEndGameLose(int level, GameMode mode_play) {
    if (!IsOpen()) return;
    SendLevelEnd("level_lose", LossOf(level)
                                   .Set("mode_play", EnumName(mode_play))
                                   .Set("stage_lose", GameManager::Instance()->levelPassInStage));
    PlayerSegmentation::LogTimeEvent("level_lose_timestamp");
}

// A replay records no segmentation timestamp, and its counters need no manager, so the check in
// Send is enough here.
void LogReplayWin(int level) {
    SendLevelEnd("replay_win",
                 Json::Object({{"level", std::to_string(level)}, {"time_play", Counter(Statistic::Time)}}));
}

void LogReplayLose(int level) {
    // The stage comes from GameManager's instance, which must not be read before the gate is known
    // to be open.
    if (IsOpen())
        SendLevelEnd("replay_lose", LossOf(level).Set("stage_lose", GameManager::Instance()->levelPassInStage));
}

// The level is the day counter plus one, so a counter of 0 is reported as "1". The numbers are
// sent as strings, and the two daily boosters take the place of the parameters that SendLevelEnd
// adds.
void LogEndDailyChallengeWin() {
    Send("daily_challenge_win", Json::Object({{"level", std::to_string(Counter(Statistic::DailyChallengeDay) + 1)},
                                              {"time_play", std::to_string(Counter(Statistic::Time))},
                                              {"mode_play", "daily"},
                                              {"booster_lightbulb", std::to_string(Uses(Booster::Daily_LightBulb))},
                                              {"booster_swap", std::to_string(Uses(Booster::Daily_Swap))}}));
}

void LogEventFirstWin(float firstWinRate, int level, const std::string& mode_play) {
    Send("first_winrate", Json::Object({{"first_winrate", firstWinRate}, {"level", level}, {"mode_play", mode_play}}));
}

// The currency's name is part of the preference key, so each name has its own total and a changed
// name starts a new one. Earned and spent amounts are kept under separate keys and are not set off
// against each other.
void LogEarnCurrency(float volume, const std::string& position, const std::string& currency) {
    LogCurrency("earn", "total_earn_" + currency, volume, position, currency);
}

void LogSpendCurrency(float volume, const std::string& position, const std::string& currency) {
    LogCurrency("spend", "total_spend_" + currency, volume, position, currency);
}

// Queues five callbacks on one sequence, at 0, 0.1, 0.2, 0.3 and 0.4 seconds. Each goes through
// LogEarnCurrency when it fires, so the gate is tested and the total updated then, not when the
// sequence is built.
void LogEarnBoosterDefault() {
    Tween sequence = Tweens::Sequence(Owner::Run());
    for (const Booster booster :
         {Booster::AddHole, Booster::RemovePin, Booster::BreakOff, Booster::Undo, Booster::Replay}) {
        // Captured by value, because the loop is over by the time the callbacks run.
        sequence.AppendCallback([booster] {
            LogEarnCurrency(SkillManager::GetDefaultBoosterCount(booster), "first_open", "Booster" + EnumName(booster));
        });
        sequence.AppendInterval(kStartingBoosterInterval);
    }
}

void LogEventWatchVideo(const std::string& placement) {
    if (!IsOpen()) return;
    Send("watch_video", Json::Object({{"location", placement}, {"level", Level()}}));
    // Counted for the segmentation only when the event could be sent as well.
    PlayerSegmentation::LogPlayerWatchVideo();
}

void LogShowPopupSale(const std::string& popup) {
    if (!IsOpen()) return;
    const Profile& wallet = GameManager::Instance()->Profile();
    // The popup's name is turned into a pack and the pack's number into a product id. A pack
    // without an id is reported as "unknown", so the parameter is never empty.
    const std::string productId = IapController::GetIDPack(static_cast<int>(PackOfSale(popup)));
    // The balances are strings in this event, whereas LogEventOpenShopIAP sends them as numbers.
    Send("show_popup_sale", Json::Object({{"level", std::to_string(Level())},
                                          {"token", std::to_string(wallet.GetToken())},
                                          {"semi_token", std::to_string(wallet.GetSemiToken())},
                                          {"gold", std::to_string(wallet.GetGold())},
                                          {"popup", popup},
                                          {"product_id", productId.empty() ? "unknown" : productId}}));
}

void LogEventOpenShopIAP() {
    if (!IsOpen()) return;
    const Profile& wallet = GameManager::Instance()->Profile();
    Send("open_shop_iap", PlayerStanding().Set("token", wallet.GetToken()).Set("semi_token", wallet.GetSemiToken()));
}

void LogEventFirstPurchase(const std::string& productId) {
    Send("first_purchase", Json::Object({{"product_id", productId}, {"level", Level()}}));
}

void LogEventTabButtonPurchase(const std::string& productId) {
    Send("btn_purchase_tab", Json::Object({{"product_id", productId}, {"level", Level()}}));
}

void LogEventGacha() {
    Send("shop_gacha", Json::Object({{"level", Level()}}));
}

void LogEventDailyQuestClaim(const std::string& questId, int score) {
    Send("daily_quest_claim", Json::Object({{"level", Level()}, {"score", score}, {"quest_id", questId}}));
}

void LogEventUnlockBattlePass(int milestone) {
    Send("unlock_battlepass", Json::Object({{"type", "premium"}, {"id", milestone}, {"level", Level()}}));
}

void LogEventEnqueueNotification(const std::string& title) {
    if (IsOpen()) Send("notification_enqueue", PlayerStanding().Set("notification_title", title));
}

// This check also covers the setters below that merely forward a value.
void SetUserProperty(const std::string& key, const std::string& value) {
    if (IsOpen()) Services::Analytics().SetUserProperty(key, value);
}

// Tested here as well as in SetUserProperty, because the bar theme is read from PlayerDataManager
// before that function could refuse it.
void SetLevelReach(const std::string& levelComplete) {
    if (!IsOpen()) return;
    SetUserProperty("level_reach", levelComplete);
    SetUserProperty("bar_theme", std::to_string(PlayerDataManager::Instance()->GetIdEquip(TypeEquipment::BAR_THEME)));
    // Without a game manager only the balances are left out; the other two properties have already
    // been set.
    if (const auto game = GameManager::Instance()) SetUserProperty("currency", game->Profile().GetCurrency());
}

// The gate comes first so that the average is not worked out for a value that would be dropped.
void SetAverageWinRate() {
    if (IsOpen()) SetUserProperty("average_win_rate", std::to_string(ProfileHelper::GetAverageWinRate()));
}

void SetDaysPlaying(const std::string& days) {
    SetUserProperty("days_playing", days);
}

void SetInstallVersion(const std::string& version) {
    SetUserProperty("install_version", version);
}

void SetInstallId(const std::string& installId) {
    SetUserProperty("install_id", installId);
}

void SetPlayerSegmentation(const std::string& type) {
    SetUserProperty("user_segment", type);
}

}  // namespace Analytics
