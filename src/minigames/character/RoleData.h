// The numbers of a role, and the shapes in which weapons reach.
#pragma once

#include <vector>

#include "engine/math/Math.h"

enum class Skill { NotSet, Sword, Riffle, Zombie, Bat, Shotgun, Handgun };

struct RoleData {
    virtual ~RoleData() = default;
    // Seconds between two attacks.
    virtual float CoolDownInterval() const { return coolDown; }

    std::vector<Skill> skill;
    float speed = 0;
    float turningSpeed = 0;
    float maxHP = 0;
    float ultiSpeed = 0;
    float hearingRadius = 0;
    std::vector<int> listIdWeaponRandom;
    // For the roles that have no weapon.
    float coolDown = 0;
};

struct EmptyData : RoleData {};

struct ArmedRoleData : RoleData {
    float CoolDownInterval() const override { return coolDownInterval; }

    float coolDownInterval = 0.5f;
};

struct ConeFOVWeaponData {
    // Degrees from edge to edge.
    float fov = 75;
    float viewDistance = 7;
    int rayCount = 50;
    // How much of its owner's growth the reach shares.
    float attackRangeScale = 1;
};

struct RectangleFOVWeaponData {
    Vec2 size;
    Vec2 attackRectRangeScale{1, 1};
};

struct ConeFOVData : ArmedRoleData, ConeFOVWeaponData {
    ConeFOVData() = default;
    ConeFOVData(float fov, float viewDistance, int rayCount) : ConeFOVWeaponData{fov, viewDistance, rayCount} {}

    float damage = 27;
};

struct RectangleFOVData : ArmedRoleData, RectangleFOVWeaponData {};

struct ZombieRangeData : ArmedRoleData {
    float range = 50;
    float loadBulletSpeed = 0.5f;
    float damage = 10;
};

struct GunData : ArmedRoleData {
    float range = 50;
    int magazine = 10;
    float loadBulletSpeed = 0.5f;
    float damage = 10;
    float accuracy = 1;
    bool fireWithScope = false;
};
