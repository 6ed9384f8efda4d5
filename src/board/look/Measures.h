// The sizes and depths at which the board is drawn, in world units. The camera looks along +z.
#pragma once

namespace look {

inline constexpr float kHoleRadius = 0.165f;
inline constexpr float kScrewHeadRadius = 0.215f;

inline constexpr float kPanelZ = 4.02f;
// Of the first link layer; each further layer lies one step nearer.
inline constexpr float kBarZ = 3.97f;
inline constexpr float kBarStep = 0.04f;
inline constexpr float kScrewZ = 3.6f;
// Special pieces, which sit over the screws.
inline constexpr float kSpecialZ = 3.3f;

inline constexpr int kBarColours = 8;

// The order of what is not solid.
namespace order {
inline constexpr int kPanel = -30;
inline constexpr int kHole = -20;
inline constexpr int kCover = -10;
inline constexpr int kShadow = 0;
inline constexpr int kSpecial = 10;
inline constexpr int kEffect = 20;
}  // namespace order

}  // namespace look
