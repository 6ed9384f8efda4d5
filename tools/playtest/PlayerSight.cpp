// The player's eyes.
#include <fmt/ranges.h>

#include <algorithm>
#include <set>

#include "core/flow/GameManager.h"
#include "engine/scene/Faults.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Inspect.h"
#include "platform/Device.h"
#include "platform/PreferenceStore.h"
#include "playtest/Player.h"
#include "ui/dialogs/PopupDialogCanvas.h"
#include "ui/dialogs/PopupNoInternet.h"
#include "ui/hud/UILevelInfo.h"
#include "ui/kit/Options.h"
#include "ui/rating/PopupRateGame.h"
#include "ui/shell/UICanvas.h"

namespace {

// Of a size that fitting brought down to the floor.
constexpr float kSizeSlack = 0.05f;

// The HUD and three dialogs are screens without being a UICanvas.
bool IsScreen(const Component* component) {
    // The HUD and the offline popup are asked whether they show, since finding the component is
    // not enough for them. Both tests must return early; the types below count as soon as they are
    // found.
    if (const auto* hud = dynamic_cast<const UILevelInfo*>(component)) return hud->IsShow();
    if (const auto* offline = dynamic_cast<const PopupNoInternet*>(component)) return offline->Overlay().ActiveSelf();
    return dynamic_cast<const UICanvas*>(component) || dynamic_cast<const PopupRateGame*>(component) ||
           dynamic_cast<const PopupDialogCanvas*>(component);
}

// A screen with no Canvas above it sorts as 0.
int SortingOrderOf(const Component* screen) {
    const Canvas* canvas = screen->GetNode().GetInParent<Canvas>();
    return canvas ? canvas->SortingOrder() : 0;
}

// Works by class name, not by instance: a class with one screen in the plain search and another
// only in the wider one is not hidden. The set also gives the names once each and in alphabetical
// order.
std::set<std::string> HiddenScreens() {
    std::set<std::string> names;
    for (const UICanvas* screen : Scenes::FindAll<UICanvas>(true)) names.insert(screen->ClassName());
    for (const UICanvas* screen : Scenes::FindAll<UICanvas>()) names.erase(screen->ClassName());
    return names;
}

Json DescribeControls() {
    Json controls = Json::Array();
    for (const auto& [id, control, enabled, rect] : Inspect::Controls()) {
        const Json box = Json::Array(
            {RoundToInt(rect.min.x), RoundToInt(rect.min.y), RoundToInt(rect.Size().x), RoundToInt(rect.Size().y)});
        controls.Push(Json::Object({{"id", id}, {"enabled", enabled}, {"rect", box}}));
    }
    return controls;
}

}  // namespace

// State() calls this with or without a running game, so it does not go through RunningGame(). Each
// value keeps its own type, as the visitor builds the Json from whichever alternative is held.
Json Player::AllPrefs() {
    Json prefs = Json::Object();
    WithDevice([&] {
        for (const auto& [key, value] : platform::Device::Current().Preferences().All())
            prefs.Set(key, std::visit([](const auto& held) { return Json(held); }, value));
    });
    return prefs;
}

std::vector<std::string> Player::Screens() const {
    RunningGame();
    std::vector<Component*> screens = Scenes::FindAll<Component>();
    std::erase_if(screens, std::not_fn(IsScreen));
    // Lowest sorting order first. The sort is stable, so screens of equal order stay as the search
    // found them: orders 10, 0, 10 come out as second, first, third. It must run on the
    // components, as a name no longer leads to its canvas.
    std::ranges::stable_sort(screens, {}, SortingOrderOf);
    std::vector<std::string> names;
    names.reserve(screens.size());
    for (const Component* screen : screens) names.push_back(screen->ClassName());
    return names;
}

std::vector<std::string> Player::Texts() const {
    RunningGame();
    return Inspect::Texts();
}

std::vector<Inspect::Lettering> Player::CrampedTexts() const {
    RunningGame();
    std::vector<Inspect::Lettering> cramped = Inspect::Letterings();
    // The test describes sound lettering, which is erased; what fails any part of it remains. With
    // the slack, a text 0.04 under the smallest size passes and one 0.06 under is listed.
    std::erase_if(cramped, [](const Inspect::Lettering& lettering) {
        // A badge or a counter must also stand whole on the screen, with nothing over its number.
        const bool pill = lettering.holder == "Badge" || lettering.holder == "Counter";
        return lettering.size >= kit::kSmallestText - kSizeSlack && !lettering.overflows && !lettering.shortened &&
               !(pill && (lettering.offScreen || lettering.covered));
    });
    return cramped;
}

std::vector<std::string> Player::Controls() const {
    RunningGame();
    std::vector<std::string> ids;
    for (const Inspect::ControlInfo& control : Inspect::Controls())
        if (control.enabled) ids.push_back(control.id);
    return ids;
}

// Matches a whole text exactly: "Play" is not seen where only "Play again" stands.
bool Player::Sees(const std::string& text) const {
    return std::ranges::count(Texts(), text) > 0;
}

bool Player::Shows(const std::string& screenClass) const {
    return std::ranges::count(Screens(), screenClass) > 0;
}

// A disabled control counts as not there, because Controls() leaves it out.
bool Player::CanTap(const std::string& controlId) const {
    return std::ranges::count(Controls(), controlId) > 0;
}

std::string Player::GameStateName() const {
    RunningGame();
    const auto manager = GameManager::Instance();
    return manager ? EnumName(manager->CurrentGameState()) : "";
}

std::string Player::Surroundings() const {
    return fmt::format("state: {}; screens: {}; controls: {}", GameStateName(), fmt::join(Screens(), " "),
                       fmt::join(Controls(), " "));
}

// Works without a running game, but then gives only the four defaults, the preferences, the events
// and the faults. The readers that call RunningGame() must stay inside the check of game_.
Json Player::State() {
    // A script finds these keys also during the splash, and in a mini-game.
    Json state = Json::Object({{"state", ""}, {"mode", ""}, {"level", 0}, {"paused", false}});
    if (game_) {
        // With no manager the four defaults stand, while screens, controls and texts are still
        // described.
        if (const auto manager = GameManager::Instance()) {
            state.Set("state", GameStateName()).Set("mode", EnumName(manager->GameMode));
            state.Set("level", manager->CurrentLevel()).Set("paused", manager->IsPause);
        }
        state.Set("screens", Json::From(Screens())).Set("controls", DescribeControls());
        const std::set<std::string> hidden = HiddenScreens();
        state.Set("hidden", Json::From(std::vector(hidden.begin(), hidden.end())));
        state.Set("texts", Json::From(Texts()));
        // The size is rounded for reading, so a text of 13.6 is reported as 14; the test in
        // CrampedTexts() used the exact one.
        Json cramped = Json::Array();
        for (const Inspect::Lettering& text : CrampedTexts())
            cramped.Push(Json::Object({{"text", text.text},
                                       {"size", RoundToInt(text.size)},
                                       {"overflows", text.overflows},
                                       {"shortened", text.shortened},
                                       {"offScreen", text.offScreen},
                                       {"covered", text.covered}}));
        state.Set("cramped", cramped);
        DescribeBoard(state);
    }
    state.Set("prefs", AllPrefs()).Set("events", Json::From(TakeEvents()));
    // Faults are taken last, after everything else that this description calls.
    return state.Set("faults", Json::From(Faults::Take()));
}
