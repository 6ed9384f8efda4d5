/*
 * Runs the level's clock, which counts up from zero and loses the level on reaching m_duration.
 * Start picks the limit and hooks into the game's events: the in-game update advances the clock, a
 * revive winds it back, a time bonus stretches the limit, and a win adds the time to the
 * statistics.
 */
#include "liveops/events/sort_board/DCHexSortTimer.h"

#include "core/config/CorvaneRemoteConfig.h"
#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "core/flow/LevelManager.h"
#include "core/flow/Statistic.h"
#include "core/save/PlayerDataManager.h"
#include "core/sound/SoundManager.h"

namespace {
constexpr float kWarningSeconds = 3;
constexpr float kReviveSeconds = 60;
constexpr float kTimeBonusFactor = 1.1f;
}  // namespace

void DCHexSortTimer::Start() {
    EventBroker& broker = *EventBroker::Instance();
    broker.OnUpdateIngameState.Add(this, &DCHexSortTimer::UpdateTime);
    broker.OnReviveLevel.Add(this, &DCHexSortTimer::LevelReviveHandler);
    broker.OnRewardIAP.Add(this, &DCHexSortTimer::OnRewardIAP);
    GameManager::Instance()->OnLevelEnd.Add(this, &DCHexSortTimer::SetElapseTime);

    const bool isRemote = CorvaneRemoteConfig::GetBoolConfig("config_level_time", true);
    m_duration = isRemote ? CorvaneRemoteConfig::GetPositiveIntConfig("config_challenge_time", 240) : duration;
    if (PlayerDataManager::Instance()->IsTimeBonus()) m_duration *= kTimeBonusFactor;
    ReportTimeLeft();
}

void DCHexSortTimer::UpdateTime() {
    currentTime += Time::Delta();
    // The exchange runs only inside the last three seconds, so the first such update plays the
    // sound and sets last3, and later ones stay silent until a revive clears it.
    if (currentTime >= m_duration - kWarningSeconds && !std::exchange(last3, true))
        SoundManager::Instance()->PlaySoundFewTimeLeft();
    if (currentTime >= m_duration) LevelManager::Instance()->EndGame(LevelResult::Lose);
    ReportTimeLeft();
}

void DCHexSortTimer::LevelReviveHandler() {
    // Leaves 60 seconds whatever the limit: with 240 the clock goes back to 180.
    currentTime = m_duration - kReviveSeconds;
    last3 = false;
}

void DCHexSortTimer::OnRewardIAP(TypeGift type) {
    // Scales the whole limit, not the time left: at 100 of 240 seconds, 140 left become 164.
    if (type == TypeGift::TIME_BONUS) m_duration *= kTimeBonusFactor;
}

void DCHexSortTimer::SetElapseTime(LevelResult result) {
    if (result != LevelResult::Win) return;
    Statistic::SetField(Statistic::Time, Statistic::GetField(Statistic::Time) + RoundToInt(currentTime),
                        Statistic::Mode::InStage);
}

void DCHexSortTimer::ReportTimeLeft() const {
    EventBroker::Instance()->EmitUpdateLevelTimeLeft(m_duration - currentTime);
}
