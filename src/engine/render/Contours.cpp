/*
 * Builds outlines, reshapes them and cuts them into triangles. A contour is a closed ring whose
 * last point joins its first without being repeated. The shape functions treat counterclockwise,
 * with y up, as positive area, and Triangulator turns its rings to suit that. It merges the holes
 * into the outline in its constructor, then Clip eats up the merged ring, so one instance serves
 * for one call.
 */
#include "engine/render/MeshShapes.h"

namespace {

// Corners that turn by less than about 26 degrees count as smooth, and RoundCorners leaves them
// alone.
constexpr float kSharpCosine = 0.9f;
// Offset moves a corner by at most this many times the distance, however sharp it is.
constexpr float kLongestMitre = 2;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
// Positive when the path a, b, c turns left.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return Cross(b - a, c - b);
}
Vec2 Direction(Vec2 from, Vec2 to) {
    // Equal points give a zero vector, as normalizing their difference would divide by zero.
    return from == to ? Vec2() : glm::normalize(to - from);
}

template <class T>
const T& Before(const std::vector<T>& ring, size_t i) {
    // Adding the size first keeps the unsigned index from wrapping: in a ring of 3, i = 0 gives 2.
    return ring[(i + ring.size() - 1) % ring.size()];
}
template <class T>
const T& After(const std::vector<T>& ring, size_t i) {
    return ring[(i + 1) % ring.size()];
}

// Ear clipping. Each hole is first joined to the outline by a slit, which leaves one ring with the inside on its left.
class Triangulator {
public:
    // AddRing fills `points_` while `ring_` is being initialized, so `points_` must stay declared
    // before it.
    Triangulator(const Contour& outline, std::span<const Contour> holes) : ring_(AddRing(outline, true)) {
        for (const Contour& hole : holes) holes_.push_back(AddRing(hole, false));
        const auto byX = [&](uint32_t index) { return points_[index].x; };
        // Every hole needs a point. Each is turned to begin at its rightmost one, and the hole
        // reaching furthest right is joined first, so no waiting hole lies beyond it. Later holes
        // may attach to those already joined.
        for (Ring& hole : holes_) std::ranges::rotate(hole, std::ranges::max_element(hole, {}, byX));
        std::ranges::sort(holes_, {}, [&](const Ring& hole) { return byX(hole.front()); });
        for (; !holes_.empty(); holes_.pop_back()) Join(holes_.back());
    }

    std::vector<uint32_t> Clip() {
        // A ring of n corners yields n - 2 triangles when all goes well. A square with a square
        // hole has 4 + 4 + 2 = 10 corners after the join, and so 8 triangles.
        std::vector<uint32_t> triangles;
        for (size_t i = 0, misses = 0; ring_.size() >= 3; i %= ring_.size()) {
            const bool ear = IsEar(i);
            // An outline that crosses itself runs out of ears: give up a corner rather than loop for ever.
            if (!ear && ++misses <= ring_.size()) {
                ++i;
                continue;
            }
            if (ear) triangles.insert(triangles.end(), {Before(ring_, i), ring_[i], After(ring_, i)});
            // Stepping on past the gap spreads the cuts around the ring, instead of clipping at
            // one place into long slivers.
            ring_.erase(ring_.begin() + static_cast<ptrdiff_t>(i++));
            misses = 0;
        }
        return triangles;
    }

private:
    using Ring = std::vector<uint32_t>;

    Ring AddRing(const Contour& contour, bool counterClockwise) {
        Ring ring;
        for (Vec2 point : contour) {
            // Indices count the outline's points first, then each hole's in the order given.
            // Reversing touches only the ring, so the caller can use the triangles with its own
            // points in that order.
            ring.push_back(static_cast<uint32_t>(points_.size()));
            points_.push_back(point);
        }
        if ((Contours::SignedArea(contour) > 0) != counterClockwise) std::ranges::reverse(ring);
        return ring;
    }

    bool Crosses(const Ring& ring, Vec2 from, Vec2 to) const {
        for (size_t i = 0; i < ring.size(); ++i) {
            const Vec2 a = points_[ring[i]], b = points_[After(ring, i)];
            // Edges that end where the slit ends are skipped by position, as earlier slits leave
            // the same point in the ring more than once.
            if (a == from || a == to || b == from || b == to) continue;
            // The first test also counts an edge that merely touches the slit with a corner, so a
            // slit cannot run through another point.
            if (Turn(from, to, a) * Turn(from, to, b) <= 0 && Turn(a, b, from) * Turn(a, b, to) < 0) return true;
        }
        return false;
    }

    bool OpensTowards(const Ring& ring, size_t i, Vec2 target) const {
        const Vec2 a = points_[Before(ring, i)], b = points_[ring[i]], c = points_[After(ring, i)];
        const bool leftOfFirst = Turn(a, b, target) > 0, leftOfSecond = Turn(b, c, target) > 0;
        // At a convex corner the inside is left of both edges, at a reflex one left of either.
        // This also tells apart the copies of a point that a slit has doubled: only one facing the
        // target will do.
        return Turn(a, b, c) > 0 ? leftOfFirst && leftOfSecond : leftOfFirst || leftOfSecond;
    }

    void Join(const Ring& hole) {
        const Vec2 from = points_[hole.front()];
        std::optional<size_t> best;
        float shortest = INFINITY;
        for (size_t i = 0; i < ring_.size(); ++i) {
            const Vec2 to = points_[ring_[i]];
            const float length = glm::distance(from, to);
            // The cheap tests come first, as Crosses walks whole rings.
            if (length >= shortest || !OpensTowards(ring_, i, from) || !OpensTowards(hole, 0, to)) continue;
            const auto blocks = [&](const Ring& ring) { return Crosses(ring, from, to); };
            if (blocks(ring_) || std::ranges::any_of(holes_, blocks)) continue;
            best = i;
            shortest = length;
        }
        // With no free line of sight the hole is left out, and its area is filled.
        if (!best) return;
        Ring detour = hole;
        // Goes round the hole and back. Joining hole 4 5 6 7 to ring 0 1 2 3 at corner 1 gives 0 1
        // 4 5 6 7 4 1 2 3.
        detour.insert(detour.end(), {hole.front(), ring_[*best]});
        ring_.insert(ring_.begin() + static_cast<ptrdiff_t>(*best) + 1, detour.begin(), detour.end());
    }

    bool IsEar(size_t i) const {
        const Vec2 a = points_[Before(ring_, i)], b = points_[ring_[i]], c = points_[After(ring_, i)];
        // A repeated corner can go at once; its triangle has no area.
        if (a == b || b == c) return true;
        if (Turn(a, b, c) <= 0) return false;
        return std::ranges::none_of(ring_, [&](uint32_t index) {
            const Vec2 p = points_[index];
            // Points are compared by position, since a slit's doubled ends would otherwise block
            // their own ear. A point on the triangle's border does block it.
            return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
        });
    }

    std::vector<Vec2> points_;
    Ring ring_;
    std::vector<Ring> holes_;
};

}  // namespace

Contour Contours::Circle(Vec2 centre, float radius, int segments) {
    Contour circle;
    for (int i = 0; i < segments; ++i) {
        const float angle = 2 * kPi * i / segments;
        circle.push_back(centre + Vec2(std::cos(angle), std::sin(angle)) * radius);
    }
    return circle;
}

Contour Contours::RoundedRect(Vec2 size, float radius, int cornerSegments) {
    // A radius above half the shorter side would make the arcs overlap.
    radius = std::min({radius, size.x / 2, size.y / 2});
    const Vec2 signs[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    Contour contour;
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i <= cornerSegments; ++i) {
            const float angle = (corner + static_cast<float>(i) / cornerSegments) * kPi / 2;
            const Vec2 point = signs[corner] * (size / 2.0f - radius) + Vec2(std::cos(angle), std::sin(angle)) * radius;
            const auto apart = [&](Vec2 other) { return glm::distance(point, other) > 1e-5f; };
            // Drops repeats, as when a radius of 0 collapses each arc to a point, or when the last
            // arc ends where the first began. `cornerSegments` must be at least 1, as the angle is
            // divided by it.
            if (contour.empty() || (apart(contour.back()) && apart(contour.front()))) contour.push_back(point);
        }
    }
    return contour;
}

Contour Contours::RoundCorners(const Contour& contour, float radius, int segments) {
    Contour rounded;
    for (size_t i = 0; i < contour.size(); ++i) {
        const Vec2 before = Before(contour, i), corner = contour[i], after = After(contour, i);
        if (glm::dot(Direction(before, corner), Direction(corner, after)) > kSharpCosine) {
            rounded.push_back(corner);
            continue;
        }
        // Two neighbouring corners take at most 96% of their shared edge, so their curves cannot
        // meet.
        const float reach =
            std::min({radius, glm::distance(before, corner) * 0.48f, glm::distance(corner, after) * 0.48f});
        const Vec2 start = corner + Direction(corner, before) * reach, end = corner + Direction(corner, after) * reach;
        for (int step = 0; step <= segments; ++step) {
            const float t = static_cast<float>(step) / segments;
            // A quadratic Bézier curve with the corner as its control point. `radius` is thus the
            // distance cut off along each edge, not that of a circle.
            rounded.push_back(Lerp(Lerp(start, corner, t), Lerp(corner, end, t), t));
        }
    }
    return rounded;
}

Contour Contours::Offset(const Contour& contour, float distance) {
    const float outwards = SignedArea(contour) > 0 ? distance : -distance;
    Contour moved;
    for (size_t i = 0; i < contour.size(); ++i) {
        const Vec2 in = Direction(Before(contour, i), contour[i]), out = Direction(contour[i], After(contour, i));
        const Vec2 along = Direction({}, in + out);
        // For a right angle the cosine is 0.707, so the corner moves 1.41 times the distance and
        // both edges move by exactly the distance. Taking the larger cosine copes with a repeated
        // point, where one direction is zero.
        const float mitre = 1 / std::max({glm::dot(along, in), glm::dot(along, out), 1 / kLongestMitre});
        moved.push_back(contour[i] + Vec2(along.y, -along.x) * (outwards * mitre));
    }
    return moved;
}

float Contours::SignedArea(const Contour& contour) {
    float twice = 0;
    // The shoelace formula: positive for a counterclockwise contour, and 1 for the unit square.
    for (size_t i = 0; i < contour.size(); ++i) twice += Cross(contour[i], After(contour, i));
    return twice / 2;
}

bool Contours::Contains(const Contour& contour, Vec2 point) {
    bool inside = false;
    for (size_t i = 0; i < contour.size(); ++i) {
        const Vec2 a = contour[i], b = After(contour, i);
        // Counts the edges crossed by a ray to the right. The one-sided comparison counts a shared
        // corner once and skips level edges, so the division is never by zero.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

std::vector<uint32_t> Contours::Triangulate(const Contour& outline, std::span<const Contour> holes) {
    return Triangulator(outline, holes).Clip();
}
