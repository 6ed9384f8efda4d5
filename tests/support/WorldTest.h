// A fixture with an empty running world, for tests of the engine and of single components.
#pragma once

#include <gtest/gtest.h>

#include "engine/scene/World.h"

class WorldTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(kFrame);
    }
    void RunFor(float seconds) { Frames(RoundToInt(seconds / kFrame)); }

    World world;
    Node& root = Scenes::Persistent();
};
