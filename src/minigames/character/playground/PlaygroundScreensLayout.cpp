/*
 * Lays out the two screens with the kit: Build creates the widgets and stores those that are
 * needed later, and their content is filled in elsewhere. The touch areas and the row of switches
 * have their own helpers, called from the HUD's Build.
 */
#include "minigames/character/hud/BoosterButtons.h"
#include "minigames/character/hud/Compass.h"
#include "minigames/character/hud/Congratulation.h"
#include "minigames/character/hud/UIKillCounter.h"
#include "minigames/character/playground/Hero.h"
#include "minigames/character/playground/Playground.h"
#include "minigames/character/playground/PlaygroundScreens.h"
#include "minigames/character/view/JoystickManager.h"
#include "ui/kit/Kit.h"

namespace playground {

void PlaygroundHud::Build() {
    const kit::Box screen = kit::Layer(*this);
    scope_ = screen.Image("character/scope", {1500, 3000}).Hidden();
    BuildTouchAreas();

    compass = screen.Add<Compass>("Compass", {730, 76}).TopLeft(389, 66);
    time_ = screen.Timer({250, 72}).TopRight(149, 66);
    leaderboard = screen.Add<UiLeaderBoardIngame>("Leaderboard", {400, 240}).TopLeft(224, 248);
    killCounter = screen.Add<UIKillCounter>("KillCounter", {460, 90}).TopRight(254, 172);
    const auto health = screen.Bar({.size = {400, 48}}).TopRight(224, 264);
    health.Icon("icons/heart", 80).Left(-10);
    health_ = health;

    freeze = screen.Add<FreezeButton>("Freeze", {140, 140}).TopRight(94, 410);
    screen.Add<QuestTimeButton>("QuestTime", {140, 140}).TopRight(94, 570);
    vision = screen.Add<VisionButton>("Vision", {140, 140}).TopRight(94, 730);
    BuildSwitches();
    banners = screen.Add<Congratulation>("Banners", {1, 1}).At(-40, 330);
}

// The left half of the screen steers and the right half looks and shoots. Both areas must exist
// before the JoystickManager is given their nodes.
void PlaygroundHud::BuildTouchAreas() {
    const kit::Box screen(*this);
    const auto left = screen.Group("FloatingJoystick");
    left.GetNode().SetAnchors({0, 0}, {0.5f, 1});
    const auto stick = left.Group("Rest", {1, 1}).BottomLeft(190, 560).Icon("character/stick", 260);
    stick_ = stick;
    // A child of the stick, so it follows when ShowStick moves the stick to the finger.
    knob_ = stick.Image(kit::Piece("round", kit::Cream), {110, 115});

    const auto right = screen.Group("RotationalJoystick");
    right.GetNode().SetAnchors({0.5f, 0}, {1, 1});
    right.Icon("character/trigger", 260).BottomRight(190, 560);

    joysticks = GetNode().Add<JoystickManager>();
    joysticks->FloatingJoystick = left.GetNode();
    joysticks->RotationalJoystick = right.GetNode();
}

// Clicks go straight to the hero, so hero_ must be set before Build; the constructor sees to that.
void PlaygroundHud::BuildSwitches() {
    const auto row = kit::Box(*this).Row(6).Bottom(290);
    const auto add = [&](const std::string& name, void (Hero::*action)()) {
        // One name yields three keys: "View" becomes the node btnView, the icon character/view and
        // the label Character/View.
        const auto button = row.FeatureButton(
            "btn" + name, {.icon = "character/" + Strings::ToLower(name), .label = "Character/" + name});
        button->OnClick(hero_.Get(), action);
        return button->label;
    };
    add("View", &Hero::ToggleView);
    add("Zoom", &Hero::ToggleScope);
    // The only label that is kept, because ShowRole replaces its text with the current role's
    // name.
    role_ = add("Role", &Hero::NextRole);
    add("Hat", &Hero::NextHat);
    add("Skin", &Hero::NextSkin);
    add("Pet", &Hero::NextPet);
}

void UiPlaygroundResult::Build() {
    const auto column = kit::Popup(*this, {.title = "Character/Ranking", .height = 1080}).Column(12);
    // One row for each figure, which matches the ranking that End passes to Open.
    for (size_t i = 0; i < Playground::kFigures; ++i)
        rows_.push_back(column.Add<ElementLeaderboardEndgame>("Row", {760, 100}));
    column.Space(16);
    const auto buttons = column.Row(24);
    btnRetry = buttons.Button("btnRetry", {.label = "Common/Retry", .colour = kit::Orange, .size = {360, 150}});
    btnRevive = buttons.Button("btnRevive", {.label = "Character/Revive", .size = {360, 150}});
}

}  // namespace playground
