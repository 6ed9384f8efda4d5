// What a character is, and the actions that its animator knows.
#pragma once

#include <string>

#include "engine/math/Math.h"
#include "platform/NamedEnum.h"

NAMED_ENUM(Role, Baby, Daddy, Mommy, Grandpa, Grandma, Police, Sister, Cat, Dog, Duck, Chicken, Cock, Pig, Human, Sword,
           M16, Bat, Gatling, ShotGun, Sniper, Pistol, Bow, SMG, Vector);
NAMED_ENUM(CharacterAction, Attack, Tremble, Victory, Run, Idle, Die, Action, Skill, Taunt, TauntOption, Jumping, Jump,
           IsTauntAfterAttack, RandomValue, Cry, Land, Lose);

namespace CharacterAnimatorHashedKey {

// The animator finds its clips and parameters by name, so the name itself is the key.
inline std::string ToAnimatorHashedKey(CharacterAction action) {
    return EnumName(action);
}

}  // namespace CharacterAnimatorHashedKey

// How many characters of a role a mode wants, and where one starts.
struct CharacterProperty {
    Role role = Role::Baby;
    int amount = 0;
};

struct CharacterPosition {
    Vec3 position;
};
