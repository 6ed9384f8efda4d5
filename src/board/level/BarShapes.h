// The outlines of the bars and the holes drilled in them: what is drawn and what collides.
#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "platform/NamedEnum.h"

NAMED_ENUM(BarID, BAR, CIRCLE, CIRCLE_FULL, SEMI_CIRCLE, U, L, T, SEMI_CIRCLE_EMPTY, TRIANGLE, TRIANGLE_NEW, PLUS,
           HEART, EMPTY_HEART, AXE, DUMDBELL, EMPTY_CIRCLE, SEMI_ELIPSE, CLOWN, MOON, V, TILDE, C, HEXAGON, PENTAGON,
           FAN, CORNER, SQUARE, RETANGLE, QUARTER, MOON_BIG, WIFI, EMPTY_TRIANGLE, ARROW_HEAD);

// In world units, in the piece's own space.
struct BarShape {
    BarID id = BarID::BAR;
    // Counter-clockwise.
    std::vector<Vec2> outline;
    // The opening of a hollow shape, clockwise; otherwise empty.
    std::vector<Vec2> cutout;
    // The centres of the screw holes.
    std::vector<Vec2> holes;

    // Stretching moves the holes and keeps the planks' width; a negative factor mirrors.
    static BarShape Of(BarID id, Vec2 stretch = Vec2(1));
    // A plain bar along x, centred, with `length` between the centres of its round ends. It has no holes yet.
    static BarShape Straight(float length);

    // From the nearest edge: negative inside the wood.
    float DistanceTo(Vec2 point) const;
};
