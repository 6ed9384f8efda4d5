// The playground's HUD, and the board that is shown when the hero falls or the time is up.
#pragma once

#include <vector>

#include "minigames/character/hud/Leaderboards.h"

// Declares the HUD and the result board. The HUD's public parts are created by its Build and then
// used directly by the playground, while its private parts are refreshed by its own methods.
class Button;
class Compass;
class Congratulation;
class FreezeButton;
class Image;
class JoystickManager;
class UIKillCounter;
class VisionButton;

namespace playground {

class Hero;

class PlaygroundHud : public Component {
public:
    explicit PlaygroundHud(Hero& hero);

    void ShowTime(float seconds);

    // Null until Build has run.
    Ref<Compass> compass;
    Ref<UIKillCounter> killCounter;
    Ref<UiLeaderBoardIngame> leaderboard;
    Ref<Congratulation> banners;
    Ref<JoystickManager> joysticks;
    Ref<FreezeButton> freeze;
    Ref<VisionButton> vision;

private:
    void Build() override;
    void Start() override;
    void LateUpdate() override;

    void BuildTouchAreas();
    void BuildSwitches();
    void ShowRole();
    void ShowStick();

    Ref<Hero> hero_;
    Ref<Text> time_;
    Ref<Text> role_;
    Ref<Image> health_;
    Ref<Node> scope_;
    Ref<Node> stick_;
    Ref<Node> knob_;
};

class UiPlaygroundResult : public UICanvas {
public:
    // The ranking needs at least as many entries as there are rows, since each row reads its own
    // with at().
    void Open(const std::vector<InfoElementLeaderboard>& ranking, bool canRevive);

    // The playground attaches the click handlers.
    Ref<Button> btnRevive;
    Ref<Button> btnRetry;

private:
    void Build() override;

    std::vector<Ref<ElementLeaderboardEndgame>> rows_;
};

}  // namespace playground
