/*
 * Plays a spray, then shows a stain on the ground, and gives the node back to its pool.
 * SplashBlood starts Splash, which runs FadeDecal beside it and ends in Despawn; isPlaying_ is set
 * for that time. If an ancestor is switched off midway, OnDisable passes the rest to a routine on
 * the game manager.
 */
#include "minigames/character/body/BloodController.h"

#include "core/flow/GameManager.h"
#include "core/scene/SimplePool.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace {
constexpr float kSplashSeconds = 0.4f;
// The spray is shown from this far into its effect, already open.
constexpr float kSprayStartSeconds = 0.4f;
// Matches fade-in, hold and fade-out together, 0.3 + 0.3 + 0.4; Despawn would cut a longer fade
// short.
constexpr float kStainSeconds = 1;
constexpr float kFadeInSeconds = 0.3f;
constexpr float kHoldSeconds = 0.3f;
constexpr float kFadeOutSeconds = 0.4f;
constexpr float kFadeOutRate = 2;
constexpr float kGroundReach = 6;
}  // namespace

void BloodController::SplashBlood() {
    if (ActiveInHierarchy()) StartRoutine(Splash());
}

Routine BloodController::Splash() {
    isPlaying_ = true;
    bloodSplashFX->PlayFrom(kSprayStartSeconds);
    co_await Seconds(kSplashSeconds);
    const Vec3 position = GetNode().Position();
    decal->SetActive(true);
    // With no navigation mesh within reach, the stain appears at the effect's own position.
    decal->SetPosition(NavMesh::SamplePosition(position, kGroundReach).value_or(position));
    decal->SetEulerAngles({90, 0, 0});
    decal->SetLocalScale(Size);
    StartRoutine(FadeDecal());
    co_await Seconds(kStainSeconds);
    Despawn();
}

Routine BloodController::FadeDecal() {
    SetDecalAlpha(0);
    for (float time = 0; time < kFadeInSeconds;) {
        co_await NextFrame();
        time += Time::Delta();
        SetDecalAlpha(time / kFadeInSeconds);
    }
    co_await Seconds(kHoldSeconds);
    for (float time = 0; time < kFadeOutSeconds;) {
        co_await NextFrame();
        time += Time::Delta();
        SetDecalAlpha(1 - kFadeOutRate * time);
    }
}

void BloodController::SetDecalAlpha(float alpha) {
    for (const Ref<SpriteRenderer>& image : images) image->colour = Color::White().WithAlpha(Clamp01(alpha));
}

void BloodController::Despawn() {
    decal->SetActive(false);
    // A pooled node is used again, so a size set for this splash must not pass to the next.
    Size = 1;
    // Cleared before the node goes to the pool, so that an OnDisable caused by it starts no
    // resume.
    isPlaying_ = false;
    SimplePool::Despawn(GetNode());
}

// An ancestor was switched off, which ends this component's own routines.
void BloodController::OnDisable() {
    if (isPlaying_ && ActiveSelf() && GameManager::Instance())
        GameManager::Instance()->StartRoutine(ResumeOrDespawn(this));
}

Routine BloodController::ResumeOrDespawn(Ref<BloodController> effect) {
    co_await NextFrame();
    // The effect may have been destroyed during the wait.
    if (!effect) co_return;
    if (effect->ActiveInHierarchy()) {
        // Starts again from the spray, with Size kept, rather than going on from where it stopped.
        effect->SplashBlood();
    } else {
        effect->Despawn();
    }
}
