// The order in which the board's parts are drawn, apart from solid meshes, which hide whatever is behind them.
#pragma once

namespace look::order {

inline constexpr int kPanel = -30;
inline constexpr int kHole = -20;
inline constexpr int kCover = -10;
inline constexpr int kBarShadow = 0;
inline constexpr int kScrewShadow = 2;
inline constexpr int kScrewHead = 5;
inline constexpr int kSpecial = 10;
inline constexpr int kLiftedHead = 16;
inline constexpr int kEffect = 20;

}  // namespace look::order
