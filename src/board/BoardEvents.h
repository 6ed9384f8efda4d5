// The names of the board's dynamic events.
#pragma once

namespace BoardEvents {

// With the position of the hole that the bolt leaves.
inline constexpr char kMoveStarted[] = "on_complete_move_screw";
// With the bolt's position.
inline constexpr char kScrewPutBack[] = "pull_in_screw_not_moving";
inline constexpr char kScrewBrokenOff[] = "break_off_screw";
// With no argument.
inline constexpr char kPieceFell[] = "fall_bar_in_game";
inline constexpr char kSpecialOpened[] = "on_remove_spectial_screw";

}  // namespace BoardEvents
