/*
 * Keeps a level's clock as two numbers, the time played and the limit, and reports their
 * difference on each update. Bonuses and purchases raise the limit, while a revive turns the
 * played time back, so the time left must always be worked out from both. When the played time
 * reaches the limit the level is lost, and the level's end adds the played time to the stage's
 * statistic.
 */
#include "board/timer/Timer.h"

#include <algorithm>

#include "core/config/CorvaneRemoteConfig.h"
#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "core/flow/LevelManager.h"
#include "core/flow/Statistic.h"
#include "core/save/PlayerDataManager.h"
#include "core/sound/SoundManager.h"
#include "engine/ui/Input.h"
#include "monetisation/ads/InterIngame.h"
#include "platform/Log.h"

namespace {

constexpr float kWarningSeconds = 3;
constexpr float kSecondsBeforeAd = 60;
constexpr int kReviveStep = 60;
constexpr int kMostReviveSteps = 3;
constexpr float kPurchasedTimeFactor = 1.5f;
// A bonus runs up in about half a second, and a little past its size.
constexpr float kBonusRate = 2;
constexpr float kBonusOvershoot = 0.5f;

bool IsCampaign() {
    return GameManager::Instance()->GameMode == GameMode::Campain;
}

// In the campaign the first level of a stage has the easy limit and the later ones share the hard
// one. The other modes have one limit for each of three levels.
int RemoteLimit(GameMode mode, int levelInStage) {
    using CorvaneRemoteConfig::GetPositiveIntConfig;
    if (mode == GameMode::Campain)
        return levelInStage == 0 ? GetPositiveIntConfig("config_level_time_easy", 120)
                                 : GetPositiveIntConfig("config_level_time_hard", 180);
    if (levelInStage == 1) return GetPositiveIntConfig("config_level_challenge_time_2", 120);
    // The third level shares the first one's key, but not its default.
    return GetPositiveIntConfig("config_level_challenge_time_1", levelInStage == 0 ? 100 : 180);
}

// The amount may be negative, which the revive relies on.
void AddToTimePlayed(int seconds) {
    Statistic::SetField(Statistic::Time, Statistic::GetField(Statistic::Time) + seconds, Statistic::Mode::InStage);
}

}  // namespace

int Timer::ReviveSeconds() {
    const int launches = IsCampaign() ? PlayerDataManager::Instance()->GetPlayTimes() : 0;
    // No earlier launch grants 60 s, one grants 120 s, and two or more grant 180 s. Outside the
    // campaign the grant is 60 s.
    return kReviveStep * (std::clamp(launches, 0, kMostReviveSteps - 1) + 1);
}

void Timer::Start() {
    Log::Info("timer start");
    currentTime = 0;
    EventBroker& broker = *EventBroker::Instance();
    broker.OnUpdateIngameState.Add(this, &Timer::UpdateTime);
    broker.OnReviveLevel.Add(this, &Timer::LevelReviveHandler);
    broker.OnRewardIAP.Add(this, &Timer::OnRewardIAP);
    broker.OnSetTimeBonus.Add(this, &Timer::InitTimeBonus);
    GameManager::Instance()->OnLevelEnd.Add(this, &Timer::SetElapseTime);
    // Has to come before the first report, which sends out the limit.
    InitDuration();
    broker.EmitUpdateLevelTimeLeft(m_duration);
}

void Timer::InitDuration() {
    const GameManager& game = *GameManager::Instance();
    if (!CorvaneRemoteConfig::GetBoolConfig("config_level_time", true)) {
        m_duration = duration;
    } else if (game.GameMode != GameMode::Daily) {
        m_duration = RemoteLimit(game.GameMode, game.levelPassInStage);
    }
    PlayerDataManager& data = *PlayerDataManager::Instance();
    // Amount is a percentage of the limit chosen above: 25 turns 120 s into 150 s.
    if (data.IsTimeBonus()) m_duration += m_duration * data.GetTimeBonusData().Amount / 100;
}

void Timer::UpdateTime() {
    // While a bonus runs up the played time stands still, so the player sees the time left climb.
    // The last step is added whole: a bonus of 30 s grows by 1 s a frame at 60 frames a second,
    // and ends at 31 s, the first step past 30.5.
    if (isStreakBonus) {
        const float added = kBonusRate * Time::Delta() * bonusDuration;
        m_duration += added;
        bonusCount += added;
        isStreakBonus = bonusCount < bonusDuration + kBonusOvershoot;
    } else {
        currentTime += Time::Delta();
        // The exchange is reached only inside the last three seconds, so the flag is set there and
        // the sound plays once until a revive clears it.
        if (currentTime >= m_duration - kWarningSeconds && !std::exchange(last3, true))
            SoundManager::Instance()->PlaySoundFewTimeLeft();
        if (currentTime >= m_duration) LevelManager::Instance()->EndGame(LevelResult::Lose);
    }
    EventBroker::Instance()->EmitUpdateLevelTimeLeft(m_duration - currentTime);
}

void Timer::LevelReviveHandler() {
    // With a limit of 180 s and a grant of 60 s the clock goes back to 120 s, which leaves exactly
    // the grant.
    currentTime = m_duration - ReviveSeconds();
    // The level's end will add currentTime again, of which only what passes from here on is new.
    AddToTimePlayed(-static_cast<int>(currentTime));
    // The grant lifts the time left above three seconds again, so the warning must be able to
    // sound a second time.
    last3 = false;
    EventBroker::Instance()->EmitUpdateLevelTimeLeft(m_duration);
}

void Timer::SetElapseTime(LevelResult) {
    Log::Info("Set elapse time");
    // A level lost at 180 s adds 180. A revive of 60 s then takes off 120, and a win at 150 s adds
    // 150, which makes 210: the 180 s before the revive and the 30 s after it.
    AddToTimePlayed(RoundToInt(currentTime));
}

void Timer::OnRewardIAP(TypeGift type) {
    // Half of the whole limit is added, not half of what is left: 120 s becomes 180 s, and all of
    // the 60 s go to the time left.
    if (type == TypeGift::TIME_BONUS) m_duration *= kPurchasedTimeFactor;
}

void Timer::InitTimeBonus() {
    Log::Info("init time bonus");
    bonusDuration = Statistic::GetField(Statistic::time_bonus_second);
    isStreakBonus = bonusDuration > 0 && IsCampaign();
    // Each bonus is counted from zero, or an earlier one would cut it short.
    bonusCount = 0;
}

void Timer::ShowAdsIngame() {
    if (showAds || currentTime <= kSecondsBeforeAd || GameManager::Instance()->levelPassInStage == 0 ||
        !CorvaneRemoteConfig::GetBoolConfig("config_inter_ingame", true))
        return;
    // The checks above leave the flag alone, so the method can be called again and again until
    // they pass. From here on the one chance is spent, even if a held pointer keeps the ad back.
    showAds = true;
    if (!Input::PointerHeld()) InterIngame::Instance()->ShowInter("int_ingame");
}
