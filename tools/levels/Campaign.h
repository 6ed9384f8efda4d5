// What the stage tables ask of each board, and the checks that it delivers.
#pragma once

#include <string>
#include <vector>

#include "board/level/LevelData.h"

namespace levels {

// Over all the places where a board is played.
struct Booking {
    int id = 0;
    // In the default set, from 1; 0 when it is not played there.
    int stage = 0;
    // It follows another board in a campaign stage.
    bool isMain = false;
    // The tightest time limit.
    float seconds = 180;
    // The difficulty assist may take its first bar, or reveal its secret holes.
    bool losesBar = false;
    bool needsSecretHoles = false;

    // What a brisk player may take and still have three stars.
    float ThreeStarSeconds() const { return seconds * 2 / 3; }
};

// Of the three stage sets and the streak challenge, by id.
std::vector<Booking> Bookings();

// What is wrong with the board for that booking, as far as can be told without playing it.
std::vector<std::string> FindFlaws(const LevelData& level, const Booking& booking);

}  // namespace levels
