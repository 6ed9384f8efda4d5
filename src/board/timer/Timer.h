// A level's time limit: counts while the level is played, loses it when the time is up, and takes bonuses.
#pragma once

#include "core/flow/GameState.h"
#include "engine/scene/Component.h"
#include "progress/rewards/TypeGift.h"

class Timer : public Component {
public:
    // `duration` is the limit while the remote limits are switched off.
    explicit Timer(float duration) : duration(duration) {}

    // The time that a revive grants.
    static int ReviveSeconds();
    // Asks for an interstitial once, after a minute of one of a stage's later levels. No level uses it as shipped.
    void ShowAdsIngame();

private:
    void Start() override;

    void InitDuration();
    void UpdateTime();
    void LevelReviveHandler();
    void SetElapseTime(LevelResult result);
    void OnRewardIAP(TypeGift type);
    void InitTimeBonus();

    float duration;
    float m_duration = 0;
    float currentTime = 30;
    bool last3 = false;
    bool isStreakBonus = false;
    int bonusDuration = 0;
    float bonusCount = 0;
    bool showAds = false;
};
