// The tweens of a node's transform.
#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"
#include "engine/tween/Motion.h"

namespace {

using Property = Motion::Property;
constexpr int kX = 0, kY = 1, kZ = 2;

// Both functions hold a reference to the node, so it must outlive them. The fourth float is
// padding that set drops.
Property Of(Node& node, Vec3 (Node::*get)() const, void (Node::*set)(Vec3)) {
    return {[&node, get] { return Vec4((node.*get)(), 0); }, [&node, set](Vec4 value) { (node.*set)(value); }};
}
Property Of(Node& node, Vec2 (Node::*get)() const, void (Node::*set)(Vec2)) {
    return {[&node, get] { return Vec4((node.*get)(), 0, 0); }, [&node, set](Vec4 value) { (node.*set)(value); }};
}

Property PositionOf(Node& node) {
    return Of(node, &Node::Position, &Node::SetPosition);
}
Property LocalPositionOf(Node& node) {
    return Of(node, &Node::LocalPosition, &Node::SetLocalPosition);
}
Property AnchoredOf(Node& node) {
    return Of(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition);
}
Property ScaleOf(Node& node) {
    return Of(node, &Node::LocalScale, &Node::SetLocalScale);
}
Property AnglesOf(Node& node) {
    return Of(node, &Node::EulerAngles, &Node::SetEulerAngles);
}
Property LocalAnglesOf(Node& node) {
    return Of(node, &Node::LocalEuler, &Node::SetLocalEuler);
}

Vec4 Pack(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
// The constructor takes w first, unlike the packed order.
Quat Unpack(Vec4 v) {
    return {v.w, v.x, v.y, v.z};
}

// Turns each axis the short way: from 350 to 10 degrees the end becomes 370, so the angle rises by
// 20 instead of falling by 340.
class Turn : public Motion {
public:
    using Motion::Motion;

private:
    void Prepare() override {
        // A relative end is the start plus the given turn, so 720 degrees stays two full turns.
        if (relative_) return;
        for (int axis : {kX, kY, kZ}) end_[axis] = start_[axis] + DeltaAngle(start_[axis], end_[axis]);
    }
};

class Slerp : public Motion {
public:
    using Motion::Motion;

private:
    Vec4 At(float progress) const override { return Pack(glm::slerp(Unpack(start_), Unpack(end_), progress)); }
};

// Swings through offsets from the start value. The swings get slower, and the last one comes back to rest.
class Swings : public Motion {
public:
    // The given value is zero and relative, so the end equals the start: progress 1 lands exactly
    // on it, and laps add nothing. The zero stops at both ends turn n offsets into n + 1 swings.
    Swings(Property property, std::vector<Vec3> offsets) : Motion(std::move(property), {}), stops_(std::move(offsets)) {
        stops_.insert(stops_.begin(), Vec3(0));
        stops_.emplace_back(0);
        MakeRelative();
    }

private:
    Vec4 At(float progress) const override {
        constexpr float kSlowing = 0.7f;
        // The power below 1 makes place run fast early and slow late. With one offset there are
        // two swings, and the first is over at about progress 0.37.
        const float place = std::pow(Clamp01(progress), kSlowing) * static_cast<float>(stops_.size() - 1);
        // When place reaches the last stop, the last swing is used with t = 1, so from + 1 stays
        // in range.
        const size_t from = std::min(static_cast<size_t>(place), stops_.size() - 2);
        const float t = Eased(Ease::InOutSine, place - static_cast<float>(from));
        return start_ + Vec4(Lerp(stops_[from], stops_[from + 1], t), 0);
    }

    std::vector<Vec3> stops_;
};

// Adds parabolas to the straight way. The hops use clamped progress, while the line below them
// follows an ease that overshoots.
class Hops : public Motion {
public:
    Hops(Property property, Vec3 to, float height, int count)
        : Motion(std::move(property), Vec4(to, 0)), height_(height), count_(std::max(1, count)) {}

private:
    Vec4 At(float progress) const override {
        // t runs from 0 to 1 in each hop, and the height is 0 at both ends. With three hops,
        // progress 0.5 gives t = 0.5, the top of the second.
        const float t = Repeat(Clamp01(progress) * static_cast<float>(count_), 1);
        return Motion::At(progress) + Vec4(Axis::Up * (4 * height_ * t * (1 - t)), 0);
    }

    float height_;
    int count_;
};

// Many short straight pieces along a Catmull-Rom spline through the points.
std::vector<Vec3> Smoothed(const std::vector<Vec3>& points) {
    constexpr int kPieces = 12;
    std::vector<Vec3> smooth;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3 from = points[i], to = points[i + 1];
        // The tangent at a point is half the way between its neighbours. At either end of the line
        // the point itself stands in for the missing neighbour.
        const Vec3 leaving = (to - points[i == 0 ? 0 : i - 1]) / 2.f;
        const Vec3 arriving = (points[std::min(i + 2, points.size() - 1)] - from) / 2.f;
        for (int piece = 0; piece < kPieces; ++piece) {
            const float t = static_cast<float>(piece) / kPieces;
            // The cubic Hermite form; t = 0 gives exactly from, so the line passes through each
            // point.
            smooth.push_back(Lerp(from, to, t * t * (3 - 2 * t)) + (leaving * (1 - t) - arriving * t) * t * (1 - t));
        }
    }
    // Each span adds only the starts of its pieces, so the last point is still due: three points
    // give 2 * 12 + 1 = 25.
    smooth.push_back(points.back());
    return smooth;
}

// Moves by length along the points, so uneven spacing does not change the speed.
class Route : public Motion {
public:
    // points must not be empty; its last one is the given value, from which Begin works out the
    // end.
    Route(Property property, const std::vector<Vec3>& points, Tweens::PathType type)
        : Motion(std::move(property), Vec4(points.back(), 0)), points_(points), type_(type) {}

    // Valid only after Prepare has filled distances_.
    float Distance() const override { return distances_.back(); }

private:
    // The start goes in before smoothing, so the curve and its lengths include the way to the
    // first point. This changes points_ in place and so counts on one Begin per motion.
    void Prepare() override {
        if (relative_)
            for (Vec3& point : points_) point += Vec3(start_);
        points_.insert(points_.begin(), start_);
        if (type_ == Tweens::PathType::Smooth) points_ = Smoothed(points_);
        distances_ = {0};
        for (size_t i = 1; i < points_.size(); ++i)
            distances_.push_back(distances_.back() + glm::distance(points_[i - 1], points_[i]));
    }

    Vec4 At(float progress) const override {
        const float distance = Clamp01(progress) * Distance();
        // The first point farther along than distance. With lengths 0, 3 and 10, progress 0.5
        // gives 5, so to is 2, and the place is 2/7 along that piece. Repeated points have equal
        // lengths and are stepped over.
        const size_t to = std::ranges::upper_bound(distances_, distance) - distances_.begin();
        if (to == points_.size()) return end_;
        return {Lerp(points_[to - 1], points_[to], InverseLerp(distances_[to - 1], distances_[to], distance)), 0};
    }

    std::vector<Vec3> points_;
    std::vector<float> distances_;
    Tweens::PathType type_;
};

template <class Kind = Motion>
Tween Whole(Node& node, Property property, Vec3 to, float seconds) {
    return Tweens::Run(node, std::make_unique<Kind>(std::move(property), Vec4(to, 0)), seconds);
}

// Leaves the other axes to whoever else moves them.
Tween OneAxis(Node& node, const Property& property, int axis, float to, float seconds) {
    // Reads the value afresh at each write, and holds its own copy of the property for calls after
    // this function returns.
    const auto set = [property, axis](float value) {
        Vec4 whole = property.get();
        whole[axis] = value;
        property.set(whole);
    };
    return Tweens::To(
        node, [get = property.get, axis] { return get()[axis]; }, set, to, seconds);
}

// Other modes blend the angles as given: 350 to 10 runs down through 180.
Tween Turning(Node& node, Property angles, Vec3 degrees, float seconds, RotateMode mode) {
    if (mode == RotateMode::Shortest) return Whole<Turn>(node, std::move(angles), degrees, seconds);
    return Whole(node, std::move(angles), degrees, seconds);
}

Tween Slerping(Node& node, Quat (Node::*get)() const, void (Node::*set)(Quat), Quat to, float seconds) {
    Property property{[&node, get] { return Pack((node.*get)()); },
                      [&node, set](Vec4 value) { (node.*set)(Unpack(value)); }};
    return Tweens::Run(node, std::make_unique<Slerp>(std::move(property), Pack(to)), seconds);
}

// Not counting the return to rest.
int SwingCount(int vibrato, float seconds) {
    // This is vibrato swings a second, less the return: 10 over 0.5 seconds makes 4. At least one
    // remains, however short the time.
    return std::max(1, static_cast<int>(static_cast<float>(vibrato) * seconds) - 1);
}

// With a count of 4 the strengths are 1, 0.8, 0.6 and 0.4.
float Fading(int swing, int count) {
    return 1 - static_cast<float>(swing) / static_cast<float>(count + 1);
}

Tween Swinging(Node& node, Property property, std::vector<Vec3> offsets, float seconds) {
    // Linear, because Swings already shapes the time and eases each swing.
    return Tweens::Run(node, std::make_unique<Swings>(std::move(property), std::move(offsets)), seconds)
        .SetEase(Ease::Linear);
}

// The first swing goes along the punch, the next against it scaled by elasticity, and so on. A
// punch of 10, four swings and elasticity 0.5 give 10, -4, 6 and -2.
Tween Punching(Node& node, Property property, Vec3 punch, float seconds, int vibrato, float elasticity) {
    std::vector<Vec3> offsets;
    for (int i = 0, count = SwingCount(vibrato, seconds); i < count; ++i)
        offsets.push_back(punch * Fading(i, count) * (i % 2 == 0 ? 1 : -Clamp01(elasticity)));
    return Swinging(node, std::move(property), std::move(offsets), seconds);
}

Tween Shaking(Node& node, Property property, float seconds, const Tweens::Shake& shake) {
    std::vector<Vec3> offsets;
    // Multiples of the golden ratio scatter without a pattern, and leave the game's random numbers alone.
    constexpr float kGolden = 1.618034f;
    float heading = 45;
    for (int i = 0, count = SwingCount(shake.vibrato, seconds); i < count; ++i) {
        // Half a turn plus a deviation of up to randomness degrees either way. With randomness 90
        // the first step adds about 180 + 21, a heading of 246; with 0 the swings go to and fro on
        // one diagonal.
        heading += 180 + Lerp(-shake.randomness, shake.randomness, Repeat(static_cast<float>(i + 1) * kGolden, 1));
        const float angle = glm::radians(heading);
        // z simply alternates, so that a shake about that axis alone is at full strength.
        const Vec3 direction(std::cos(angle), std::sin(angle), i % 2 == 0 ? 1 : -1);
        offsets.push_back(direction * shake.strength * (shake.fadeOut ? Fading(i, count) : 1));
    }
    return Swinging(node, std::move(property), std::move(offsets), seconds);
}

Tween Hopping(Node& node, Property property, Vec3 to, float power, int jumps, float seconds) {
    // Linear, so that the hops take equal time.
    return Tweens::Run(node, std::make_unique<Hops>(std::move(property), to, power, jumps), seconds)
        .SetEase(Ease::Linear);
}

Tween Following(Node& node, Property property, std::vector<Vec3> points, float seconds, Tweens::PathType type) {
    // Route needs a last point, so without any the node's present value is the one to reach.
    if (points.empty()) points.emplace_back(property.get());
    return Tweens::Run(node, std::make_unique<Route>(std::move(property), points, type), seconds);
}

}  // namespace

namespace Tweens {

Tween Move(Node& node, Vec3 to, float seconds) {
    return Whole(node, PositionOf(node), to, seconds);
}
// MoveY and MoveZ can run beside this, as each changes only its own axis; Move sets all three and
// would compete for x.
Tween MoveX(Node& node, float to, float seconds) {
    return OneAxis(node, PositionOf(node), kX, to, seconds);
}
Tween MoveY(Node& node, float to, float seconds) {
    return OneAxis(node, PositionOf(node), kY, to, seconds);
}
Tween MoveZ(Node& node, float to, float seconds) {
    return OneAxis(node, PositionOf(node), kZ, to, seconds);
}
Tween LocalMove(Node& node, Vec3 to, float seconds) {
    return Whole(node, LocalPositionOf(node), to, seconds);
}
Tween LocalMoveX(Node& node, float to, float seconds) {
    return OneAxis(node, LocalPositionOf(node), kX, to, seconds);
}
Tween LocalMoveY(Node& node, float to, float seconds) {
    return OneAxis(node, LocalPositionOf(node), kY, to, seconds);
}
Tween LocalMoveZ(Node& node, float to, float seconds) {
    return OneAxis(node, LocalPositionOf(node), kZ, to, seconds);
}
Tween AnchorMove(Node& node, Vec2 to, float seconds) {
    return Whole(node, AnchoredOf(node), {to, 0}, seconds);
}
Tween AnchorMoveX(Node& node, float to, float seconds) {
    return OneAxis(node, AnchoredOf(node), kX, to, seconds);
}
Tween AnchorMoveY(Node& node, float to, float seconds) {
    return OneAxis(node, AnchoredOf(node), kY, to, seconds);
}
Tween Scale(Node& node, Vec3 to, float seconds) {
    return Whole(node, ScaleOf(node), to, seconds);
}
Tween Scale(Node& node, float to, float seconds) {
    return Scale(node, Vec3(to), seconds);
}
Tween ScaleX(Node& node, float to, float seconds) {
    return OneAxis(node, ScaleOf(node), kX, to, seconds);
}
Tween ScaleY(Node& node, float to, float seconds) {
    return OneAxis(node, ScaleOf(node), kY, to, seconds);
}

Tween SizeDelta(Node& node, Vec2 to, float seconds) {
    return Whole(node, Of(node, &Node::SizeDelta, &Node::SetSizeDelta), {to, 0}, seconds);
}

Tween Rotate(Node& node, Vec3 degrees, float seconds, RotateMode mode) {
    return Turning(node, AnglesOf(node), degrees, seconds, mode);
}
Tween LocalRotate(Node& node, Vec3 degrees, float seconds, RotateMode mode) {
    return Turning(node, LocalAnglesOf(node), degrees, seconds, mode);
}
Tween Rotate(Node& node, Quat to, float seconds) {
    return Slerping(node, &Node::Rotation, &Node::SetRotation, to, seconds);
}
Tween LocalRotate(Node& node, Quat to, float seconds) {
    return Slerping(node, &Node::LocalRotation, &Node::SetLocalRotation, to, seconds);
}

Tween PunchPosition(Node& node, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punching(node, LocalPositionOf(node), punch, seconds, vibrato, elasticity);
}
// The punch is added to the scale: 0.2 on a scale of 1 peaks at 1.2.
Tween PunchScale(Node& node, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punching(node, ScaleOf(node), punch, seconds, vibrato, elasticity);
}
Tween PunchRotation(Node& node, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punching(node, LocalAnglesOf(node), punch, seconds, vibrato, elasticity);
}

Tween ShakePosition(Node& node, float seconds, const Shake& shake) {
    return Shaking(node, LocalPositionOf(node), seconds, shake);
}
Tween ShakeScale(Node& node, float seconds, const Shake& shake) {
    return Shaking(node, ScaleOf(node), seconds, shake);
}
Tween ShakeRotation(Node& node, float seconds, const Shake& shake) {
    return Shaking(node, LocalAnglesOf(node), seconds, shake);
}

// power is the height of each hop, added along Axis::Up to the world position.
Tween Jump(Node& node, Vec3 to, float power, int jumps, float seconds) {
    return Hopping(node, PositionOf(node), to, power, jumps, seconds);
}
Tween LocalJump(Node& node, Vec3 to, float power, int jumps, float seconds) {
    return Hopping(node, LocalPositionOf(node), to, power, jumps, seconds);
}

// The points are world positions; on a relative tween each is an offset from the start, not from
// the point before it.
Tween Path(Node& node, std::vector<Vec3> points, float seconds, PathType type) {
    return Following(node, PositionOf(node), std::move(points), seconds, type);
}
Tween LocalPath(Node& node, std::vector<Vec3> points, float seconds, PathType type) {
    return Following(node, LocalPositionOf(node), std::move(points), seconds, type);
}

}  // namespace Tweens
