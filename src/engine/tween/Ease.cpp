#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Math.h"

namespace {

// In the order of Ease, where each has an in, an out and an in-out form.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Form { In, Out, InOut };
constexpr int kFormCount = 3;

constexpr float kElasticPeriod = 0.3f;
// Each half of an in-out ease covers half the way, so it must overshoot more to reach as far.
constexpr float kHalfOvershootGain = 1.525f;

// A fall and three bounces, each a quarter as high as the one before.
float Bouncing(float t) {
    constexpr float kFalls = 2.75f;
    const float time = t * kFalls;
    if (time < 1) return time * time;
    float start = 1;
    float halfWidth = 0.5f;
    while (time > start + 2 * halfWidth && halfWidth > 0.125f) {
        start += 2 * halfWidth;
        halfWidth /= 2;
    }
    const float fromPeak = time - start - halfWidth;
    return 1 - halfWidth * halfWidth + fromPeak * fromPeak;
}

float EasedIn(Family family, float t, float overshoot) {
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * kPi / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        case Family::Expo: return std::exp2(10 * (t - 1));
        case Family::Circ: return 1 - std::sqrt(1 - t * t);
        case Family::Elastic: return std::exp2(10 * (t - 1)) * std::cos((1 - t) * 2 * kPi / kElasticPeriod);
        case Family::Back: return t * t * (t + overshoot * (t - 1));
        case Family::Bounce: return 1 - Bouncing(1 - t);
    }
    return t;
}

}  // namespace

float Eased(Ease ease, float t, float overshoot) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;
    if (ease == Ease::Flash) return 1 - std::abs(1 - std::fmod(3 * t, 2.f));

    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto family = static_cast<Family>(index / kFormCount);
    const auto form = static_cast<Form>(index % kFormCount);
    if (form == Form::In) return EasedIn(family, t, overshoot);
    if (form == Form::Out) return 1 - EasedIn(family, 1 - t, overshoot);
    const float half = EasedIn(family, 2 * std::min(t, 1 - t), overshoot * kHalfOvershootGain) / 2;
    return t < 0.5f ? half : 1 - half;
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin()) return keys_.front().value;
    if (next == keys_.end()) return keys_.back().value;

    const size_t index = next - keys_.begin();
    const Key& from = keys_[index - 1];
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float bend = (1 - t) * SlopeAt(index - 1) - t * SlopeAt(index);
    return Lerp(from.value, next->value, t * t * (3 - 2 * t)) + span * t * (1 - t) * bend;
}

// The harmonic mean of the two sides' slopes, and level at a peak, keeps the line between its keys.
float Curve::SlopeAt(size_t index) const {
    const auto slopeAfter = [this](size_t i) {
        const float span = keys_[i + 1].time - keys_[i].time;
        return span > 0 ? (keys_[i + 1].value - keys_[i].value) / span : 0;
    };
    const float before = slopeAfter(index == 0 ? 0 : index - 1);
    const float after = slopeAfter(std::min(index, keys_.size() - 2));
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}
