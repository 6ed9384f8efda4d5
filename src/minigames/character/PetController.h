// A pet that trots after its owner, to a spot behind it that changes every few seconds.
#pragma once

#include "engine/scene/Component.h"

class Animator;
class Character;
class NavMeshAgent;

class PetController : public Component {
public:
    void Init(Character& newOwner);
    // It keeps up with any owner.
    float Speed() const;

    Ref<Animator> animator;
    Ref<NavMeshAgent> navMeshAgent;
    // Its index in PrefabStorage::Pets.
    int id = -1;
    float radiusBehindOwner = 3;
    float speed = 8;
    float offsetTimeDelay = 2;

private:
    void Build() override;
    void Update() override;

    Vec3 OffsetBehindOwner();

    Ref<Character> owner;
    Vec3 offsetLastPosition;
    float offsetTimeCounter = 0;
};
