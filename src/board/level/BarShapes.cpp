/*
 * Turns a shape's name into the polygon that is drawn and collides. SkeletonOf gives a walk and
 * the hole centres in cells, Of scales both to world units, and Grown then pushes the walk
 * outwards by half a plank. Because the scaling comes before the growing, a stretched shape gets
 * longer but its planks keep their width. The walk's direction decides which side it grows to, so
 * the code that mirrors or hollows a shape also reverses the walk.
 */
#include "board/level/BarShapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "board/level/BoardMetrics.h"
#include "engine/math/Polygon.h"

namespace {

using Path = std::vector<Vec2>;

// Every shape is a counter-clockwise walk, in cells, grown outwards by half a plank. A walk that comes back the way
// it went gives a plank; a hollow shape is grown inwards as well.
struct Skeleton {
    Path walk;
    Path holes;
    bool hollow = false;
};

constexpr float kArcStepDegrees = 10;
constexpr float kCornerStepDegrees = 15;
constexpr bool kHollow = true;

Vec2 Direction(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

Path operator+(Path path, const Path& more) {
    path.insert(path.end(), more.begin(), more.end());
    return path;
}

// Both ends are included: 0 to 180 degrees makes 18 steps and 19 points. With `from` greater than
// `to` the arc runs clockwise, which Crescent uses for its inner side.
Path Arc(Vec2 centre, Vec2 radii, float from, float to) {
    const int steps = static_cast<int>(std::ceil(std::abs(to - from) / kArcStepDegrees));
    Path arc;
    for (int i = 0; i <= steps; ++i) arc.push_back(centre + radii * Direction(from + (to - from) * i / steps));
    return arc;
}

Path Arc(Vec2 centre, float radius, float from, float to) {
    return Arc(centre, Vec2(radius), from, to);
}

// Stops one step short, at 350 degrees, since the walk closes by itself. A repeated first point
// would make an edge of no length, which has no direction for Grown to work with.
Path Circle(float radius) {
    return Arc({0, 0}, radius, 0, 360 - kArcStepDegrees);
}

// The way back leaves out both ends, so that no point follows itself: a, b, c becomes a, b, c, b.
// The line needs two points or more.
Path Plank(const Path& line) {
    return line + Path(line.rbegin() + 1, line.rend() - 1);
}

// Planks that meet at the origin; the tips are given counter-clockwise.
Path Spokes(const Path& tips) {
    Path walk;
    for (Vec2 tip : tips) walk = walk + Path{tip, {0, 0}};
    return walk;
}

// Starts at the bottom tip and goes up around the right lobe, down into the notch and around the
// left lobe, which keeps it counter-clockwise.
Path Heart(Vec2 lobe, float radius, float notch, float tip) {
    return Path{{0, tip}} + Arc(lobe, radius, -40, 130) + Path{{0, notch}} + Arc({-lobe.x, lobe.y}, radius, 50, 220);
}

// The inner circle is wider and lies to the right. Its half angle is chosen so that it meets the
// outer arc's ends: 1.45 * cos 43.6 is about 1.05 and 1.45 * sin 43.6 about 1, which gives (0,
// radius) and (0, -radius). These two points are in the outer arc already, so the inner one drops
// them.
Path Crescent(float radius) {
    constexpr float kInnerHalfAngle = 43.6f;
    const Path inner = Arc({1.05f * radius, 0}, 1.45f * radius, 180 + kInnerHalfAngle, 180 - kInnerHalfAngle);
    return Arc({0, 0}, radius, 90, 270) + Path(inner.begin() + 1, inner.end() - 1);
}

// One full period of a sine, from x = -2 to 2 in 21 points.
Path Wave() {
    Path wave;
    for (int i = -10; i <= 10; ++i) wave.push_back({i * 0.2f, -0.5f * std::sin(i * kPi / 10)});
    return wave;
}

// The second list holds the hole centres. Their order is part of the level format: a level names a
// shape's holes by position in this list, so reordering one moves the screws of existing levels.
Skeleton SkeletonOf(BarID id) {
    const float root2 = std::sqrt(2.0f);
    switch (id) {
        case BarID::BAR: break;
        case BarID::CIRCLE: return {Circle(0.6f), {{-0.5, 0}, {0.5, 0}}};
        case BarID::CIRCLE_FULL: return {Circle(1.1f), {{-1, 0}, {1, 0}, {0, 1}, {0, -1}}};
        case BarID::SEMI_CIRCLE: return {Arc({0, 0}, 1.5f, 0, 180), {{-1.5, 0}, {1.5, 0}, {0, 1.5}}};
        case BarID::U:
            return {Plank(Path{{-1, 1}} + Arc({0, 0}, 1, 180, 360) + Path{{1, 1}}), {{-1, 1}, {1, 1}, {0, -1}}};
        case BarID::L: return {Plank({{0, 2}, {0, 0}, {2, 0}}), {{0, 2}, {2, 0}, {0, 0}}};
        case BarID::T: return {Spokes({{-1, 0}, {0, -2}, {1, 0}}), {{-1, 0}, {1, 0}, {0, -2}}};
        case BarID::SEMI_CIRCLE_EMPTY: return {Plank(Arc({0, 0}, 2, 0, 180)), {{-2, 0}, {2, 0}, {0, 2}}};
        case BarID::TRIANGLE: return {{{-1, 0}, {1, 0}, {0, 2}}, {{-1, 0}, {1, 0}, {0, 2}}};
        case BarID::TRIANGLE_NEW: return {{{0, 0}, {2, 0}, {0, 2}}, {{0, 2}, {2, 0}, {0, 0}}};
        case BarID::PLUS: return {Spokes({{1, 0}, {0, 1}, {-1, 0}, {0, -1}}), {{-1, 0}, {1, 0}, {0, 1}, {0, -1}}};
        case BarID::HEART: return {Heart({1, 0.5}, 0.6f, 0.35f, -1.5f), {{-1, 0.5}, {1, 0.5}, {0, -1.5}}};
        case BarID::EMPTY_HEART: return {Heart({1.1, 0.5}, 0.9f, 0.7f, -2), {{-2, 0.5}, {2, 0.5}, {0, -2}}, kHollow};
        case BarID::AXE:
            return {Path{{0, -2}, {0, 0.85}, {0.7, 0.85}} + Arc({0, 1}, 1.5f, -30, 30) + Path{{0.7, 1.15}, {0, 1.15}},
                    {{0, 1}, {0, -2}, {1, 1}}};
        case BarID::DUMDBELL:
            return {{{-1.3, 0},
                     {1.3, 0},
                     {1.3, -0.5},
                     {1.7, -0.5},
                     {1.7, 0.5},
                     {1.3, 0.5},
                     {1.3, 0},
                     {-1.3, 0},
                     {-1.3, 0.5},
                     {-1.7, 0.5},
                     {-1.7, -0.5},
                     {-1.3, -0.5}},
                    {{-1.5, 0}, {1.5, 0}, {0, 0}}};
        case BarID::EMPTY_CIRCLE: return {Circle(2), {{-2, 0}, {2, 0}, {0, 2}, {0, -2}}, kHollow};
        case BarID::SEMI_ELIPSE: return {Arc({0, 0}, Vec2(2, 1), 0, 180), {{-2, 0}, {2, 0}, {0, 1}}};
        case BarID::CLOWN:
            return {{{-1, 0}, {1, 0}, {1.7, 1.5}, {0.6, 0.7}, {0, 2}, {-0.6, 0.7}, {-1.7, 1.5}},
                    {{-1, 0}, {1, 0}, {0, 2}}};
        case BarID::MOON: return {Crescent(1.5f), {{0, 1.5}, {0, -1.5}, {-1, 0}}};
        case BarID::V: return {Plank({{-1, 2}, {0, 0}, {1, 2}}), {{-1, 2}, {1, 2}, {0, 0}}};
        case BarID::TILDE: return {Plank(Wave()), {{-2, 0}, {2, 0}, {0, 0}}};
        case BarID::C: return {Plank(Arc({0, 0}, root2, 45, 315)), {{1, 1}, {1, -1}, {-root2, 0}}};
        case BarID::HEXAGON:
            return {{{1.15, 0}, {0.58, 1}, {-0.58, 1}, {-1.15, 0}, {-0.58, -1}, {0.58, -1}}, {{-1, 0}, {1, 0}, {0, 0}}};
        case BarID::PENTAGON:
            return {{{-0.72, -1}, {0.72, -1}, {1.16, 0.36}, {0, 1.2}, {-1.16, 0.36}}, {{-0.5, -1}, {0.5, -1}, {0, 1}}};
        case BarID::FAN: return {Spokes({{-1.5, -1}, {1.5, -1}, {0, 2}}), {{-1.5, -1}, {1.5, -1}, {0, 2}, {0, 0}}};
        case BarID::CORNER: return {Plank(Arc({0, 0}, 2, 0, 90)), {{0, 2}, {2, 0}}};
        case BarID::SQUARE: return {{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}}};
        case BarID::RETANGLE:
            return {{{-1.5, -0.5}, {1.5, -0.5}, {1.5, 0.5}, {-1.5, 0.5}},
                    {{-1.5, 0.5}, {1.5, 0.5}, {1.5, -0.5}, {-1.5, -0.5}}};
        case BarID::QUARTER: return {Path{{0, 0}} + Arc({0, 0}, 2, 0, 90), {{0, 2}, {2, 0}, {0, 0}}};
        case BarID::MOON_BIG: return {Crescent(2), {{0, 2}, {0, -2}, {-1.5, 0}}};
        case BarID::WIFI: return {Path{{0, 0}} + Arc({0, 0}, 2 * root2, 45, 135), {{-2, 2}, {2, 2}, {0, 0}}, kHollow};
        case BarID::EMPTY_TRIANGLE: return {{{-2, 0}, {2, 0}, {0, 3}}, {{-2, 0}, {2, 0}, {0, 3}}, kHollow};
        case BarID::ARROW_HEAD: return {{{-1.5, 0}, {0, 0.7}, {1.5, 0}, {0, 2.5}}, {{-1.5, 0}, {1.5, 0}, {0, 2.5}}};
    }
    // A plain plank two cells long, which is where BAR ends up.
    return {{{-1, 0}, {1, 0}}, {{-1, 0}, {1, 0}}};
}

// The line half a plank to the right of the walk: round at the outer corners, mitred at the inner ones.
Path Grown(const Path& walk) {
    constexpr float kReach = BoardMetrics::kBarHalfWidth;
    // The direction to the right of an edge, which is the outside of a counter-clockwise walk. An
    // edge along +x gives -90 degrees.
    const auto normalAngle = [](Vec2 along) { return glm::degrees(std::atan2(-along.x, along.y)); };
    Path grown;
    for (size_t i = 0; i < walk.size(); ++i) {
        const Vec2 corner = walk[i];
        const float from = normalAngle(corner - walk[(i + walk.size() - 1) % walk.size()]);
        const float to = normalAngle(walk[(i + 1) % walk.size()] - corner);
        // Brings the turn into -180 to 180: positive at an outer corner, negative at an inner one.
        // A full reversal may come out as -180 and would then count as an inner corner, hence the
        // next line.
        float turn = std::remainder(to - from, 360.0f);
        if (turn < -179) turn = 180;  // the tip of a plank
        if (turn < kCornerStepDegrees) {
            // One point on the bisector, far enough out to lie on both shifted edges. For an inner
            // right angle that is 0.26 / cos 45, about 0.37 from the corner. Slight outer bends
            // take this way too, so the steps below are at least one.
            grown.push_back(corner + Direction(from + turn / 2) * kReach / std::cos(glm::radians(turn / 2)));
            continue;
        }
        // A right angle gets 6 steps and 7 points, the tip of a plank 12 steps and 13 points.
        const int steps = RoundToInt(turn / kCornerStepDegrees);
        for (int step = 0; step <= steps; ++step)
            grown.push_back(corner + Direction(from + turn * step / steps) * kReach);
    }
    // Next to an inner corner, short edges overshoot the mitre.
    std::erase_if(grown, [&](Vec2 point) { return Polygon::DistanceToEdge(walk, point) < 0.95f * kReach; });
    return grown;
}

}  // namespace

BarShape BarShape::Of(BarID id, Vec2 stretch) {
    Skeleton skeleton = SkeletonOf(id);
    // The walk must be scaled before Grown sees it, or the stretch would widen the planks as well.
    for (Path* path : {&skeleton.walk, &skeleton.holes})
        for (Vec2& point : *path) point *= stretch * BoardMetrics::kCell;
    // Mirroring along one axis turns the walk clockwise, and Grown would then shrink it. Two
    // negative factors amount to a half turn and leave the direction alone.
    if (stretch.x * stretch.y < 0) std::ranges::reverse(skeleton.walk);

    BarShape shape{.id = id, .outline = Grown(skeleton.walk), .holes = skeleton.holes};
    // Walked backwards, the right-hand side is the inside, so the same function yields the
    // opening, in clockwise order.
    if (skeleton.hollow) shape.cutout = Grown({skeleton.walk.rbegin(), skeleton.walk.rend()});
    return shape;
}

// Both points are tips and get round caps, so the wood is longer than `length` by twice
// kBarHalfWidth, 0.52 in all.
BarShape BarShape::Straight(float length) {
    return {.outline = Grown({{-length / 2, 0}, {length / 2, 0}})};
}

// A point in the opening of a hollow shape counts as outside and gets a positive distance,
// measured to whichever edge is nearer.
float BarShape::DistanceTo(Vec2 point) const {
    const float distance = std::min(Polygon::DistanceToEdge(outline, point), Polygon::DistanceToEdge(cutout, point));
    return Polygon::Contains(outline, point) && !Polygon::Contains(cutout, point) ? -distance : distance;
}
