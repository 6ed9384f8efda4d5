// The player's hands.
#include <fmt/format.h>

#include "app/Game.h"
#include "core/flow/GameManager.h"
#include "engine/ui/Inspect.h"
#include "monetisation/sales/UINoAds.h"
#include "playtest/Player.h"
#include "ui/shell/UiController.h"

namespace {

using enum WindowEvent::Type;

constexpr float kStillPixels = 0.25f;

std::optional<Inspect::ControlInfo> FindControl(const std::string& id) {
    for (const Inspect::ControlInfo& control : Inspect::Controls())
        if (control.id == id) return control;
    return std::nullopt;
}

bool IsSaleOnTop() {
    const auto game = GameManager::Instance();
    if (!game || !game->uiController || !game->uiController->PopupNoAds) return false;
    const Node* top = nullptr;
    for (const Node* popup : game->uiController->PopupNoAds->GetNode().Parent()->Children())
        if (popup->ActiveSelf()) top = popup;
    return top && top->Get<OfferPopup>();
}

}  // namespace

void Player::Tap(const std::string& controlId) {
    RunningGame();
    if (options_.closesSales) CloseSales();
    const auto found = FindControl(controlId);
    if (found && !found->enabled) throw std::runtime_error(controlId + " is disabled");
    const std::optional<Vec2> point = found ? Inspect::Reveal(*found->control) : std::nullopt;
    if (!point) throw std::runtime_error(fmt::format("{} is hidden or covered; {}", controlId, Surroundings()));
    TapAt(*point);
}

void Player::WaitAndTap(const std::string& controlId) {
    RunningGame();
    std::optional<Vec2> before;
    Until(
        [&] {
            const auto found = FindControl(controlId);
            const auto centre = found && found->enabled ? std::optional(found->rect.Centre()) : std::nullopt;
            const bool still = centre && before && glm::distance(*centre, *before) < kStillPixels;
            before = centre;
            return still;
        },
        controlId);
    Tap(controlId);
}

void Player::CloseSales() {
    // One that is still springing in may take a second tap.
    constexpr int kMostTaps = 20;
    for (int taps = 0; taps < kMostTaps && IsSaleOnTop(); ++taps) {
        const auto controls = Inspect::Controls();
        const auto close = std::ranges::find_if(controls, [](const Inspect::ControlInfo& control) {
            return control.id.ends_with("Pack.btnHome") || control.id == "UINoAds.btnExit";
        });
        const auto point = close == controls.end() ? std::nullopt : Inspect::Reveal(*close->control);
        if (!point) return;
        TapAt(*point);
    }
}

void Player::TapAt(Vec2 point) {
    Drag(point, point, 0);
}

void Player::Drag(Vec2 from, Vec2 to, float seconds) {
    const auto pointer = [this](WindowEvent::Type type, Vec2 point) {
        RunningGame().Handle({type, point.x, point.y});
        Frames(1);
    };
    pointer(PointerDown, from);
    const int steps = from == to ? RoundToInt(seconds / kFrame) : std::max(1, RoundToInt(seconds / kFrame));
    for (int step = 1; step <= steps; ++step) pointer(PointerMove, Lerp(from, to, static_cast<float>(step) / steps));
    pointer(PointerUp, to);
}

void Player::Type(const std::string& text) {
    RunningGame().Handle({.type = WindowEvent::Type::Text, .text = text});
    Frames(1);
    RunningGame().Handle({Enter});
    Frames(1);
}

void Player::Monkey(int actions) {
    const auto anywhere = [this] { return Vec2{whim_.Value() * options_.width, whim_.Value() * options_.height}; };
    const auto onTheBoard = [&] {
        const int holes = HoleCount();
        return holes > 0 && whim_.Range(0, 4) > 0 ? HolePoint(whim_.Range(0, holes)) : anywhere();
    };
    const auto someControl = [&] {
        const auto controls = Inspect::Controls();
        return (controls.empty() ? std::nullopt : Inspect::Reveal(*whim_.Pick(controls).control)).value_or(anywhere());
    };
    for (RunningGame(); actions > 0; --actions) {
        const int roll = whim_.Range(0, 100);
        if (roll < 70) {
            const Vec2 point = roll < 35 ? someControl() : onTheBoard();
            TapAt(point);
            if (whim_.Range(0, 5) == 0) TapAt(point);
        } else if (roll < 78) {
            const Vec2 from = anywhere();
            Drag(from, anywhere(), whim_.Range(0.05f, 0.4f));
        } else {
            Run(whim_.Range(0.1f, 1.5f));
        }
        Frames(whim_.Range(0, 10));
    }
}
