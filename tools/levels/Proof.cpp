/*
 * Plays one level in the real game, in up to four trials that share a single player, and reports a
 * failure as an exception that begins with the trial's name. The untouched trial leaves its board
 * running and the brisk trial solves that same board, so these two must stay in this order. The
 * slow trial and the one without a bar each start the level afresh.
 */
#include "levels/Proof.h"

#include <fmt/format.h>

#include "board/world/WorldAPI.h"
#include "core/flow/LevelManager.h"
#include "engine/scene/Time.h"
#include "levels/Rehearsal.h"
#include "playtest/Player.h"

namespace levels {
namespace {

constexpr float kUntouchedSeconds = 2;
constexpr float kStillBar = 0.01f;
// A chain takes up a little slack.
constexpr float kStillChain = 0.08f;
// The slow game is a test of the solution, not of the clock.
constexpr int kAmpleSeconds = 900;

void ExpectUntouched(Player& player, const LevelData& level) {
    player.Run(kUntouchedSeconds);
    // The piece count is checked before the positions because the loop below looks up each of the
    // level's pieces in AllChains by its index.
    if (LevelManager::Instance()->Result() != LevelResult::NotDecided || player.Pieces() != std::ssize(level.pieces))
        throw std::runtime_error("it comes apart");
    for (size_t i = 0; i < level.pieces.size(); ++i) {
        const PieceData& piece = level.pieces[i];
        // A chain is judged by a middle link: with 6 joints that is link 2, which starts halfway
        // between joints 2 and 3. A chain needs at least two joints, or the unsigned subtraction
        // wraps round.
        const size_t link = piece.IsChain() ? piece.joints.size() / 2 - 1 : 0;
        const Vec2 start = piece.IsChain() ? (piece.joints[link] + piece.joints[link + 1]) / 2.0f : piece.position;
        const Vec2 now = player.Board().AllChains[i]->Child(link).Position();
        if (glm::distance(now, start) > (piece.IsChain() ? kStillChain : kStillBar))
            throw std::runtime_error(fmt::format("pieces[{}] moves", i));
    }
}

// Puts the trial's name in front of the message, so "pieces[2] moves" becomes "untouched:
// pieces[2] moves".
void Trial(const char* name, const std::function<void()>& play) {
    try {
        play();
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", name, error.what()));
    }
}

}  // namespace

float Prove(const LevelData& level, const Booking& booking) {
    Player player;
    player.SetRemote("config_level_time_easy", kAmpleSeconds);
    player.SetRemote("can_show_introduce_mechanic", false);
    // A win moves the player on, towards unlocks whose popups would cover the board.
    const auto start = [&] {
        if (player.IsRunning()) player.Kill();
        player.SetPref("DisplayStage", 1);
        player.SetPref("StagePass", 0);
        player.StartOnBoard(level);
    };

    float seconds = 0;
    Trial("untouched", [&] {
        start();
        ExpectUntouched(player, level);
    });
    Trial("at a brisk pace", [&] {
        const double began = Time::Now();
        player.Solve(kBriskPace);
        seconds = static_cast<float>(Time::Now() - began);
        if (seconds > booking.ThreeStarSeconds())
            throw std::runtime_error(
                fmt::format("{:.0f} s of {} is too slow for three stars", seconds, booking.seconds));
    });
    Trial("at a slow pace", [&] {
        start();
        player.Solve(kSlowPace);
    });
    if (!booking.losesBar) return seconds;
    Trial("without the assist's bar", [&] {
        start();
        player.Board().RemoveBarChain(*player.Board().AllChains.front(), false);
        player.Solve(kBriskPace);
    });
    return seconds;
}

}  // namespace levels
