/*
 * Checks that the CSV reader copes with untidy text and that the demo's preferences outlast a
 * relaunch.
 */
#include "minigames/samples/Samples.h"

#include <gmock/gmock.h>

#include "app/minigames/MiniGames.h"
#include "engine/scene/Scenes.h"
#include "minigames/samples/CSVReader.h"
#include "playtest/Player.h"

TEST(CSVReader, ReadsQuotesNumbersAndRaggedLines) {
    using CSVReader::Record;
    // All four line endings split lines. The line with an empty first field is dropped, the
    // backslash vanishes, 12 stays whole while 1e3 becomes a float, a short line gives fewer
    // fields and surplus ones are ignored.
    EXPECT_THAT(CSVReader::Read("a,b\r\n12,\"x,\\y\"\n\r,skipped\r1.5\n1e3,abc,extra\n"),
                testing::ElementsAre(Record{{"a", 12}, {"b", "x,y"}}, Record{{"a", 1.5f}},
                                     Record{{"a", 1000.0f}, {"b", "abc"}}));
    EXPECT_TRUE(CSVReader::Read("").empty());
}

TEST(PreferencesDemo, ItsValuesSurviveAKill) {
    Player player({.registerScenes = MiniGameScenes("character")});
    player.Launch();
    Demo& before = Scenes::Persistent().Add<Demo>();
    before.LoadAll();
    EXPECT_EQ(before.IntegerValue, -1);
    before.Vector3Value = {1, 2, 3};
    before.SaveAll();

    // The component belongs to the old run, so a new one must load the values.
    player.Relaunch();
    Demo& after = Scenes::Persistent().Add<Demo>();
    after.LoadAll();
    EXPECT_EQ(after.Vector3Value, Vec3(1, 2, 3));
}
