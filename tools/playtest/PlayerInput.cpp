// The player's hands.
#include <fmt/format.h>

#include "app/Game.h"
#include "board/world/WorldAPI.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Inspect.h"
#include "playtest/Player.h"

namespace {

using enum WindowEvent::Type;

// Returns a copy, which outlives the list it came from. The id must match in full, unlike the
// endings that Dismiss looks for.
std::optional<Inspect::ControlInfo> FindControl(const std::string& id) {
    for (const Inspect::ControlInfo& control : Inspect::Controls())
        if (control.id == id) return control;
    return std::nullopt;
}

bool IsTyping() {
    return std::ranges::any_of(Inspect::Controls(), [](const Inspect::ControlInfo& found) {
        const auto* field = dynamic_cast<const InputField*>(found.control.Get());
        return field && field->IsFocused();
    });
}

}  // namespace

void Player::Tap(const std::string& controlId) {
    RunningGame();
    // Done before the lookup, so that a sale neither covers the control nor leaves an old position
    // behind.
    SkipGreetings();
    const auto found = FindControl(controlId);
    if (found && !found->enabled) throw std::runtime_error(controlId + " is disabled");
    const std::optional<Vec2> point = found ? Inspect::Reveal(*found->control) : std::nullopt;
    // An id that does not exist ends here too, with the same message as a covered control.
    if (!point) throw std::runtime_error(fmt::format("{} is hidden or covered; {}", controlId, Surroundings()));
    const Ref<Control> control = found->control;
    // The count before the tap is the proof: if it has not changed afterwards, the tap was lost. A
    // control that its own tap destroyed passes, since the reference is then empty.
    const int activations = control->Activations();
    TapAt(*point);
    // As on a control that slides in, and is gone from under the finger when it lifts.
    if (control && control->Activations() == activations)
        throw std::runtime_error(controlId + " did not take the tap: it moved, or did not answer; press waits for it");
}

void Player::WaitAndTap(const std::string& controlId) {
    RunningGame();
    std::optional<Vec2> before;
    Until(
        [&] {
            const auto found = FindControl(controlId);
            // A control that is missing or disabled gives no centre, which also clears the memory,
            // so two good looks in a row are needed. A shift from 100.0 to 100.2 pixels counts as
            // still, one to 100.5 does not.
            const auto centre = found && found->enabled ? std::optional(found->rect.Centre()) : std::nullopt;
            const bool still = centre && before && glm::distance(*centre, *before) < kStillPixels;
            before = centre;
            return still;
        },
        controlId);
    Tap(controlId);
}

void Player::TapAt(Vec2 point) {
    Drag(point, point, 0);
}

// The press must come inside the window; the pointer may leave it on the way.
void Player::Drag(Vec2 from, Vec2 to, float seconds) {
    // The far edges are outside: at a width of 540, x may be 0 or more but must stay below 540.
    if (from.x < 0 || from.y < 0 || from.x >= options_.width || from.y >= options_.height)
        throw std::runtime_error(
            fmt::format("{} {} lies outside the window of {}x{}", from.x, from.y, options_.width, options_.height));
    Touch(from, to, seconds);
}

void Player::Touch(Vec2 from, Vec2 to, float seconds) {
    const auto pointer = [this](WindowEvent::Type type, Vec2 point) {
        RunningGame().Handle({type, point.x, point.y});
        // Each event gets a frame of its own, so the game sees the press before the release.
        Frames(1);
    };
    pointer(PointerDown, from);
    // A tap of 0 s has no moves in between, only press and release. A drag has at least one, so
    // the pointer arrives before it lifts; 0.5 s makes 30 moves.
    const int steps = from == to ? RoundToInt(seconds / kFrame) : std::max(1, RoundToInt(seconds / kFrame));
    for (int step = 1; step <= steps; ++step) pointer(PointerMove, Lerp(from, to, static_cast<float>(step) / steps));
    pointer(PointerUp, to);
}

void Player::Type(const std::string& text) {
    RunningGame();
    if (!IsTyping()) throw std::runtime_error("no text field has the focus; tap one first");
    RunningGame().Handle({.type = WindowEvent::Type::Text, .text = text});
    Frames(1);
    RunningGame().Handle({Enter});
    Frames(1);
}

void Player::Monkey(int actions) {
    const auto anywhere = [this] { return Vec2{whim_.Value() * options_.width, whim_.Value() * options_.height}; };
    const auto onTheBoard = [&] {
        const int holes = HoleCount();
        // On a board four picks in five go to a hole, the rest anywhere.
        return holes > 0 && whim_.Range(0, 4) > 0 ? HolePoint(whim_.Range(0, holes)) : anywhere();
    };
    const auto someControl = [&] {
        const auto controls = Inspect::Controls();
        // The fallback point is drawn even when it is not needed, so each call uses up those
        // random numbers and the sequence for a seed depends on it.
        return (controls.empty() ? std::nullopt : Inspect::Reveal(*whim_.Pick(controls).control)).value_or(anywhere());
    };
    Ref<WorldAPI> lastBoard;
    for (RunningGame(); actions > 0; --actions) {
        const int roll = whim_.Range(0, 100);
        const bool canPlay = IsBoardOpen();
        // The board is remembered as soon as it is seen open, so the stored solution gets one
        // chance per new board, whatever the roll.
        const bool isNewBoard = canPlay && std::exchange(lastBoard, Board()).Get() != &Board();
        // Rolls below 45 follow the solution for all the actions left, 45 to 59 for a few moves.
        // Each move made costs an action, on top of the loop's own.
        if (isNewBoard && roll < 60) {
            // Chance alone would never win a level.
            actions -= FollowSolution(roll < 45 ? actions : std::min(actions, whim_.Range(1, 10)));
        } else if (canPlay && roll >= 20 && roll < 50) {
            MakeAnyMove();
        } else if (roll < 70) {
            // On an open board that is not new, rolls 0 to 19 tap a control and 50 to 69 the
            // board.
            const Vec2 point = roll < 35 ? someControl() : onTheBoard();
            Touch(point, point, 0);
            // One time in five the tap is doubled.
            if (whim_.Range(0, 5) == 0) Touch(point, point, 0);
        } else if (roll < 78) {
            const Vec2 from = anywhere();
            Touch(from, anywhere(), whim_.Range(0.05f, 0.4f));
        } else {
            // Rolls from 78 up let the game run on untouched.
            Run(whim_.Range(0.1f, 1.5f));
        }
        Frames(whim_.Range(0, 10));
    }
}
