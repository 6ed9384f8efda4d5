/*
 * Carries a figure through killing, death, revival and renewal, and announces the steps through
 * events. A blow goes through Kill, which emits OnKill and leaves the outcome to the victim's
 * virtual Die; health that runs out enters by OnHealthSpent and takes the same way when a
 * character caused it. Revive finishes one frame later in FinishRevival, while Renew does its work
 * at once. The setters for moving, killing and dying also update the agent, the cone and the
 * immortality timer, so they are more than plain writes.
 */
#include "minigames/character/Character.h"

#include "core/flow/GameManager.h"
#include "core/scene/PrefabStorage.h"
#include "core/sound/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "minigames/character/Health.h"
#include "minigames/character/NavMeshUti.h"
#include "minigames/character/PetController.h"
#include "minigames/character/RoleData.h"
#include "minigames/character/body/RagdollController.h"
#include "minigames/character/body/SkinChanger.h"

using CharacterAnimatorHashedKey::ToAnimatorHashedKey;

namespace {

// Of the player's full health, each second.
constexpr float kHealingRate = 0.1f;

// One record serves all characters, so a listener tells them apart by the first argument.
struct CharacterEvents {
    Event<Character&, Role> roleChanged;
    Event<Character&, Character*> die;
    Event<Character&, Character&> kill;
};

}  // namespace

Event<Character&, Role>& Character::OnRoleChanged() {
    return PerRun<CharacterEvents>().roleChanged;
}

Event<Character&, Character*>& Character::OnDie() {
    return PerRun<CharacterEvents>().die;
}

Event<Character&, Character&>& Character::OnKill() {
    return PerRun<CharacterEvents>().kill;
}

bool Character::Kill(Character& target) {
    // A blow against a dead or immortal target, or against oneself, ends here before any listener
    // hears of it.
    if (!target.IsAlive || !target.canDie || &target == this) return false;
    OnKill().Emit(*this, target);
    return target.Die(this);
}

bool Character::Die(Character* killer) {
    if (!canDie) return false;
    // This falls before OnDie is emitted, so a listener that strikes the same character again gets
    // false and causes no second death.
    SetCanDie(false);
    SetCanKill(false);
    SetCanMove(false);
    IsAlive = IsAttacking = false;
    characterController->SetEnabled(false);
    OnDie().Emit(*this, killer);
    // Coming after OnDie, this also ends routines that a listener has just started on this
    // character.
    StopAllRoutines();
    if (isPlayer) SoundManager::Instance()->StopFootStep();
    if (navMeshAgent && navMeshAgent->IsOnNavMesh()) navMeshAgent->isStopped = true;
    return true;
}

void Character::Revive() {
    // Drops an earlier revival that still waits for its frame, so two calls in a row finish only
    // once.
    StopAllRoutines();
    GetNode().SetParent(*GameManager::Instance()->GetNode().Parent());
    GetNode().SetRotation(Euler({}));
    characterController->SetEnabled(true);
    audioSource->loop = false;
    ragdollController->SetRagdollActive(false);
    StartRoutine(FinishRevival());
    // Listeners run while IsAlive is still false, because FinishRevival is waiting for the next
    // frame.
    OnRevive.Emit();
}

Routine Character::FinishRevival() {
    co_await NextFrame();
    aliveCharacter->SetActive(true);
    aliveAnimator->SetTrigger("Revive");
    // A stat of 0 gives the normal rate of 1, and 0.25 gives 1.25.
    aliveAnimator->SetFloat(AtkSpeedAnimatorHashed, 1 + GameManager::Stats().GetValue(Stats::Type::AtkSpeed));
    SetCanDie(true);
    SetCanMove(true);
    IsAlive = true;
    IsAttacking = IsFreeze = false;
    StopRunning();
}

void Character::Renew(bool) {
    // Asking for the health hooks it up.
    Health();
    Tweens::Kill(scaleObject);
    ScaleRatio = 1;
    ContainScaleUpValue = true;
    audioSource->loop = false;
    if (isPlayer) characterController->SetEnabled(true);
    aliveCharacter->SetActive(true);
    // Also ends an immortality left over from before, through SetCanDie.
    SetCanDieRate(1);
    SetCanMove(true);
    // The computer's figures begin unable to kill and with their cone hidden, until
    // SetCanKill(true) is called.
    SetCanKill(isPlayer);
    IsAlive = true;
    IsFreeze = IsAttacking = CanMoveWhileAttack = false;
    ragdollController->SetRagdollActive(false);
    SetSkin();
    OnRenew.Emit();
}

void Character::DoRoleAction() {
    if (!IsAlive || IsFreeze) return;
    // The rate is spread over frames: with a full health of 100, a frame of 0.02 seconds asks for
    // 0.2. Health turns the request down shortly after damage.
    if (isPlayer && Health()) health->Heal(kHealingRate * health->MaxHealth * Time::Delta());
    OnDoRole.Emit();
}

void Character::Unfreeze() {
    IsFreeze = false;
    if (navMeshAgent && navMeshAgent->IsOnNavMesh()) navMeshAgent->isStopped = false;
    fovMeshFilter->SetActive(true);
    aliveAnimator->speed = 1;
    skinChanger->GetUnfreezeFX();
}

void Character::StartImmortality(float seconds) {
    SetCanDie(false);
    // SetCanDie has stopped the previous timer, so a new spell replaces the old one: 3 seconds
    // asked for 1 second into a spell of 5 end at second 4, not 5.
    immortality_ = StartRoutine(EndImmortality(seconds));
}

Routine Character::EndImmortality(float seconds) {
    co_await Seconds(seconds);
    // Written directly, since SetCanDie would stop immortality_, which is the routine running
    // here.
    canDie = true;
}

void Character::SetRole(::Role newRole) {
    role = newRole;
    OnRoleChanged().Emit(*this, role);
}

void Character::SetSkin() {
    if (skinChanger) skinChanger->Init(isPlayer);
}

// The same id keeps the pet and only places it anew. Another id destroys the old pet first, so
// kNoPet serves to remove one.
void Character::InitPet(int id) {
    if (!petController || petController->id != id) {
        if (petController) petController->GetNode().Destroy();
        petController = nullptr;
        const std::vector<Prefab>& pets = PrefabStorage::Instance()->Pets;
        if (id < 0 || id >= std::ssize(pets) || !pets[id]) return;
        petController = GetNode().Parent()->Instantiate(pets[id]).Get<::PetController>();
        petController->id = id;
    }
    petController->Init(*this);
    // The pet is a sibling of its owner and does not inherit its active state, so the state is
    // copied, at this moment only.
    petController->SetActive(ActiveSelf());
}

void Character::ShakeFOV() {
    Node& cone = fovMeshFilter->GetNode();
    Tweens::Kill(cone, true);
    Tweens::PunchScale(cone, {1, 0, 0.3f}, 0.5f, 5, 1);
}

// Renew reads this flag for the collider, the power to kill and the skin, so set it before
// renewing.
void Character::SetIsPlayer(bool value) {
    isPlayer = value;
    const std::string& rest = value ? firstPersonAnimatorController : thirdPersonAnimatorController;
    aliveAnimator->SetDefault(rest);
    aliveAnimator->Play(rest);
}

void Character::SetCanMove(bool value) {
    canMove = value;
    if (!value) StopRunning();
    if (navMeshAgent) navMeshAgent->SetEnabled(value);
    if (!navMeshAgent || !value) {
        if (SoundManager::Instantiated()) SoundManager::Instance()->StopFootStep();
        return;
    }
    if (navMeshAgent->IsOnNavMesh()) navMeshAgent->isStopped = false;
    navMeshAgent->updatePosition = true;
    // The node may have moved while the agent was disabled, so the agent is brought to it.
    navMeshAgent->Warp(GetNode().Position());
}

void Character::StopRunning() {
    aliveAnimator->SetBool(ToAnimatorHashedKey(CharacterAction::Run), false);
}

void Character::SetCanKill(bool value) {
    ShakeFOV();
    fovMeshFilter->SetActive(value);
    canKill = value;
}

void Character::SetCanDie(bool value) {
    immortality_.Stop();
    canDie = value;
}

// Reading also adjusts the stored rate: it becomes 0 while the character cannot die, and a 0
// becomes 1 once it can. A rate of 0.5 read during immortality is therefore 1 afterwards.
float Character::CanDieRate() {
    if (!canDie) return canDieRate = 0;
    if (canDieRate == 0) canDieRate = 1;
    return canDieRate;
}

void Character::SetCanDieRate(float value) {
    SetCanDie(value != 0);
    canDieRate = value;
}

float Character::HearingRadius() const {
    // A radius of 6 at a scale ratio of 1.5 gives 9.
    return dataRole ? dataRole->hearingRadius * ScaleRatio : 1;
}

NavMeshAgent& Character::NavMeshAgent() {
    if (navMeshAgent) return *navMeshAgent;
    ::NavMeshAgent& agent = GetNode().Add<::NavMeshAgent>();
    agent.acceleration = 50;
    agent.angularSpeed = 250;
    // The size is copied once, so the collider has to be assigned before the first call.
    agent.radius = characterController ? characterController->Radius() : 0.5f;
    agent.height = characterController ? characterController->Height() : 0.5f;
    // Throws std::bad_optional_access if no agent type has this name.
    agent.agentTypeID = NavMeshUti::GetNavMeshAgentID("Humanoid").value();
    navMeshAgent = agent;
    return agent;
}

Ref<Health> Character::Health() {
    // Returning early keeps Refill from being added to the events a second time.
    if (health) return health;
    health = GetNode().Get<::Health>();
    if (!health) return health;
    health->OnDie = {this, &Character::OnHealthSpent};
    OnRenew.Add(health.Get(), &::Health::Refill);
    OnRevive.Add(health.Get(), &::Health::Refill);
    return health;
}

// A source without a Character, or none at all, goes straight to Die, so OnKill is not emitted for
// it.
void Character::OnHealthSpent(Node* source) {
    if (Character* killer = source ? source->Get<Character>() : nullptr) {
        killer->Kill(*this);
    } else {
        Die(nullptr);
    }
}
