// A fixture that plays the proving levels by taps, with holes by their names.
#pragma once

#include <gtest/gtest.h>

#include "board/commands/CommandStack.h"
#include "board/level/LevelData.h"
#include "board/world/WorldAPI.h"
#include "core/events/EventBroker.h"
#include "core/flow/LevelManager.h"
#include "playtest/Player.h"

class BoardTest : public testing::Test {
protected:
    // The values run on from 900, so kIce is 901 and kChains is 908; a name put in the middle
    // shifts those after it.
    enum Proof { kSwing = 900, kIce, kCountDown, kSwitch, kWeak, kKey, kBomb, kFloat, kChains };

    void StartOn(const std::string& json) { player.StartOnBoard(LevelData::FromJson(Json::Parse(json))); }
    void Tap(const std::string& hole) { player.Hole(player.HoleNamed(hole)); }
    void Move(const std::string& from, const std::string& to) {
        player.MoveScrew(player.HoleNamed(from), player.HoleNamed(to));
    }
    bool HasScrew(const std::string& hole) const { return player.HasScrew(player.HoleNamed(hole)); }
    bool IsFree(const std::string& hole) const { return player.IsFree(player.HoleNamed(hole)); }
    bool IsLifted(const std::string& hole) const { return player.IsLifted(player.HoleNamed(hole)); }
    // Whether a tap lifts that screw, which is then put back.
    bool CanLift(const std::string& hole) {
        // The first tap is the trial. A screw that stays down needs no second tap, while a lifted
        // one is tapped again and gets 0.3 seconds to go back, so the board is left as it was
        // found.
        Tap(hole);
        if (!IsLifted(hole)) return false;
        Tap(hole);
        player.Run(0.3f);
        return true;
    }
    static LevelResult Result() { return LevelManager::Instance()->Result(); }

    // Finds the screw by place, since the name belongs to the hole: the first bolt within 0.01 of
    // the hole's centre is taken, with depth ignored. An empty hole throws, so a caller gets a
    // real node or a failed test.
    Node& ScrewIn(const std::string& hole) const {
        const Vec2 position = player.Board().holes[player.HoleNamed(hole)]->Position();
        for (const auto& bolt : player.Board().AllPins)
            if (glm::distance(Vec2(bolt->Position()), position) < 0.01f) return *bolt;
        throw std::runtime_error("no screw is in " + hole);
    }

    Player player;
};
