/*
 * Two ways for an effect to end itself: a countdown restarted by each activation, or the moment
 * its particles stop.
 */
#include "core/behaviours/Despawners.h"

#include <utility>

#include "core/scene/SimplePool.h"
#include "engine/render/ParticleSystem.h"

void AutoDestructor::OnEnable() {
    countdown_ = Tweens::DelayedCall(this, timeDestroy, [this] { AutoDestroy(); }).Unscaled(false);
}

void AutoDestructor::OnDisable() {
    // Without this, a node disabled early could still be taken away by its old countdown.
    countdown_.Kill();
}

void AutoDestructor::AutoDestroy() {
    switch (isPutToPool ? TypeDestroy::PutToPool : typeDestroy) {
        case TypeDestroy::PutToPool: return SimplePool::Despawn(GetNode());
        case TypeDestroy::Disable: return SetActive(false);
        case TypeDestroy::Destroy: return GetNode().Destroy();
    }
}

void DespawnFx::LateUpdate() {
    const auto* particles = GetNode().Get<ParticleSystem>();
    const bool isPlaying = particles && particles->IsPlaying();
    // Only the change from playing to stopped despawns, so a system that has not started yet is
    // left alone.
    if (std::exchange(wasPlaying_, isPlaying) && !isPlaying) SimplePool::Despawn(GetNode());
}
