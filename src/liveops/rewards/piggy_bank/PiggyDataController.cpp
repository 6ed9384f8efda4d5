/*
 * Keeps the pig's level and its tokens in Prefs and pairs them with a table of three tunings, from
 * which data() picks by level. Tokens enter through AddBankValue, which caps them and, above the
 * first level, stamps the moment the bank became full. Update measures from that stamp and sends
 * the pig back to level 1 once the limit is up. Level and value are static and read from Prefs on
 * each call, while the tuning needs the instance with its table loaded.
 */
#include "liveops/rewards/piggy_bank/PiggyDataController.h"

#include "core/config/CorvaneRemoteConfig.h"
#include "core/events/EventBroker.h"
#include "core/flow/StageData.h"
#include "platform/Elapsed.h"
#include "platform/Prefs.h"

namespace Nimbrel::Reward::PiggyBank {
namespace {

constexpr char DataCoinPiggy[] = "Data_Coin_Piggy";
constexpr char kFullSince[] = "PiggyFullTimeStamp";
constexpr int kFramesBetweenChecks = 30;

TimeSpan TimeSinceFull() {
    // Read once, so that with no stamp saved both ends are the same moment and the bank isn't
    // overdue.
    const DateTime now = DateTime::Now();
    return Elapsed::Since(Prefs::GetDate(kFullSince, now), now);
}

}  // namespace

void D_PiggyBank::Fields(JsonFields& f) {
    f("coinVideoReward", coinVideoReward);
    f.Required("bankCapacity", bankCapacity);
    // Share divides by it.
    f.Check(bankCapacity > 0, "bankCapacity", "must be positive");
    f.Required("bankMiddleCheckpoint", bankMiddleCheckpoint);
    // IsBreakable takes the first mark without asking whether there is one.
    f.Check(!bankMiddleCheckpoint.empty(), "bankMiddleCheckpoint", "needs the value at which the bank can be broken");
    f("percentToChangeVisual", percentToChangeVisual);
    f("tweenFillTime", tweenFillTime);
}

int PiggyDataController::MIN_LEVEL() {
    return CorvaneRemoteConfig::GetIntConfig("min_level_piggy_bank", 20);
}
int PiggyDataController::MAX_PIG_LEVEL() {
    return CorvaneRemoteConfig::GetIntConfig("max_pig_level", 3);
}
int PiggyDataController::PIG_RESET_LEVEL_TIME() {
    return CorvaneRemoteConfig::GetIntConfig("pig_reset_level_time", 3);
}
bool PiggyDataController::IsAvailable() {
    return StageData::DisplayStage() >= MIN_LEVEL();
}

int PiggyDataController::GetPigLevel() {
    // The upper bound leaves room for the + 1 in IncreasePigLevel and CheckOldData.
    return std::clamp(Prefs::GetInt("PigLevel", 1), 1, INT32_MAX - 1);
}
void PiggyDataController::SetPigLevel(int level) {
    Prefs::SetInt("PigLevel", level);
}
void PiggyDataController::IncreasePigLevel() {
    SetPigLevel(std::min(GetPigLevel() + 1, MAX_PIG_LEVEL()));
}

float PiggyDataController::GetCurrentBankValue() {
    return std::max(0.0f, Prefs::GetFloat(DataCoinPiggy));
}
void PiggyDataController::SetCurrentBankValue(float amount) {
    Prefs::SetFloat(DataCoinPiggy, amount);
}

void PiggyDataController::Build() {
    Json::LoadAsset("tables/piggy_bank.json").ReadInto(datas);
}

void PiggyDataController::OnCreate() {
    ClaimInstance();
}

void PiggyDataController::Start() {
    CheckOldData();
}

// Saves from before a level was put in after the first keep their pig.
void PiggyDataController::CheckOldData() {
    constexpr char kMigrated[] = "piggy_bank_new_version_56";
    if (Prefs::GetBool(kMigrated)) return;
    // An old 2 becomes 3, and an old 3 becomes 4, which data() reads as the last entry. Level 1
    // comes before the added pig and stays.
    if (GetPigLevel() > 1) SetPigLevel(GetPigLevel() + 1);
    Prefs::SetBool(kMigrated, true);
}

const D_PiggyBank& PiggyDataController::data() const {
    return datas[std::min<size_t>(GetPigLevel(), datas.size()) - 1];
}

bool PiggyDataController::IsFull() const {
    return GetCurrentBankValue() >= data().bankCapacity;
}

bool PiggyDataController::IsBreakable() const {
    return GetCurrentBankValue() >= data().bankMiddleCheckpoint.front();
}

bool PiggyDataController::IsExpiring() const {
    return IsFull() && GetPigLevel() > 1;
}

float PiggyDataController::Share(float value) const {
    return Clamp01(value / data().bankCapacity);
}

// A full bank returns at once, so later wins and videos can't move the stamp and put off the
// expiry. With 900 in a bank of 1000, a reward of 400 leaves 1000.
void PiggyDataController::AddBankValue(float amount) {
    if (IsFull()) return;
    SetCurrentBankValue(std::min(GetCurrentBankValue() + amount, data().bankCapacity));
    if (!IsExpiring()) return;
    Prefs::SetDate(kFullSince, DateTime::Now());
    // Update refreshes this only on some frames; until then the countdown would run from an older
    // figure.
    timeSecondLeft = 0;
}

// The old value is kept first, as the filling is shown from it. With a minimum level of 20,
// winning level 20 moves the stage to 21 and pays; winning level 19 moves it to 20 and doesn't.
void PiggyDataController::CountWin() {
    valueBeforeWin_ = GetCurrentBankValue();
    // The display stage is already that of the next level.
    if (StageData::DisplayStage() > MIN_LEVEL()) AddBankValue(kCoinsOfAWin);
}

void PiggyDataController::Update() {
    if (Time::FrameCount() % kFramesBetweenChecks != 0 || !IsExpiring()) return;
    const TimeSpan fullFor = TimeSinceFull();
    timeSecondLeft = fullFor.WholeSeconds();
    if (fullFor.TotalDays() >= PIG_RESET_LEVEL_TIME()) ResetPiggyLevel();
}

void PiggyDataController::CheckTimeStamp() {
    if (IsExpiring() && TimeSinceFull().TotalDays() >= 1) ResetPiggyLevel();
}

void PiggyDataController::ResetPiggyLevel() {
    Prefs::DeleteKey(kFullSince);
    SetCurrentBankValue(0);
    SetPigLevel(1);
    // Sent last, so that listeners such as the bank's screen read the emptied first pig.
    EventBroker::Instance()->EmitPlayerSaveToken();
}

}  // namespace Nimbrel::Reward::PiggyBank
