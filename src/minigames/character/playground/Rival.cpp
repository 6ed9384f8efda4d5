/*
 * Builds a computer's figure and steers it over the nav mesh. The figure's role event calls Act,
 * which chooses each time between hunting the hero and strolling, and keeps that choice in
 * isHunting_. Update leaves movement alone and refreshes the skin, health bar, run animation and
 * drawn field of view. Death starts a routine that revives the figure later, and Restart cancels
 * that routine before it puts the figure back. A guard alone gets a sight_, and without one a
 * figure can never notice the hero.
 */
#include "minigames/character/playground/Rival.h"

#include "core/events/EventBroker.h"
#include "core/sound/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics3d/Collider.h"
#include "minigames/character/Health.h"
#include "minigames/character/LevelDifficulty.h"
#include "minigames/character/PlayerWithHealth.h"
#include "minigames/character/RoleData.h"
#include "minigames/character/body/CooldownSprite.h"
#include "minigames/character/body/Indicator.h"
#include "minigames/character/body/SkinChanger.h"
#include "minigames/character/playground/Figures.h"
#include "minigames/character/playground/Garden.h"
#include "minigames/character/playground/Hero.h"

using CharacterAnimatorHashedKey::ToAnimatorHashedKey;

namespace playground {
namespace {

constexpr LevelDifficulty kDifficulty{.aiSpeed = {.value = 2, .increasingValue = 0.1f, .maxValue = 3.5f}};
constexpr float kHuntingHaste = 1.5f;
constexpr float kStrikingDistance = 1.7f;
constexpr float kHeroHalfWidth = 0.5f;
constexpr float kDownSeconds = 5;
// After a Restart, Stroll picks no destination until this time has passed.
constexpr float kFirstRestSeconds = 4;

// Build gives the one object to both the figure and its sight. Hunt reads the damage through the
// sight and the cool-down through the figure, so the two must not drift apart.
std::shared_ptr<const ConeFOVData> GuardData() {
    const auto data = std::make_shared<ConeFOVData>(70, 4, 30);
    data->hearingRadius = 2.5f;
    data->damage = 5;
    data->coolDownInterval = 1;
    return data;
}

}  // namespace

Rival::Rival(RivalPlan plan, Hero& hero) : plan_(plan), hero_(hero) {}

void Rival::Build() {
    figure_ = GetNode().Add<Character>();
    BuildFigure(*figure_, plan_.role, Color::Hex(0xff2a55, 0.55f));
    figure_->prefabIndex = 1;
    figure_->skinChanger->skin = plan_.skin;
    figure_->skinChanger->SetRenderersLayer(SkinChanger::enemyLayer);
    figure_->OnDoRole.Add(this, &Rival::Act);

    healthBar_ = figure_->scaleObject->AddChild("Health").Add<CooldownSprite>(kit::Green);
    healthBar_->GetNode().SetLocalPosition({0, 2.7f, 0});
    alert_ = figure_->scaleObject->AddChild("Alert", false).Add<Indicator>("character/alert");
    alert_->GetNode().SetLocalPosition({0, 3.4f, 0});
    // For all others sight_ stays empty, which Update and NoticesHero test for.
    if (!plan_.isGuard) return;
    const auto data = GuardData();
    figure_->dataRole = data;
    sight_.emplace(*figure_, *figure_->fovMeshFilter).SetParameter(data);
}

void Rival::Start() {
    figure_->SetIsPlayer(false);
    figure_->roleSpeed = kDifficulty.aiSpeed.GetValue();
    EventBroker::Instance()->OnHideEnemy.Add(this, &Rival::Camouflage);
    Character::OnDie().Add(this, [this](Character& victim, Character*) {
        // The event is shared by all characters, so the deaths of others are filtered out here.
        if (figure_.Get() != &victim) return;
        if (figure_->IsFreeze) figure_->skinChanger->GetUnfreezeFX();
        // SetFrozen stops the animator by setting its speed to 0. Without this line a figure that
        // dies frozen would stay stuck in its pose.
        figure_->aliveAnimator->speed = 1;
        StartRoutine(GetUpLater());
    });
}

Sprite Rival::Portrait() const {
    return "character/" + Strings::ToLower(EnumName(plan_.role));
}

void Rival::Restart() {
    // Cancels a pending GetUpLater, which would otherwise revive the figure in the middle of the
    // new round.
    StopAllRoutines();
    figure_->NavMeshAgent().Warp(plan_.start.position);
    GetNode().LookAt(hero_->GetNode().Position());
    SetFrozen(false);
    figure_->Renew(true);
    figure_->characterController->SetEnabled(true);
    figure_->SetCanKill(plan_.isGuard);
    figure_->ScaleRatio = plan_.size;
    figure_->scaleObject->SetLocalScale(plan_.size);
    isHunting_ = false;
    nextMove_ = Time::Now() + kFirstRestSeconds;
    // Has to follow Renew, because it passes over a figure that is not alive.
    Camouflage();
}

void Rival::Halt() {
    figure_->NavMeshAgent().ResetPath();
}

// Thawing a figure that is not frozen does nothing, so Restart can call this without asking first.
// A dead figure is neither frozen nor thawed.
void Rival::SetFrozen(bool frozen) {
    if (!frozen) {
        if (figure_->IsFreeze && figure_->IsAlive) figure_->Unfreeze();
    } else if (figure_->IsAlive) {
        figure_->IsFreeze = true;
        figure_->NavMeshAgent().isStopped = true;
        figure_->fovMeshFilter->SetActive(false);
        figure_->aliveAnimator->speed = 0;
        figure_->skinChanger->GetFreezeFX();
    }
}

void Rival::Camouflage() {
    if (plan_.role == Role::Cat && figure_->IsAlive) figure_->skinChanger->HideAllRenderers();
}

Routine Rival::GetUpLater() {
    co_await Seconds(kDownSeconds);
    figure_->Revive();
    // The right to kill is set again from the plan after a revival, just as Restart does it.
    figure_->SetCanKill(plan_.isGuard);
}

void Rival::Update() {
    ApplySkin(*figure_);
    const Health& health = *figure_->Health();
    healthBar_->SetActive(figure_->IsAlive && health.IsCritical());
    healthBar_->SetValue(health.GetRatio());
    // A frozen figure stops here, so its field of view, switched off by SetFrozen, is not drawn
    // again.
    if (!figure_->IsAlive || figure_->IsFreeze) return;
    const bool walks = figure_->NavMeshAgent().Velocity() != Vec3();
    figure_->aliveAnimator->SetBool(ToAnimatorHashedKey(CharacterAction::Run), walks);
    if (sight_) sight_->DrawFieldOfView();
}

void Rival::Act() {
    // Stores the new state and yields the old one, so that the sign and the sound come when a hunt
    // begins and not on each call during it.
    const bool wasHunting = std::exchange(isHunting_, NoticesHero());
    if (isHunting_ && !wasHunting && !alert_->ActiveSelf()) {
        alert_->SetActive(true);
        SoundManager::Instance()->PlayAlertAdlibSound(0);
    }
    // Set anew on each call, since the haste must go when the hunt ends. A Speed() of 2 becomes 3
    // while hunting.
    figure_->NavMeshAgent().speed = figure_->Speed() * (isHunting_ ? kHuntingHaste : 1);
    if (isHunting_) {
        Hunt();
    } else {
        Stroll();
    }
}

// The hero is noticed when it is in the field of view, or merely nearer than the hearing radius,
// even behind the guard's back. A hero that is hiding or cannot die is never noticed.
bool Rival::NoticesHero() const {
    const Character& hero = hero_->Figure();
    if (!sight_ || !hero.CanDie() || hero_->IsHiding()) return false;
    return std::ranges::count(sight_->Characters(), &hero, &Ref<Character>::Get) ||
           glm::distance(hero.GetNode().Position(), GetNode().Position()) < figure_->HearingRadius();
}

// Runs only after NoticesHero has returned true, so sight_ holds a value here and is used without
// a test.
void Rival::Hunt() {
    const Vec3 prey = hero_->GetNode().Position();
    if (glm::distance(prey, GetNode().Position()) > kStrikingDistance) {
        figure_->NavMeshAgent().SetDestination(prey);
        return;
    }
    Halt();
    const float turn = figure_->NavMeshAgent().angularSpeed * Time::Delta();
    // The agent has no path to follow at this point, so the guard is turned by hand, at the
    // agent's own turning speed. At 120 degrees a second, a frame of 0.05 seconds turns it by at
    // most 6 degrees.
    GetNode().SetRotation(RotateTowards(GetNode().Rotation(), LookRotation(prey - GetNode().Position()), turn));
    // The turning above goes on during the cool-down, so the guard keeps facing a hero that
    // circles it.
    if (Time::Now() < nextBlow_ || !sight_->IsInRange(prey, kHeroHalfWidth)) return;
    nextBlow_ = Time::Now() + figure_->dataRole->CoolDownInterval();
    figure_->aliveAnimator->SetTrigger(ToAnimatorHashedKey(CharacterAction::Attack));
    SoundManager::Instance()->PlayFxSound(figure_->attackSound);
    // The damage lands at once and does not wait for the attack animation.
    hero_->Figure().Health()->TakeDamage(sight_->Parameter().damage, &GetNode());
}

void Rival::Stroll() {
    NavMeshAgent& agent = figure_->NavMeshAgent();
    // While there is a path the deadline keeps moving, so the rest of 1 to 3 seconds counts from
    // arrival. After a lost hunt, the way to the hero's last known place is walked to its end
    // first.
    if (agent.HasPath()) nextMove_ = Time::Now() + Random::Range(1.0f, 3.0f);
    if (Time::Now() < nextMove_) return;
    constexpr float kRange = Garden::kReach * 0.7f;
    agent.SetDestination({Random::Range(-kRange, kRange), 0, Random::Range(-kRange, kRange)});
}

}  // namespace playground
