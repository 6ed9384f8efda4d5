/*
 * Measures loops of corners, and splits an outline with an optional cutout into convex parts.
 * ConvexParts runs the chain: Slit merges the cutout into the outline, Triangles cuts the result
 * into ears, and Joined puts neighbours back together while they stay convex and small enough. A
 * loop closes from its last corner to its first, and At wraps the index for that. The splitting
 * needs a counter-clockwise outline and a clockwise cutout, since a left turn counts as positive.
 */
#include "engine/math/Polygon.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

namespace Polygon {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
// Turn gives twice the area of the triangle a, b, c; a right turn smaller than this still passes
// as straight.
constexpr float kFlat = 1e-7f;

// Positive when the way a, b, c turns left.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
}

Vec2 At(const Loop& loop, size_t index) {
    return loop[index < loop.size() ? index : index % loop.size()];
}

// One loop that reaches the cutout through a slit between the two nearest corners.
Loop Slit(Loop outline, const Loop& cutout) {
    if (cutout.empty()) return outline;
    size_t outer = 0, inner = 0;
    for (size_t i = 0; i < outline.size(); ++i)
        for (size_t j = 0; j < cutout.size(); ++j)
            if (glm::distance(outline[i], cutout[j]) < glm::distance(outline[outer], cutout[inner]))
                outer = i, inner = j;
    Loop detour{outline[outer]};
    // Runs one step past the end to come back to the corner it began with. An outline of 4 and a
    // cutout of 3 give 4 + 1 + 4 = 9 corners.
    for (size_t j = 0; j <= cutout.size(); ++j) detour.push_back(At(cutout, inner + j));
    outline.insert(outline.begin() + outer, detour.begin(), detour.end());
    return outline;
}

bool IsEar(const Loop& loop, Vec2 a, Vec2 b, Vec2 c) {
    return Turn(a, b, c) > -kFlat && std::ranges::none_of(loop, [&](Vec2 p) {
               // Corners are compared by value, because the slit puts the same point into the loop
               // twice. A point on the triangle's edge counts as inside.
               return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
           });
}

// Clips the ear with the shortest cut first, which keeps the triangles plump.
std::vector<Loop> Triangles(Loop loop) {
    std::vector<Loop> triangles;
    while (loop.size() >= 3) {
        std::optional<size_t> best;
        float shortest = kInfinity;
        for (size_t i = 0; i < loop.size(); ++i) {
            const float cut = glm::distance(loop[i], At(loop, i + 2));
            if (cut < shortest && IsEar(loop, loop[i], At(loop, i + 1), At(loop, i + 2))) best = i, shortest = cut;
        }
        if (!best) throw std::invalid_argument("the outline crosses itself");
        triangles.push_back({loop[*best], At(loop, *best + 1), At(loop, *best + 2)});
        // Removes the tip of the ear, the middle of its three corners, so n corners end as n - 2
        // triangles.
        loop.erase(loop.begin() + (*best + 1) % loop.size());
    }
    return triangles;
}

bool IsConvex(const Loop& loop) {
    for (size_t i = 0; i < loop.size(); ++i)
        if (Turn(loop[i], At(loop, i + 1), At(loop, i + 2)) < -kFlat) return false;
    return true;
}

// Box2D's hull can go round for ever on three corners in a line.
void DropStraightCorners(Loop& loop) {
    constexpr float kStraight = 1e-5f;
    // Goes backwards, so that erasing a corner does not shift those still to be visited, and stops
    // at a triangle.
    for (size_t i = loop.size(); i-- > 0 && loop.size() > 3;)
        if (Turn(At(loop, i + loop.size() - 1), loop[i], At(loop, i + 1)) < kStraight) loop.erase(loop.begin() + i);
}

// Empty when the two share no edge.
Loop Joined(const Loop& a, const Loop& b) {
    for (size_t i = 0; i < a.size(); ++i) {
        for (size_t j = 0; j < b.size(); ++j) {
            // Both loops wind the same way, so a shared edge runs in opposite directions in them.
            // Exact comparison works because the corners are copies of the same input points.
            if (a[i] != At(b, j + 1) || At(a, i + 1) != b[j]) continue;
            Loop joined;
            for (size_t k = 1; k < a.size(); ++k) joined.push_back(At(a, i + k));
            // Each loop leaves out one end of the shared edge, which the other supplies: two
            // triangles give 2 + 2 = 4 corners.
            for (size_t k = 1; k < b.size(); ++k) joined.push_back(At(b, j + k));
            return joined;
        }
    }
    return {};
}

}  // namespace

Vec2 Rotated(Vec2 point, float degrees) {
    const float sine = std::sin(glm::radians(degrees)), cosine = std::cos(glm::radians(degrees));
    return {point.x * cosine - point.y * sine, point.x * sine + point.y * cosine};
}

float Area(const Loop& loop) {
    float twice = 0;
    // A fan from the first corner. Clockwise loops come out negative, and fewer than three corners
    // give 0.
    for (size_t i = 2; i < loop.size(); ++i) twice += Turn(loop[0], loop[i - 1], loop[i]);
    return twice / 2;
}

bool Contains(const Loop& loop, Vec2 point) {
    bool inside = false;
    for (size_t i = 0; i < loop.size(); ++i) {
        const Vec2 a = loop[i], b = At(loop, i + 1);
        // Counts the edges crossed on the way to the right; an odd count is inside. The first test
        // also rules out level edges, so the division has no zero divisor.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

float DistanceToEdge(const Loop& loop, Vec2 point) {
    float nearest = kInfinity;
    for (size_t i = 0; i < loop.size(); ++i) {
        const Vec2 from = loop[i], edge = At(loop, i + 1) - from;
        // An edge of no length counts as its one point, which avoids dividing zero by zero.
        const float along = edge == Vec2(0) ? 0 : Clamp01(glm::dot(point - from, edge) / glm::dot(edge, edge));
        nearest = std::min(nearest, glm::distance(point, from + edge * along));
    }
    return nearest;
}

std::vector<Loop> ConvexParts(const Loop& outline, const Loop& cutout, size_t mostCorners) {
    std::vector<Loop> parts = Triangles(Slit(outline, cutout));
    for (size_t i = 0; i < parts.size(); ++i) {
        for (size_t j = i + 1; j < parts.size(); ++j) {
            Loop joined = Joined(parts[i], parts[j]);
            if (joined.empty() || joined.size() > mostCorners || !IsConvex(joined)) continue;
            parts[i] = std::move(joined);
            parts.erase(parts.begin() + j);
            // Scans again from i + 1, since the grown part may now fit one that failed before.
            j = i;
        }
    }
    // Left until last, because Joined matches whole edges, and a corner dropped earlier could hide
    // a shared one.
    for (Loop& part : parts) DropStraightCorners(part);
    return parts;
}

}  // namespace Polygon
