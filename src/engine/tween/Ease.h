// How progress maps to motion: the named eases and keyed curves.
#pragma once

#include <initializer_list>
#include <vector>

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    Flash,  // there, back and there again
};
// clang-format on

// Carries a back ease ten percent past its end.
inline constexpr float kDefaultOvershoot = 1.70158f;

// 0 at t <= 0 and 1 at t >= 1. Only the back eases use the overshoot.
float Eased(Ease ease, float t, float overshoot = kDefaultOvershoot);

// A smooth line through keys in order of time, which never swings past a key: Curve{{0, 0}, {0.7f, 1.1f}, {1, 1}}.
class Curve {
public:
    struct Key {
        float time;
        float value;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys) : keys_(keys) {}

    bool Empty() const { return keys_.empty(); }
    // Level outside the keys; 0 without any.
    float Evaluate(float time) const;

private:
    float SlopeAt(size_t index) const;

    std::vector<Key> keys_;
};
