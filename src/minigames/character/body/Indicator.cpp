/*
 * Plays a pop-up animation on a child sign and hides itself again in one of two ways. Plain
 * activation starts a clock that Update compares with the duration. ShowFor clears that clock and
 * leaves the hiding to a routine that repeats the animation.
 */
#include "minigames/character/body/Indicator.h"

#include "core/flow/GameManager.h"
#include "core/scene/CameraController.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace {
constexpr char kAppear[] = "appear";
constexpr float kAppearSeconds = 1.167f;
constexpr int kRepeats = 3;
}  // namespace

void Indicator::Build() {
    Node& sign = GetNode().AddChild("Sign");
    // A picture is seen from behind its node, and this node looks at the camera.
    sign.SetLocalEuler({0, 180, 0});
    sign.Add<SpriteRenderer>(sign_, Vec2(1));
    animation = GetNode().Add<Animator>();
    animation->Add(kAppear, kAppearSeconds)
        .Scale(sign, {{0, 0.1f}, {0.35f, 1, Ease::OutBack}})
        .Move(sign, {{0, {0, -0.4f}}, {0.25f, {0, 0.2f}, Ease::OutQuad}, {0.7f, {0, 0}, Ease::OutBounce}});
}

void Indicator::OnEnable() {
    RunAnimation();
    timeStart = Time::Now();
}

void Indicator::Start() {
    mainCamera = GameManager::Instance()->mainCamera->camera;
}

void Indicator::Update() {
    GetNode().LookAt(mainCamera->GetNode().Position());
    if (timeStart && Time::Now() - *timeStart >= duration) SetActive(false);
}

void Indicator::RunAnimation() {
    StopAllRoutines();
    animation->speed = 1;
    animation->Play(kAppear, false);
}

void Indicator::ShowFor(float) {
    // Going through inactive makes OnEnable run again, so a sign that is already showing starts
    // over.
    if (IsActiveAndEnabled()) SetActive(false);
    SetActive(true);
    // This has to follow the activation, because OnEnable sets the clock. Left set, it would hide
    // the sign after 2 seconds by default, before the repeats are over. The routine also has to
    // start after it, since RunAnimation stops all routines.
    timeStart.reset();
    StartRoutine(Repeat());
}

Routine Indicator::Repeat() {
    // The first wait covers the play that OnEnable began. Three waits of 1.167 seconds make about
    // 3.5 seconds.
    for (int i = 0; i < kRepeats; ++i) {
        co_await Seconds(kAppearSeconds);
        animation->Play(kAppear, false);
    }
    SetActive(false);
}
