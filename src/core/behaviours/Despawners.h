// Components by which an effect takes itself away.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

// After a time, counted from each activation.
class AutoDestructor : public Component {
public:
    enum class TypeDestroy { Disable, PutToPool, Destroy };

    float timeDestroy = 1.5f;
    // Overrules typeDestroy.
    bool isPutToPool = true;
    TypeDestroy typeDestroy = TypeDestroy::Disable;

private:
    void OnEnable() override;
    void OnDisable() override;
    void AutoDestroy();

    Tween countdown_;
};

// Back to the pool when the node's particle system has played out.
class DespawnFx : public Component {
private:
    void LateUpdate() override;

    bool wasPlaying_ = false;
};
using AutoDestructorFX = DespawnFx;
