// Whole games in the board model: a stored solution, and players who do not plan.
#pragma once

#include <functional>
#include <span>

#include "levels/BoardModel.h"
#include "platform/Random.h"

namespace levels {

using Solution = std::vector<SolutionMove>;

// Seconds from one tap to the next.
inline constexpr float kBriskPace = 0.5f;
inline constexpr float kSlowPace = 1.5f;

// The departures that every solution has to survive.
std::span<const Wobble> Wobbles();

// Plays on from the model's state; true for a win. `beforeMove` is told the index of each move about to be made.
bool Rehearse(BoardModel& model, const Solution& solution, float pace, const std::function<void(int)>& beforeMove = {});

// A board under every wobble, to try solutions on.
class StressTest {
public:
    explicit StressTest(const LevelData& level);

    // At a brisk, a middling and a slow pace.
    bool Survives(const Solution& solution);
    bool SurvivesWithout(int piece, const Solution& solution);

private:
    std::vector<std::unique_ptr<BoardModel>> models_;
};

enum class Habit {
    // Any screw into any free hole.
    Random,
    // A screw that holds something, into a hole where it pins nothing if there is one; but never looks ahead.
    Careless,
};

// One game from the start, at the brisk pace; true for a win in time.
bool PlayBlindly(BoardModel& model, Habit habit, float secondsAllowed, RandomGenerator& random);
// From 0 to 1, and the same on every run.
float WinRate(const LevelData& level, Habit habit, float secondsAllowed, int games);

}  // namespace levels
