/*
 * Runs a device over a folder on disk and checks what its preferences, files and pending
 * notifications keep through restarts, kills, a full disk and changed or removed files. The usual
 * path is to store through the static calls of Prefs or StandIns, let a frame write it, disturb
 * the folder or end the device, then open it again and compare. What is set after the last frame
 * is lost in a kill, so the order of frame and kill decides what a test may expect.
 */
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>

#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/PreferenceStore.h"
#include "platform/Prefs.h"
#include "platform/TestDevice.h"
#include "platform/services/local/StandIns.h"
#include "support/Await.h"
#include "support/LoopbackServer.h"

namespace {

// While one lives, no file can grow.
class FullDisk {
public:
    // A write past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
    // the write fail with an error that the tested code can see. It is set first, before the limit
    // drops.
    FullDisk() : handler_(signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &before_);
        // Only the soft limit falls to 0. A process without privileges could not raise the hard
        // one again in the destructor.
        const rlimit none{0, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before_);
        signal(SIGXFSZ, handler_);
    }

private:
    sighandler_t handler_;
    rlimit before_{};
};

TEST(Prefs, KeepTheirTypesAcrossARestart) {
    TestDevice device;
    Prefs::SetInt("int", -3);
    // A whole number stored as a float must stay a float: GetInt below finds no int under this key
    // and gives its default, 9.
    Prefs::SetFloat("float", 2);
    // The quote and dashes would end a statement early if keys were pasted into the SQL, and "12"
    // would come back as a number if the column converted texts that look like one.
    Prefs::SetString("text'; --", "12");
    Prefs::SetString("broken", "{");
    Prefs::SetInt("gone", 1);
    device.RunFrame();
    Prefs::DeleteKey("gone");
    device.Restart();
    EXPECT_EQ(Prefs::GetInt("int"), -3);
    EXPECT_EQ(Prefs::GetFloat("float"), 2);
    EXPECT_EQ(Prefs::GetString("text'; --"), "12");
    EXPECT_EQ(Prefs::GetInt("float", 9), 9);
    EXPECT_FALSE(Prefs::HasKey("gone"));
    EXPECT_FALSE(Prefs::GetDate("broken"));
    EXPECT_FALSE(Prefs::GetRecord<std::vector<int>>("broken"));
}

// The parser's own count of its work: a record read every frame costs one parse for each text that it holds.
TEST(Prefs, ARecordIsParsedOncePerChangeHoweverOftenItIsRead) {
    TestDevice device;
    const auto parsesOf = [](const std::function<void()>& reads) {
        const int64_t before = Json::Parses();
        for (int i = 0; i < 100; ++i) reads();
        return Json::Parses() - before;
    };
    Prefs::SetRecord("record", std::vector<int>{1, 2});
    EXPECT_EQ(parsesOf([] { EXPECT_EQ(Prefs::GetRecord<std::vector<int>>("record")->size(), 2u); }), 1);
    EXPECT_EQ(parsesOf([] { EXPECT_TRUE(Prefs::GetRecord<std::set<int>>("record")); }), 1);
    // The same text again is no change: the vector parsed earlier still serves, even though a set
    // was read in between.
    Prefs::SetRecord("record", std::vector<int>{1, 2});
    EXPECT_EQ(parsesOf([] { Prefs::GetRecord<std::vector<int>>("record"); }), 0);
    Prefs::SetRecord("record", std::vector<int>{3});
    EXPECT_EQ(parsesOf([] { EXPECT_EQ(Prefs::GetRecord<std::vector<int>>("record")->front(), 3); }), 1);
    // A text that does not parse is remembered as well: 100 failed reads cost one parse.
    Prefs::SetString("record", "{");
    EXPECT_EQ(parsesOf([] { EXPECT_FALSE(Prefs::GetRecord<std::vector<int>>("record")); }), 1);
    Prefs::SetInt("record", 4);
    EXPECT_EQ(parsesOf([] { EXPECT_FALSE(Prefs::GetRecord<std::vector<int>>("record")); }), 0);
    Prefs::SetRecord("record", std::vector<int>{5});
    Prefs::DeleteKey("record");
    EXPECT_EQ(parsesOf([] { EXPECT_FALSE(Prefs::GetRecord<std::vector<int>>("record")); }), 0);
    Prefs::SetRecord("record", std::vector<int>{6});
    EXPECT_EQ(Prefs::GetRecord<std::vector<int>>("record")->front(), 6);
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::GetRecord<std::vector<int>>("record"));
    Prefs::SetRecord("record", std::vector<int>{7});
    device.Restart();
    EXPECT_EQ(parsesOf([] { EXPECT_EQ(Prefs::GetRecord<std::vector<int>>("record")->front(), 7); }), 1);
}

TEST(Prefs, AWholeNumberStoredOutOfRangeSaturates) {
    // Reads are held to a billion either way, not to the range of int: -1,500,000,000 would fit an
    // int and still reads as -1,000,000,000. 4294967396 is 2^32 + 100, which a plain cast to 32
    // bits would turn into 100.
    const std::pair<int64_t, int> cases[] = {{2147483648, 1'000'000'000},
                                             {4294967396, 1'000'000'000},
                                             {-5'000'000'000, -1'000'000'000},
                                             {-1'500'000'000, -1'000'000'000},
                                             {-250, -250},
                                             {999'999'999, 999'999'999}};
    TestDevice device;
    // The rows go in while the device is closed. It stored nothing before, so the plain CREATE
    // TABLE below meets no table of that name.
    device.Close();
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open((device.Folder() / "prefs.db").c_str(), &database), SQLITE_OK);
    std::string sql = "CREATE TABLE prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID;";
    for (const auto& [stored, read] : cases) sql += fmt::format("INSERT INTO prefs VALUES ('{}', {});", stored, stored);
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);
    device.Open();
    for (const auto& [stored, read] : cases) EXPECT_EQ(Prefs::GetInt(std::to_string(stored)), read) << stored;
}

// As a later version might have made it: with more columns, and a row that fills them.
void MakeTable(const std::filesystem::path& folder, const std::string& columns, const std::string& values,
               const std::string& options = "WITHOUT ROWID") {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open((folder / "prefs.db").c_str(), &database), SQLITE_OK);
    // The values bring their own leading comma: ", 'n'" inserts ('gold', 5, 'n'), and an empty
    // text inserts ('gold', 5).
    const std::string sql =
        fmt::format("CREATE TABLE prefs (key TEXT PRIMARY KEY, {}) {}; INSERT INTO prefs VALUES ('gold', 5{})", columns,
                    options, values);
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);
}

TEST(Prefs, ATableWithMoreColumnsTakesOurWritesAndOneThatCannotIsRefusedAtTheStart) {
    const std::pair<const char*, const char*> tables[] = {
        {"value, note", ", 'n'"}, {"value, note TEXT DEFAULT 'x', changed INTEGER", ", 'n', 1"}};
    for (const auto& [columns, values] : tables) {
        TestDevice device;
        device.Close();
        MakeTable(device.Folder(), columns, values);
        device.Open();
        Prefs::SetInt("gold", Prefs::GetInt("gold") + 2);
        Prefs::SetString("name", "Ada");
        device.RunFrame();
        EXPECT_FALSE(device->Preferences().Fault()) << columns;
        device.Restart();
        EXPECT_EQ(Prefs::GetInt("gold"), 7) << columns;
        EXPECT_EQ(Prefs::GetString("name"), "Ada") << columns;
    }
    // Each takes only some of what the game stores: a text, a number that is not whole, or a long text.
    const std::pair<const char*, const char*> refusing[] = {
        {"value, note TEXT NOT NULL", ", 'n'"},
        {"value INTEGER", "STRICT, WITHOUT ROWID"},
        {"value REAL", "STRICT, WITHOUT ROWID"},
        {"value INTEGER CHECK (typeof(value) = 'integer' OR typeof(value) = 'text')", "WITHOUT ROWID"},
        {"value CHECK (typeof(value) <> 'text' OR length(value) < 60)", "WITHOUT ROWID"},
    };
    for (const auto& [columns, extra] : refusing) {
        TestDevice device;
        device.Close();
        // The second text is either values or table options. ", 'n'" has no ROWID in it and goes
        // in as values, with the default options; "STRICT, WITHOUT ROWID" goes in as options, with
        // no further values.
        const bool isOption = std::string(extra).find("ROWID") != std::string::npos;
        MakeTable(device.Folder(), columns, isOption ? "" : extra, isOption ? extra : "WITHOUT ROWID");
        EXPECT_THAT([&] { device.Open(); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("newer version")))
            << columns;
        EXPECT_FALSE(Files::Exists(device.Folder() / "prefs.db.damaged"));
    }
}

TEST(Prefs, AKillDropsOnlyTheUnfinishedFrame) {
    TestDevice device;
    Prefs::SetInt("gold", 100);
    device.RunFrame();
    // No frame runs between this change and the kill, so 40 is dropped and the 100 written by the
    // frame above is read back.
    Prefs::SetInt("gold", 40);
    device->Kill();
    device.Restart();
    EXPECT_EQ(Prefs::GetInt("gold"), 100);
}

TEST(Prefs, ADamagedSaveIsKeptAndTheBackupTakesOver) {
    // SQLite opens an empty file as a new, empty database without complaint, so that damage shows
    // only as missing content. The 9000 bytes of x are no database at all.
    for (const std::string& damage : {std::string(), std::string(9000, 'x')}) {
        TestDevice device;
        Prefs::SetInt("gold", 100);
        device.Restart();
        device.Close();
        Files::Replace(device.Folder() / "prefs.db", damage);
        device.Open();
        // A second start shows that the restored value was written to the folder again, not only
        // held in memory.
        device.Restart();
        EXPECT_EQ(Prefs::GetInt("gold"), 100);
        EXPECT_EQ(Files::Read(device.Folder() / "prefs.db.damaged"), damage);
    }
}

TEST(Device, AFullDiskLosesNothing) {
    TestDevice device;
    Prefs::SetInt("gold", 1);
    Files::Replace(Files::DataPath("file"), "old");
    device.Close();
    {
        FullDisk full;
        device.Open();
        Prefs::SetInt("gold", Prefs::GetInt("gold") + 1);
        device.RunFrame();
        EXPECT_FALSE(Files::Replace(Files::DataPath("file"), "new"));
    }
    // There is room again. Time moves on before the next frame, which must store the 2 held in
    // memory; the kill right after it leaves no orderly close to do that instead.
    device->Advance(2);
    device.RunFrame();
    device->Kill();
    device.Restart();
    EXPECT_EQ(Prefs::GetInt("gold"), 2);
    EXPECT_EQ(Files::Read(Files::DataPath("file")), "old");
}

TEST(Device, AFolderRemovedWhileItRunsIsMadeAgainFromWhatItHolds) {
    TestDevice device;
    Prefs::SetInt("gold", 100);
    Prefs::SetString("name", "Ada");
    platform::StandIns::Current().notifications.Send({.title = "t", .deliveryTime = DateTime(2027, 1, 1)});
    device.RunFrame();
    std::filesystem::remove_all(device.Folder());
    // Nothing was set since the last frame, so this one must notice the loss by itself and write
    // the whole content again.
    device.RunFrame();
    for (const char* file : {"prefs.db", "prefs.backup.db", "lock", "notifications.json"})
        EXPECT_TRUE(Files::Exists(device.Folder() / file)) << file;
    // The new lock file must be locked too. If it were merely there, a second device could start
    // in the same folder.
    EXPECT_THROW(platform::Device({.dataDir = device.Folder()}), std::runtime_error);

    // Where the folder cannot be made, the store says so, and tries again.
    std::filesystem::remove_all(device.Folder());
    Files::Replace(device.Folder().string() + "-file", "");
    std::filesystem::rename(device.Folder().string() + "-file", device.Folder());
    Prefs::SetInt("gold", 150);
    device.RunFrame();
    EXPECT_TRUE(device->Preferences().Fault());
    std::filesystem::remove(device.Folder());
    device.RunFrame(2);
    EXPECT_FALSE(device->Preferences().Fault());
    device.Restart();
    EXPECT_EQ(Prefs::GetInt("gold"), 150);
    EXPECT_EQ(Prefs::GetString("name"), "Ada");
    EXPECT_EQ(platform::StandIns::Current().notifications.Pending().size(), 1u);
}

// What another program may do to a file of the folder while the game runs.
void WriteInPlace(const std::filesystem::path& path, const std::string& bytes) {
    // Truncates and fills the same file, so whoever has it open sees the new bytes. The rename in
    // "a new file" below leaves an open descriptor on the old file instead.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

TEST(Device, AFileChangedWhileItRunsIsWrittenAgainWholeAndTheChangedOneKept) {
    RandomGenerator random(7);
    std::string noise(20'000, '\0');
    for (char& byte : noise) byte = static_cast<char>(random.NextBits());
    const std::pair<std::string, std::function<void(const std::filesystem::path&)>> changes[] = {
        {"random bytes", [&](const auto& path) { WriteInPlace(path, noise); }},
        {"cut to nothing", [](const auto& path) { std::filesystem::resize_file(path, 0); }},
        {"a new file",
         [](const auto& path) {
             WriteInPlace(path.string() + ".other", "{}");
             std::filesystem::rename(path.string() + ".other", path);
         }},
        {"removed", [](const auto& path) { std::filesystem::remove(path); }},
    };
    for (const char* file : {"prefs.db", "prefs.db-wal", "notifications.json"}) {
        for (const auto& [change, make] : changes) {
            SCOPED_TRACE(fmt::format("{}: {}", file, change));
            TestDevice device;
            Prefs::SetInt("gold", 100);
            // Stored in one frame and deleted in the next: if an older state were brought back,
            // this key would show it.
            Prefs::SetInt("gone", 1);
            platform::StandIns::Current().notifications.Send({.title = "t", .deliveryTime = DateTime(2027, 1, 1)});
            device.RunFrame();
            Prefs::DeleteKey("gone");
            device.RunFrame();
            make(device.Folder() / file);
            Prefs::SetInt("gold", 150);
            device.RunFrame();
            device->Kill();
            device.Restart();
            EXPECT_EQ(Prefs::GetInt("gold"), 150);
            EXPECT_FALSE(Prefs::HasKey("gone"));
            EXPECT_EQ(platform::StandIns::Current().notifications.Pending().size(), 1u);
            if (change != "removed" && file != std::string("prefs.db-wal"))
                EXPECT_TRUE(Files::Exists(device.Folder() / (file + std::string(".changed"))));
        }
    }
}

TEST(Device, GuardsItsFolder) {
    TestDevice device;
    EXPECT_THAT([&] { platform::Device second({.dataDir = device.Folder()}); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
    // The path goes down one folder and up two, so it ends beside the data folder, not in it.
    EXPECT_THROW(Files::DataPath("a/../../b"), std::invalid_argument);
}

TEST(Device, AnswersComeOnLaterFramesAndFailAlone) {
    TestDevice device;
    std::string order;
    device->Post([&] { order += "late"; }, 1);
    device->Post([] { throw std::runtime_error("expected"); });
    device->Post([&] {
        order += "a";
        device->Post([&] { order += "b"; });
    });
    device->Skip(100);
    // The post that throws reaches the handler as "!", and "a" still runs. "late" has a delay of 1
    // that Skip(100) does not use up, and "b" was posted during this frame, so both wait for the
    // next one, which runs them in that order.
    device->BeginFrame([&](const std::exception&) { order += "!"; });
    EXPECT_EQ(order, "!a");
    device.RunFrame(1);
    EXPECT_EQ(order, "!alateb");
}

// The bound, three minutes of frames 10 ms apart, only guards against a hang: on this machine the answer comes at
// once, also when it is busy.
platform::HttpResponse Fetch(TestDevice& device, const std::string& url) {
    std::optional<platform::HttpResponse> answer;
    // Answers arrive while frames run, so the wait below plays one per try. The request's own
    // limit of 120 seconds is shorter than the wait's 180, so a slow request reaches its limit
    // first.
    device->Web().Send({.url = url, .timeoutSeconds = 120}, [&](const auto& response) { answer = response; });
    Await("the answer from " + url, 18'000, std::chrono::milliseconds(10), [&] {
        device.RunFrame();
        return answer.has_value();
    });
    return *answer;
}

TEST(Http, ReportsTheAnswerAndSpeaksOnlyHttp) {
    TestDevice device;
    const LoopbackServer server("404 Not Found", "none");
    const auto missing = Fetch(device, server.Url());
    EXPECT_EQ(missing.body, "none");
    EXPECT_EQ(missing.error, "HTTP 404");
    // The lock file exists while the device runs, so a client that took file addresses would
    // succeed here.
    EXPECT_FALSE(Fetch(device, "file://" + Files::DataPath("lock").string()).Ok());
}

}  // namespace
