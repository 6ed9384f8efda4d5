// A fixture for the boosters and for what depends on a stage's second level.
#pragma once

#include "board/BoardTest.h"
#include "core/flow/GameManager.h"

class BoosterTest : public BoardTest {
protected:
    enum Slot { kHammer, kScrewdriver, kUndo, kReplay };

    // Two bars, two free holes, a covered and a secret one.
    static constexpr char kBoard[] = R"({"screws": {"a": [-3, 0], "b": [-1, 0], "c": [1, 0], "d": [3, 0]},
        "holes": {"x": [-1, 3], "y": [0, 3]}, "covered": {"z": [2, 3]}, "secret": {"s": [-3, 3]},
        "pieces": [{"bar": "a b"}, {"bar": "c d"}], "solution": "a>x b>y . c>a d>b"})";

    void SetStage(int stage) {
        player.SetPref("DisplayStage", stage);
        player.SetPref("StagePass", stage - 1);
    }

    // Launches if need be, and starts a stage of these boards. It skips no introduction.
    void StartStage(const std::vector<std::string>& boards) {
        if (!player.IsRunning()) player.Launch();
        Stage stage;
        for (const std::string& board : boards) {
            stage.Levels.push_back(9000 + static_cast<int>(stage.Levels.size()));
            LevelData::Substitute(stage.Levels.back(), LevelData::FromJson(Json::Parse(board)));
        }
        GameManager::Instance()->SetIsAutoStart(true);
        GameManager::Instance()->LoadStage(stage);
        player.Run(1.5f);
    }

    void WinWarmUp() {
        StartStage({kBoard, kBoard});
        player.Solve();
    }

    void ReachSecondLevel() {
        WinWarmUp();
        player.Until("IN_GAME");
    }

    static std::string ButtonOf(Slot slot) { return "BoosterButton.button#" + std::to_string(slot); }
    void Press(Slot slot, const std::string& choice) {
        player.WaitAndTap(ButtonOf(slot));
        player.WaitAndTap("PopupBooster." + choice);
    }
    void TapBetween(const std::string& a, const std::string& b) {
        player.TapAt((player.HolePoint(player.HoleNamed(a)) + player.HolePoint(player.HoleNamed(b))) / 2.f);
    }
};
