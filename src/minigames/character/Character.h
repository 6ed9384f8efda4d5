// A figure, the player's or the computer's: its role, its life, and the hooks by which a game mode drives it.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "minigames/character/Role.h"

class Animator;
class AudioSource;
class CapsuleCollider;
class Health;
class MeshRenderer;
class NavMeshAgent;
class PerspectiveCamera;
class PetController;
class RagdollController;
class SkinChanger;
struct RoleData;

// Its node is a child of a scene's root. It is neither alive nor able to move before the first Renew.
class Character : public Component {
public:
    static constexpr char AtkSpeedAnimatorHashed[] = "AtkSpeed";
    static constexpr int kNoPet = -1;

    // Of every character
    static Event<Character&, ::Role>& OnRoleChanged();
    // The victim, and its killer if it has one.
    static Event<Character&, Character*>& OnDie();
    // The killer and its victim. It comes before the blow, which the victim may survive.
    static Event<Character&, Character&>& OnKill();

    Event<> OnDoRole;
    Event<> OnRenew;
    Event<> OnRevive;

    // Set by whoever builds the figure.
    Ref<Animator> aliveAnimator;
    Ref<Node> aliveCharacter;
    Ref<CapsuleCollider> characterController;
    Ref<RagdollController> ragdollController;
    Ref<Node> scaleObject;
    Ref<Node> protectionBarrier;
    Ref<AudioSource> audioSource;
    Ref<SkinChanger> skinChanger;
    Ref<PerspectiveCamera> perspectiveCamera;
    Ref<MeshRenderer> fovMeshFilter;
    // The clips in which the animator rests: for the player, and for everyone else.
    std::string firstPersonAnimatorController = "Idle";
    std::string thirdPersonAnimatorController = "Idle";
    Ref<Node> smokeMovementFX;
    LayerMask fovBlockLayer = 0;
    std::shared_ptr<const RoleData> dataRole;
    AudioClip attackSound;
    AudioClip dieSound;
    AudioClip stepSound;
    // Above 0, the figure keeps the look it was built with.
    int prefabIndex = 0;
    float roleSpeed = 0;

    float ScaleRatio = 1;
    bool ContainScaleUpValue = false;
    bool IsAlive = false;
    bool IsFreeze = false;
    bool IsAttacking = false;
    bool CanMoveWhileAttack = false;

    // Both are false when nobody died.
    bool Kill(Character& target);
    virtual bool Die(Character* killer);
    // The character is alive again one frame later.
    virtual void Revive();
    // Back to the state in which a game starts, at once.
    virtual void Renew(bool isResetCollector);
    // For the game mode to call on every frame.
    virtual void DoRoleAction();
    void Unfreeze();
    // It ends early at any write of CanDie or CanDieRate.
    void StartImmortality(float seconds);

    ::Role Role() const { return role; }
    void SetRole(::Role newRole);
    void SetSkin();
    // An id that has no prefab gives no pet.
    void InitPet(int id);
    Ref<::PetController> PetController() const { return petController; }
    void ShakeFOV();

    bool IsPlayer() const { return isPlayer; }
    void SetIsPlayer(bool value);
    bool CanMove() const { return canMove; }
    void SetCanMove(bool value);
    bool CanKill() const { return canKill; }
    void SetCanKill(bool value);
    bool CanDie() const { return canDie; }
    void SetCanDie(bool value);
    float CanDieRate();
    void SetCanDieRate(float value);

    float Speed() const { return std::max(roleSpeed, 0.0f); }
    float Size() const { return ScaleRatio; }
    float HearingRadius() const;
    // Added at the first call.
    ::NavMeshAgent& NavMeshAgent();
    // Of the same node, if it has one. From the first call on, it kills the character when it runs out.
    Ref<::Health> Health();

private:
    Routine FinishRevival();
    Routine EndImmortality(float seconds);
    void OnHealthSpent(Node* source);
    void StopRunning();

    Ref<::NavMeshAgent> navMeshAgent;
    Ref<::PetController> petController;
    Ref<::Health> health;
    RoutineHandle immortality_;
    ::Role role = ::Role::Baby;
    float canDieRate = 1;
    bool canMove = false;
    bool canKill = true;
    bool canDie = true;
    bool isPlayer = false;
};
