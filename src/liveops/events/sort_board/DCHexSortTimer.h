// The sort board's time limit.
#pragma once

#include "core/flow/GameState.h"
#include "engine/scene/Component.h"
#include "progress/rewards/TypeGift.h"

class DCHexSortTimer : public Component {
public:
    // `duration` is the limit while the remote limits are switched off.
    explicit DCHexSortTimer(float duration) : duration(duration) {}

private:
    void Start() override;

    void UpdateTime();
    void LevelReviveHandler();
    void OnRewardIAP(TypeGift type);
    void SetElapseTime(LevelResult result);
    void ReportTimeLeft() const;

    float duration;
    float m_duration = 0;
    float currentTime = 0;
    bool last3 = false;
};
