// The sizes and depths of a board, in world units. The board's centre is the origin; the camera looks along +z.
#pragma once

#include "engine/math/Math.h"

namespace BoardMetrics {

// The least distance between two holes, and the unit of level files.
inline constexpr float kCell = 0.64f;

inline constexpr int kLayerCount = 8;
inline constexpr float kBarHalfWidth = 0.26f;
inline constexpr float kChainHalfWidth = 0.09f;
inline constexpr float kChainLinkLength = 0.35f;
inline constexpr float kHoleRadius = 0.1567603f;
inline constexpr float kHoleRadiusWhileHolding = 0.32f;
// Small enough for a diagonal bar to pass between the screws of neighbouring cells.
inline constexpr float kBoltRadius = 0.18f;
// Of keys and bombs.
inline constexpr float kSpecialRadius = 0.3f;
// Of whatever keeps taps from a hole: it covers even the enlarged one.
inline constexpr float kBlockerRadius = 0.33f;

// From back to front. Link layer k lies at kBaseDepth - k * kDepthStep.
inline constexpr float kPanelDepth = 4.02f;
inline constexpr float kHoleDepth = 4.0f;
inline constexpr float kCoverDepth = 3.99f;
inline constexpr float kBaseDepth = 3.97f;
inline constexpr float kDepthStep = 0.04f;
inline constexpr float kBoltDepth = 3.6f;
inline constexpr float kSpecialDepth = 3.3f;

// At zoom 1. A level that needs more room has a greater zoom: its panel and the view grow by that factor, so the
// panel always covers the same part of the screen.
inline const Vec2 kPanelSize{5.0f, 5.9f};
inline constexpr float kMaxZoom = 1.7f;
// What the camera shows on the 1080x1920 reference screen. It looks below the centre, to leave room for boosters.
inline const Vec2 kViewSize{5.4f, 9.6f};
inline constexpr float kViewCentreY = -0.3f;

// How long the pieces take to fly back on an undo.
inline constexpr float kUndoSeconds = 1;

}  // namespace BoardMetrics
