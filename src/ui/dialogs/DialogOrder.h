// The sorting orders of the dialogs that lie over every screen.
#pragma once

namespace DialogOrder {

inline constexpr int kRating = 400;
inline constexpr int kMessage = 410;
inline constexpr int kWaiting = 420;
inline constexpr int kNoInternet = 430;

}  // namespace DialogOrder
