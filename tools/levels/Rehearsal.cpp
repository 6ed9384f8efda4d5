/*
 * Plays games on a BoardModel by moving its clock forward between taps. Rehearse replays given
 * moves, and StressTest repeats that on one model per wobble. PlayBlindly draws its moves at
 * random, and WinRate averages its games. Models are reused, so whoever wants a fresh game
 * restarts the model first; Rehearse itself does not.
 */
#include "levels/Rehearsal.h"

#include <algorithm>

#include "engine/scene/Time.h"

namespace levels {
namespace {

constexpr Wobble kWobbles[] = {
    {.push = 0.9f, .friction = 1.08f, .damping = 1.02f},
    {.push = 1.1f, .friction = 0.92f, .damping = 0.98f, .linger = 0.6f},
    {.push = 1.01f},
};
constexpr float kPaces[] = {kBriskPace, 0.8f, kSlowPace};
constexpr float kPatience = 6;

// Tests the condition before the first step, so one that already holds costs no time. Otherwise it
// steps the model until the condition holds, the board blows up or kPatience runs out.
bool WaitFor(BoardModel& model, const std::function<bool()>& condition) {
    for (const float deadline = model.State().seconds + kPatience; !condition(); model.Wait(Time::kFixedStep))
        if (model.State().seconds > deadline || model.State().blownUp) return false;
    return true;
}

std::vector<int> HolesWhere(const BoardModel& model, const std::function<bool(int)>& condition) {
    std::vector<int> holes;
    for (int hole = 0; hole < std::ssize(model.Level().holes); ++hole)
        if (condition(hole)) holes.push_back(hole);
    return holes;
}

// Narrows the list only when some entry qualifies, so a list that had entries never becomes empty
// and there is still one to pick.
void Prefer(std::vector<int>& holes, const std::function<bool(int)>& condition) {
    if (std::ranges::any_of(holes, condition)) std::erase_if(holes, std::not_fn(condition));
}

}  // namespace

std::span<const Wobble> Wobbles() {
    return kWobbles;
}

bool Rehearse(BoardModel& model, const Solution& solution, float pace, const std::function<void(int)>& beforeMove) {
    const BoardState& state = model.State();
    float lastTap = state.seconds;
    const auto tap = [&](const std::function<bool()>& possible) {
        // The pace runs from tap to tap, so time spent settling counts towards it: at a pace of
        // 0.5, a move that settled in 0.3 s leaves 0.2 s to wait.
        model.Wait(lastTap + pace - state.seconds);
        const bool tapped = WaitFor(model, possible);
        lastTap = state.seconds;
        return tapped;
    };
    for (int i = 0; i < std::ssize(solution) && !state.IsWon(); ++i) {
        const SolutionMove& move = solution[i];
        // The board may be won while waiting for a tap that never becomes possible, so giving up
        // still reports the state.
        if (!tap([&] { return model.CanLift(move.from); })) return state.IsWon();
        // Lifting and placing are separate taps, so a move takes at least two paces, or 1 s at the
        // brisk one.
        if (!tap([&] { return model.IsFree(move.to) && !model.IsSwept(move.to); })) return state.IsWon();
        if (beforeMove) beforeMove(i);
        model.Move(move.from, move.to);
        if (move.settle) model.Settle();
        model.Wait(move.wait);
    }
    model.Settle();
    return state.IsWon();
}

StressTest::StressTest(const LevelData& level) {
    for (const Wobble& wobble : Wobbles()) models_.push_back(std::make_unique<BoardModel>(level, wobble));
}

bool StressTest::Survives(const Solution& solution) {
    for (const float pace : kPaces) {
        for (const auto& model : models_) {
            model->Restart();
            if (!Rehearse(*model, solution, pace)) return false;
        }
    }
    return true;
}

bool StressTest::SurvivesWithout(int piece, const Solution& solution) {
    return std::ranges::all_of(models_, [&](const auto& model) {
        // The restart has to come first, as it would undo the removal.
        model->Restart();
        model->RemovePiece(piece);
        return Rehearse(*model, solution, kBriskPace);
    });
}

bool PlayBlindly(BoardModel& model, Habit habit, float secondsAllowed, RandomGenerator& random) {
    model.Restart();
    const BoardState& state = model.State();
    while (!state.IsWon() && !state.blownUp && state.seconds < secondsAllowed) {
        std::vector<int> screws = HolesWhere(model, [&](int hole) { return model.CanLift(hole); });
        std::vector<int> holes = HolesWhere(model, [&](int hole) { return model.IsFree(hole); });
        if (screws.empty() || holes.empty()) return false;
        if (habit == Habit::Careless) {
            Prefer(screws, [&](int hole) { return state.HeldBy(hole) > 0 || state.leanedOn[hole]; });
            Prefer(holes, [&](int hole) { return model.RingsOver(hole) == 0; });
        }
        model.Wait(kBriskPace);
        const float tapped = state.seconds;
        const int from = random.Pick(screws);
        model.Move(from, random.Pick(holes));
        model.Settle();
        model.Wait(tapped + kBriskPace - state.seconds);
    }
    // The loop looks at the clock only between moves, so the last move can win too late.
    return state.IsWon() && state.seconds <= secondsAllowed;
}

float WinRate(const LevelData& level, Habit habit, float secondsAllowed, int games) {
    BoardModel model(level);
    // One generator serves all the games, so they differ from each other while the fixed seed
    // keeps the total repeatable. `games` must be at least 1, as it is the divisor below.
    RandomGenerator random(1);
    int wins = 0;
    for (int game = 0; game < games; ++game) wins += PlayBlindly(model, habit, secondsAllowed, random);
    return static_cast<float>(wins) / games;
}

}  // namespace levels
