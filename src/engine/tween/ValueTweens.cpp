// The tweens of plain values.
#include "engine/tween/Motion.h"

namespace {

// Each kind of value is widened to four components, so one Motion class can serve them all. Start
// and end both get zeros in the unused places.
Vec4 Pack(float value) {
    return {value, 0, 0, 0};
}
Vec4 Pack(Vec2 value) {
    return {value, 0, 0};
}
Vec4 Pack(Vec3 value) {
    return {value, 0};
}
Vec4 Pack(Color value) {
    return {value.r, value.g, value.b, value.a};
}

// Reverses Pack: a vector type drops the trailing components, while a Color is rebuilt from all
// four.
template <class T>
T Unpack(Vec4 value) {
    if constexpr (std::is_same_v<T, float>)
        return value.x;
    else if constexpr (std::is_same_v<T, Color>)
        return {value.x, value.y, value.z, value.w};
    else
        return T(value);
}

// T is deduced from the std::function parameters, so a bare lambda would not match; callers hand
// over finished std::function objects. The motion owns both wrappers, and whatever they capture
// lives as long as it does.
template <class T>
Tween Between(Owner owner, std::function<T()> get, std::function<void(T)> set, T to, float seconds) {
    Motion::Property property{[get = std::move(get)] { return Pack(get()); },
                              [set = std::move(set)](Vec4 value) { set(Unpack<T>(value)); }};
    return Tweens::Run(owner, std::make_unique<Motion>(std::move(property), Pack(to)), seconds);
}

// Stands in for a getter when the start is given outright: the value is captured by copy, so it is
// the same whenever the motion reads it.
template <class T>
std::function<T()> Fixed(T value) {
    return [value] { return value; };
}

}  // namespace

namespace Tweens {

Tween Float(Owner owner, float from, float to, float seconds, std::function<void(float)> set) {
    return Between(owner, Fixed(from), std::move(set), to, seconds);
}

// Tweens the fraction, since a float cannot hold every large count exactly.
Tween Int(Owner owner, int from, int to, float seconds, std::function<void(int)> set) {
    // The difference is taken in double, as it may not fit an int: from -2000000000 to 2000000000
    // it is 4000000000. From 10 to 20, a fraction of 0.3 sets 13; nothing is clamped here, so 1.1
    // would set 21. The setter is called even when the rounded count has not changed.
    return Float(owner, 0, 1, seconds, [from, to, set = std::move(set)](float fraction) {
        set(RoundToInt(from + (static_cast<double>(to) - from) * fraction));
    });
}

Tween Vector(Owner owner, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> set) {
    return Between(owner, Fixed(from), std::move(set), to, seconds);
}

// Alpha is tweened along with the other three channels.
Tween Colour(Owner owner, Color from, Color to, float seconds, std::function<void(Color)> set) {
    return Between(owner, Fixed(from), std::move(set), to, seconds);
}

Tween To(Owner owner, std::function<float()> get, std::function<void(float)> set, float to, float seconds) {
    return Between(owner, std::move(get), std::move(set), to, seconds);
}

Tween To(Owner owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float seconds) {
    return Between(owner, std::move(get), std::move(set), to, seconds);
}

Tween To(Owner owner, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float seconds) {
    return Between(owner, std::move(get), std::move(set), to, seconds);
}

Tween To(Owner owner, std::function<Color()> get, std::function<void(Color)> set, Color to, float seconds) {
    return Between(owner, std::move(get), std::move(set), to, seconds);
}

}  // namespace Tweens
