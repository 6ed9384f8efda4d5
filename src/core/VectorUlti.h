// Vectors on the ground plane, x and z. Angles are degrees from x towards z.
#pragma once

#include <cmath>
#include <optional>

#include "engine/math/Math.h"

namespace VectorUlti {

inline Vec3 GetVectorFromAngle(float angle) {
    return {std::cos(glm::radians(angle)), 0, std::sin(glm::radians(angle))};
}

// In [0, 360); 0 for a vector too short to have a direction.
inline float GetAngleFromVector(Vec3 dir) {
    if (glm::length(dir) <= 0.00001f) return 0;
    return Repeat(glm::degrees(std::atan2(dir.z, dir.x)), 360);
}

// The vector with the given components replaced.
inline Vec3 Set(Vec3 vector, std::optional<float> x = {}, std::optional<float> y = {}, std::optional<float> z = {}) {
    return {x.value_or(vector.x), y.value_or(vector.y), z.value_or(vector.z)};
}
inline Vec2 Set(Vec2 vector, std::optional<float> x = {}, std::optional<float> y = {}) {
    return {x.value_or(vector.x), y.value_or(vector.y)};
}

inline Vec3 Move(Vec3 vector, Vec3 direction) {
    return vector + direction;
}
inline Vec2 ToVectorXZ(Vec3 vector) {
    return {vector.x, vector.z};
}
inline Vec3 ToVectorXZ(Vec2 vector) {
    return {vector.x, 0, vector.y};
}

}  // namespace VectorUlti
