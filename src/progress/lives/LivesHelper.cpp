/*
 * Keeps the player's lives as one stored record: a count, the timestamp that charging runs from,
 * and the ends of the immortal and premium periods. No timer adds lives; Lives() works out from
 * the time gone by how many are due and stores them. Changes to the record go through
 * SetLivesData, which writes it whole, plans the notification and emits the event. A copy must
 * therefore be read after any call that may write, or it would undo that write.
 */
#include "progress/lives/LivesHelper.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/config/CorvaneRemoteConfig.h"
#include "core/events/EventBroker.h"
#include "core/flow/StageData.h"
#include "core/save/GrantedPeriod.h"
#include "monetisation/notifications/NotificationHelper.h"
#include "platform/Elapsed.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace Nimbrel::Lives {
namespace {

constexpr char kDataKey[] = "lives_data";
// False while a life is owed. ChargePendingLife settles it and sets this back to true.
constexpr char kReliableKey[] = "lives_reliable";
constexpr char kTunablesKey[] = "live_dictionary";
constexpr int kFirstLives = 10;
// Bounds both the cap and the premium bonus, so their sum stays far below the range of int.
constexpr int kMostLives = 9999;

// A value that is no whole number in its range keeps the default, and the others still apply: one bad remote
// value must not switch lives off.
void Tunable(JsonFields& f, std::string_view name, int& field, int least, int most) {
    // Read into a copy, so the field changes only once the range check has passed. A remote
    // max_lives of 0 is refused and the default 10 stays.
    int value = field;
    try {
        f(name, value);
        f.Check(value >= least && value <= most, name, "is out of range");
        field = value;
    } catch (const JsonError& error) {
        Log::Warning("ignored {}", error.what());
    }
}

struct Tunables {
    int levelActive = 100000;
    int maxLives = 10;
    int premiumBonus = 5;
    int chargeMinutes = 30;
    int refillGold = 500;

    void Fields(JsonFields& f) {
        Tunable(f, "level_active_live", levelActive, INT_MIN, INT_MAX);
        Tunable(f, "max_lives", maxLives, 1, kMostLives);
        Tunable(f, "bonus_lives_premium", premiumBonus, 0, kMostLives);
        // At least 1, because Lives() divides by it.
        Tunable(f, "time_charge_live", chargeMinutes, 1, INT_MAX);
        Tunable(f, "refill_gold", refillGold, 0, INT_MAX);
    }
};

Tunables CurrentTunables() {
    return CorvaneRemoteConfig::GetJsonConfig<Tunables>(kTunablesKey).value_or(Tunables{});
}

struct StoredLives {
    int lives = 0;
    std::string timestamp, endImmortal, endPremium;

    void Fields(JsonFields& f) {
        f("Lives", lives);
        f("Timestamp", timestamp);
        f("TimeEndImmortal", endImmortal);
        f("TimeEndPremium", endPremium);
    }
};

// Takes the record as an argument because GetLivesData() calls this too, and reading the record
// here would recurse.
int MaxLivesOf(const LivesData& data) {
    const Tunables tunables = CurrentTunables();
    return tunables.maxLives + (data.TimeEndPremium > DateTime::UtcNow() ? tunables.premiumBonus : 0);
}

TimeSpan Charging(double lives) {
    // At 30 minutes a life, 2 lives take 60 minutes.
    return TimeSpan::FromMinutes(LivesHelper::timeChargeHeart() * lives);
}

// What is left of charging that many lives from the timestamp. A clock behind it counts no time.
TimeSpan LeftToCharge(const LivesData& data, double lives) {
    return Elapsed::LeftOf(data.Timestamp, Charging(lives), DateTime::UtcNow());
}

}  // namespace

// Local time with its offset still names one instant, so a change of time zone between runs does
// not move the periods.
std::string LivesData::ToString() const {
    return Json::From(StoredLives{Lives, Timestamp.ToLocalIsoWithOffset(), TimeEndImmortal.ToLocalIsoWithOffset(),
                                  TimeEndPremium.ToLocalIsoWithOffset()})
        .Dump();
}

namespace LivesHelper {

bool IsUseLive() {
    return StageData::DisplayStage() >= CurrentTunables().levelActive;
}
int MAX_LIVES() {
    return MaxLivesOf(GetLivesData());
}
int REFILL_GOLD() {
    return CurrentTunables().refillGold;
}
float timeChargeHeart() {
    return static_cast<float>(CurrentTunables().chargeMinutes);
}

int Lives() {
    LivesData data = GetLivesData();
    // Counts whole periods only. With 3 lives stored, 30 minutes a life and 75 minutes gone, 2 are
    // due: the count becomes 5 and the timestamp moves on by 60 minutes, which leaves 15 towards
    // the next life.
    const double charged =
        std::trunc(Elapsed::Since(data.Timestamp, DateTime::UtcNow()).TotalMinutes() / timeChargeHeart());
    // Clamped as a double before the cast, since a very long absence could exceed an int.
    const int lives = static_cast<int>(std::clamp<double>(data.Lives + charged, 0, MaxLivesOf(data)));
    // Written only when lives were gained, so an ordinary read emits no event. When the cap has
    // dropped below the stored count, only the returned number is trimmed.
    if (lives > data.Lives) {
        data.Timestamp = data.Timestamp + Charging(charged);
        data.Lives = lives;
        SetLivesData(data);
    }
    return lives;
}

// Below the cap the timestamp stays, so going from 4 to 3 of 10 keeps the minutes already charged
// towards the next life.
void SetLives(int lives) {
    Log::Info("value set Lives {0}", lives);
    LivesData data = GetLivesData();
    const int most = MaxLivesOf(data);
    // Nothing charges while lives are full, so the first one lost starts a whole period.
    if (lives >= most || data.Lives >= most) data.Timestamp = DateTime::UtcNow();
    data.Lives = std::clamp(lives, 0, most);
    SetLivesData(data);
}

TimeSpan GetTimeToNextLives() {
    return LeftToCharge(GetLivesData(), 1);
}

TimeSpan GetTimeToFullLives() {
    const LivesData data = GetLivesData();
    // Measures all missing lives from the one timestamp: 7 of 10 at 30 minutes a life is 90
    // minutes, less the time already gone.
    const TimeSpan left = LeftToCharge(data, MaxLivesOf(data) - data.Lives);
    Log::Info("LIVE: full after {0}:{1}:{2}", left.Hours(), left.Minutes(), left.Seconds());
    return left;
}

bool IsOutOfLives() {
    // IsUseLive() comes first, so Lives(), which may write the record, is not called where lives
    // are not in use.
    return IsUseLive() && Lives() <= 0 && !IsImmortal();
}

bool IsImmortal() {
    return TimeEndImmortal() > DateTime::UtcNow();
}
DateTime TimeEndImmortal() {
    return GetLivesData().TimeEndImmortal;
}

TimeSpan GetTimeLeftImmortal() {
    return GrantedPeriod::Left(GrantedPeriod::kImmortal, TimeEndImmortal());
}

void SetTimeEndImmortal(DateTime end) {
    Log::Info("Lives: value set immortal {0}", end.ToString());
    // Gives a life at zero, so the player still has one when the period ends. It comes before the
    // record is read below, because SetLives writes it.
    if (Lives() <= 0) SetLives(1);
    LivesData data = GetLivesData();
    data.TimeEndImmortal = end;
    SetLivesData(data);
}

bool IsPremium() {
    return TimeEndPremium() > DateTime::UtcNow();
}
DateTime TimeEndPremium() {
    return GetLivesData().TimeEndPremium;
}

void SetTimeEndPremium(DateTime end) {
    Log::Info("Lives: value set premium {0} {1}", end.ToString(), IsPremium());
    Lives();  // Banks what has charged, before the timestamp moves.
    LivesData data = GetLivesData();
    // A new premium period starts charging afresh, while extending a running one keeps the
    // progress. IsPremium() reads the stored record, so it has to be asked before the new end is
    // saved.
    if (!IsPremium()) data.Timestamp = DateTime::UtcNow();
    data.TimeEndPremium = end;
    SetLivesData(data);
}

bool IsReliable() {
    return Prefs::GetBool(kReliableKey, true);
}
void SetIsReliable(bool isReliable) {
    Prefs::SetBool(kReliableKey, isReliable);
}

void ChargePendingLife() {
    // Where lives are not in use the flag stays false, so the debt waits.
    if (IsReliable() || !IsUseLive()) return;
    // Immortality waives the life, and the debt counts as settled all the same. At zero lives
    // SetLives clamps, so the count does not go negative.
    if (!IsImmortal()) SetLives(Lives() - 1);
    SetIsReliable(true);
}

LivesData GetLivesData() {
    const DateTime now = DateTime::UtcNow();
    // An end that lies a day back reads as a period that is over, which serves both new players
    // and ends that cannot be parsed.
    const DateTime yesterday = now.AddDays(-1);
    const auto stored = Prefs::GetRecord<StoredLives>(kDataKey);
    if (!stored) {
        const LivesData first{kFirstLives, now, yesterday, yesterday};
        SetLivesData(first);
        return first;
    }
    const auto timestamp = DateTime::ParseInstant(stored->timestamp);
    LivesData data{stored->lives, timestamp.value_or(now),
                   DateTime::ParseInstant(stored->endImmortal).value_or(yesterday),
                   DateTime::ParseInstant(stored->endPremium).value_or(yesterday)};
    // A negative count is read as full lives.
    if (data.Lives < 0) data.Lives = MaxLivesOf(data);
    // A timestamp that read as "now" every time would never let a life charge.
    if (!timestamp) SetLivesData(data);
    return data;
}

void SetLivesData(const LivesData& data) {
    // Stored before anything else, because GetTimeToFullLives() below reads the record back. On
    // the very first write, with a cap above the first 10 lives, a record still absent would send
    // GetLivesData() round without end.
    Prefs::SetString(kDataKey, data.ToString());
    if (IsUseLive() && data.Lives < MaxLivesOf(data))
        NotificationHelper::SendNotificationMessage(Message::FULL_HEART, DateTime::Now() + GetTimeToFullLives());
    // Comes last, so that listeners who read the lives find the new record.
    if (const auto broker = EventBroker::Instance()) broker->EmitDynamicEvent(EventLivesChanged);
}

}  // namespace LivesHelper
}  // namespace Nimbrel::Lives
