/*
 * Starts a device under conditions that must each stop it, and checks that the exception carries
 * the matching cause. The conditions sit in a table of closures, so one is set up only when its
 * turn comes. A single loop then tells a start that succeeds from one refused for another cause or
 * stopped by some other exception.
 */
#include "platform/Refusal.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <functional>

#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/TestDevice.h"
#include "support/TemporaryFolder.h"
#include "support/TimeZone.h"

namespace {

using platform::Refusal;

TEST(Refusal, EachCauseOfARefusedStartIsToldWithWhatThePlayerCanDo) {
    for (const Refusal refusal : platform::kRefusals)
        EXPECT_THAT(std::string(platform::Remedy(refusal)), testing::EndsWith(".")) << static_cast<int>(refusal);

    TemporaryFolder root;
    struct Case {
        const char* cause;
        Refusal refusal;
        std::function<void()> start;
    };
    const Case cases[] = {
        {"neither XDG_DATA_HOME nor HOME is set", Refusal::NoHome,
         [] {
             // Both guards are declared before the device, so they are still in force while its
             // constructor looks for a data folder.
             const Environment home("HOME", nullptr);
             const Environment data("XDG_DATA_HOME", nullptr);
             platform::Device device({});
         }},
        {"a folder that cannot be made", Refusal::FolderUnusable,
         [] { platform::Device device({.dataDir = "/proc/timberfall"}); }},
        {"the game's own files", Refusal::FolderAmongGameFiles,
         [] { platform::Device device({.dataDir = Files::AssetFolder() / "levels"}); }},
        {"a folder that another run holds", Refusal::AlreadyRunning,
         [] {
             // The first device stays open until the end of this scope, so its folder is still
             // held when the second start is tried on it.
             TestDevice first;
             platform::Device device({.dataDir = first.Folder()});
         }},
        {"a save that a newer version made", Refusal::NewerSave,
         [&] {
             sqlite3* database = nullptr;
             sqlite3_open((root.path / "prefs.db").c_str(), &database);
             // The note column is NOT NULL and has no default, so an insert that names only key
             // and value fails on this table.
             sqlite3_exec(database,
                          "CREATE TABLE prefs (key TEXT PRIMARY KEY, value, note TEXT NOT NULL) WITHOUT ROWID", nullptr,
                          nullptr, nullptr);
             // Closed before the start, so that the device meets a finished file and no open
             // connection of the test.
             sqlite3_close(database);
             platform::Device device({.dataDir = root.path});
         }},
    };
    for (const auto& [cause, refusal, start] : cases) {
        try {
            start();
            ADD_FAILURE() << cause << ": the start was not refused";
        } catch (const platform::RefusedStart& refused) {
            EXPECT_EQ(refused.Why(), refusal) << cause << ": " << refused.what();
        } catch (const std::exception& other) {
            ADD_FAILURE() << cause << ": refused with no cause: " << other.what();
        }
    }
}

}  // namespace
