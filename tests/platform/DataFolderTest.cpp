#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <set>

#include "app/CommandLine.h"
#include "platform/DataFolder.h"
#include "platform/Files.h"
#include "platform/Prefs.h"
#include "platform/Refusal.h"
#include "platform/Strings.h"
#include "support/ChildProcess.h"
#include "support/TemporaryFolder.h"
#include "support/TimeZone.h"

namespace {

namespace fs = std::filesystem;

// The game's files of a copy, with their list and the mark that the build writes beside them, and its program.
std::set<fs::path> Copy(const fs::path& folder) {
    static const std::string mark = Files::Read(Files::AssetPath(platform::kCopyMark)).value();
    const fs::path files = folder / "share/timberfall";
    const std::set<fs::path> laid{files / "contents.txt", files / "levels/1.json", files / platform::kCopyMark,
                                  folder / "bin/timberfall"};
    for (const fs::path& file : laid)
        Files::Replace(file, file.filename() == "contents.txt" ? fmt::format("{}\nlevels/1.json\n", platform::kCopyMark)
                             : file.filename() == platform::kCopyMark ? mark
                                                                      : "");
    return laid;
}

// What the README's install lays under a prefix: a copy, with its desktop entry.
std::set<fs::path> Install(const fs::path& prefix) {
    std::set<fs::path> files = Copy(prefix);
    files.insert(prefix / "share/applications/timberfall.desktop");
    Files::Replace(prefix / "share/applications/timberfall.desktop", "");
    return files;
}

platform::GameCopy CopyUnder(const fs::path& folder) {
    return {folder / "share/timberfall", folder / "bin"};
}

// Every file below `root` but those in `except`.
std::set<fs::path> FilesBelow(const fs::path& root, const fs::path& except = {}) {
    std::set<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (!entry.is_directory() && (except.empty() || !entry.path().string().starts_with(except.string() + "/")))
            files.insert(entry.path());
    return files;
}

// A start of the game as ./run makes it, before any install: on the default folder.
void PlayBeforeTheInstall(const platform::GameCopy& build = platform::GameCopy::Running()) {
    platform::Device device({.game = build});
    Prefs::SetInt("GOLD", 7);
    Files::Replace(Files::DataPath("Preferences.json"), "{}");
}

// Another start, or a game that still runs there, holds the folder's lock for as long as it lives.
class HeldLock {
public:
    explicit HeldLock(const fs::path& folder) : file_(open((folder / "lock").c_str(), O_RDWR | O_CREAT, 0644)) {
        flock(file_, LOCK_EX);
    }
    HeldLock(const HeldLock&) = delete;
    ~HeldLock() { close(file_); }

private:
    int file_;
};

const auto kAlreadyRunning = testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running"));

// Files that a player may have, which look like a copy's mark or its list of files, and mark nothing: they stand beside
// the data folders and the copies, as in a home or the temporary folder.
std::set<fs::path> PlayersOwn(const fs::path& root, bool isForged) {
    static const std::string mark = Files::Read(Files::AssetPath(platform::kCopyMark)).value();
    std::map<fs::path, std::string> files;
    if (isForged) {
        // The mark itself, copied where no copy's programs look for their files.
        files[root / "home/games" / platform::kCopyMark] = mark;
        files[root / "home" / platform::kCopyMark] = mark;
        // At a copy's place, but the player's own words, or programs of another copy.
        files[root / "elsewhere/share/timberfall" / platform::kCopyMark] = "my notes\n";
        files[root / "other/share/timberfall" / platform::kCopyMark] =
            Strings::Replace(mark, "../../bin", "../../../bin");
    } else {
        // A list of files that names one beside it, as the game's own list does.
        for (const fs::path& folder : {root, root / "home", root / "home/games", root / "elsewhere/share/timberfall"}) {
            files[folder / "contents.txt"] = "notes.txt\n";
            files[folder / "notes.txt"] = "";
        }
    }
    std::set<fs::path> written;
    for (const auto& [file, contents] : files) {
        Files::Replace(file, contents);
        written.insert(file);
    }
    return written;
}

TEST(DataFolder, EveryCopyIsKnownByItsMarkAloneWhicheverRunsAndTheSaveMadeBeforeAnInstallIsFound) {
    struct Layout {
        const char* where;
        // Below a temporary folder. Unset: HOME's.
        std::optional<std::string> dataHome;
        // Beside the build, in the temporary folder's "build".
        std::vector<std::string> installs;
        // Unset: the start is refused.
        std::optional<std::string> saves;
    };
    enum class Around { MarksAlone, ForgedMarks, PlayersLookalikes };
    for (const auto& [where, dataHome, installs, saves] : {
             Layout{"the build alone", std::nullopt, {}, "home/.local/share/timberfall"},
             Layout{"./run, then the README's install",
                    std::nullopt,
                    {"home/.local"},
                    "home/.local/share/timberfall-saves"},
             Layout{"an install into the save folder",
                    std::nullopt,
                    {"home/.local/share/timberfall"},
                    "home/.local/share/timberfall-saves"},
             Layout{"an install deep inside it",
                    std::nullopt,
                    {"home/.local/share/timberfall/opt/games"},
                    "home/.local/share/timberfall-saves"},
             Layout{"two installs",
                    std::nullopt,
                    {"home/.local", "home/.local/share/timberfall"},
                    "home/.local/share/timberfall-saves"},
             Layout{"XDG_DATA_HOME is an install's share", "prefix/share", {"prefix"}, "prefix/share/timberfall-saves"},
             Layout{"installed elsewhere", "data", {"prefix"}, "data/timberfall"},
             Layout{"XDG_DATA_HOME among the game's files", "prefix/share/timberfall/data", {"prefix"}, std::nullopt},
         }) {
        for (const Around around : {Around::MarksAlone, Around::ForgedMarks, Around::PlayersLookalikes}) {
            for (size_t runs = 0; runs <= installs.size(); ++runs) {
                SCOPED_TRACE(fmt::format(
                    "{}, {} running, {}", where, runs == 0 ? "the build" : installs[runs - 1],
                    std::array{"marks alone", "forged marks", "the player's lookalikes"}[static_cast<int>(around)]));
                const TemporaryFolder root;
                const Environment home("HOME", (root.path / "home").c_str());
                const Environment data("XDG_DATA_HOME", dataHome ? (root.path / *dataHome).c_str() : nullptr);
                std::vector<fs::path> prefixes{root.path / "build"};
                std::set<fs::path> kept = Copy(prefixes.front());
                if (around != Around::MarksAlone) kept.merge(PlayersOwn(root.path, around == Around::ForgedMarks));
                PlayBeforeTheInstall(CopyUnder(prefixes.front()));
                const std::set<fs::path> saved = FilesBelow(root.path);
                for (const std::string& prefix : installs) {
                    prefixes.push_back(root.path / prefix);
                    kept.merge(Install(prefixes.back()));
                }
                const platform::GameCopy game = CopyUnder(prefixes[runs]);

                for (int start = 0; start < 2; ++start) {
                    if (!saves) {
                        EXPECT_THAT([&] { platform::Device device({.game = game}); },
                                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("give --data-dir")));
                        std::set<fs::path> all = saved;
                        all.merge(std::set(kept));
                        EXPECT_EQ(FilesBelow(root.path), all);
                        continue;
                    }
                    platform::Device device({.game = game});
                    EXPECT_EQ(device.DataDir(), root.path / *saves);
                    EXPECT_EQ(Prefs::GetInt("GOLD"), 7);
                    EXPECT_EQ(FilesBelow(root.path, root.path / *saves), kept);
                }

                // Each copy's files, programs and prefix belong to it, and the refusal names them, or a copy that
                // holds them where copies nest; the player's folders are the player's.
                std::vector<fs::path> owns;
                for (const fs::path& prefix : prefixes)
                    owns.insert(owns.end(), {CopyUnder(prefix).files, CopyUnder(prefix).programs});
                const auto start = [&](const fs::path& folder) -> std::string {
                    try {
                        platform::Device device({.dataDir = folder, .game = game});
                        return "taken";
                    } catch (const platform::RefusedStart& refused) {
                        return refused.what();
                    }
                };
                const auto among = [&](const fs::path& folder, const fs::path& named) {
                    const auto within = [](const fs::path& inner, const fs::path& outer) {
                        return inner == outer || inner.string().starts_with(outer.string() + "/");
                    };
                    std::vector<std::string> lines;
                    for (const fs::path& own : owns)
                        if (own == named || within(folder, own) || within(own, folder))
                            lines.push_back(
                                fmt::format("cannot use the data folder {}: the game's own files {} are there",
                                            folder.string(), own.string()));
                    return testing::AnyOfArray(lines);
                };
                for (const fs::path& prefix : prefixes) {
                    const platform::GameCopy copy = CopyUnder(prefix);
                    EXPECT_THAT(start(copy.files / "levels"), among(copy.files / "levels", copy.files));
                    EXPECT_THAT(start(copy.programs), among(copy.programs, copy.programs));
                    EXPECT_THAT(start(prefix), among(prefix, copy.files));
                }
                for (const char* own : {"home/games", "elsewhere/share/timberfall", "other/bin"})
                    EXPECT_EQ(start(root.path / own), "taken") << own;
            }
        }
    }
}

TEST(DataFolder, AMoveOfTheSaveCutShortAtAnyStepGoesOnAtTheNextStartAndOnlyOneStartMovesIt) {
    const auto layout = [](const TemporaryFolder& root) {
        PlayBeforeTheInstall();
        return Install(root.path / "home/.local");
    };
    for (int cut = 0;; ++cut) {
        SCOPED_TRACE(fmt::format("cut after {} steps", cut));
        const TemporaryFolder root;
        const Environment home("HOME", (root.path / "home").c_str());
        const Environment data("XDG_DATA_HOME", nullptr);
        const std::set<fs::path> installed = layout(root);
        const fs::path usual = root.path / "home/.local/share/timberfall";
        const fs::path saves = usual.string() + "-saves";
        bool isWhole = false;
        {
            // A start that took the lock, and was killed.
            fs::create_directories(saves);
            const HeldLock killed(saves);
            for (int step = 0; step < cut && !isWhole; ++step)
                isWhole = !platform::MoveEarlierSaveStep(usual, saves, platform::GameCopy::Running());
            // A second start at the same moment finds the lock taken, and moves nothing.
            const std::set<fs::path> before = FilesBelow(root.path);
            EXPECT_THAT([] { platform::Device second({}); }, kAlreadyRunning);
            EXPECT_EQ(FilesBelow(root.path), before);
        }
        platform::Device device({});
        EXPECT_EQ(device.DataDir(), saves);
        EXPECT_EQ(Prefs::GetInt("GOLD"), 7);
        EXPECT_EQ(FilesBelow(root.path, saves), installed);
        EXPECT_FALSE(Files::Exists(saves / "moving-in"));
        if (isWhole) break;
    }

    // A game started before the install still runs on the earlier folder: it keeps its save until it ends.
    const TemporaryFolder root;
    const Environment home("HOME", (root.path / "home").c_str());
    const Environment data("XDG_DATA_HOME", nullptr);
    layout(root);
    const fs::path usual = root.path / "home/.local/share/timberfall";
    {
        const HeldLock running(usual);
        const std::set<fs::path> before = FilesBelow(root.path);
        EXPECT_THAT([] { platform::Device device({}); }, kAlreadyRunning);
        EXPECT_EQ(FilesBelow(root.path, usual.string() + "-saves"), before);
    }
    {
        platform::Device device({});
        EXPECT_EQ(Prefs::GetInt("GOLD"), 7);
        Prefs::SetInt("GOLD", 9);
    }
    // A save that a start kept among the game's files since, while another was in use, stays where it is.
    Files::Replace(usual / "prefs.db", "");
    platform::Device device({});
    EXPECT_EQ(Prefs::GetInt("GOLD"), 9);
    EXPECT_TRUE(Files::Exists(usual / "prefs.db"));
}

// Each start of the table's rows in a process of its own, as the user who runs the tests or as one who owns nothing
// here, gives one line: the folder taken, or the refusal.
TEST(DataFolder, EachFolderThatCannotBeOneIsRefusedWithItsReason) {
    const TemporaryFolder root;
    const fs::path mine = root.path / "mine";
    fs::create_directories(mine / "folder");
    fs::permissions(root.path, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    Files::Replace(mine / "file", "");
    mkfifo((mine / "pipe").c_str(), 0644);
    fs::create_symlink(mine / "folder", mine / "linked");
    fs::create_symlink(mine / "nowhere", mine / "dead");
    fs::create_symlink(mine / "file", mine / "to-file");
    fs::create_symlink("loop", mine / "loop");
    Install(mine / "prefix");
    fs::create_directories(mine / "read-only");
    // Someone who owns nothing here, when the tests run as root; else the user who runs them.
    const uid_t plain = geteuid() == 0 ? 65534 : geteuid();
    chown((mine / "read-only").c_str(), plain, plain);
    chmod((mine / "read-only").c_str(), 0555);
    const auto refused = [](const fs::path& folder, const std::string& reason) {
        return fmt::format("cannot use the data folder {}: {}", folder.string(), reason);
    };
    const auto among = [&](const fs::path& folder, const fs::path& files) {
        return refused(folder, fmt::format("the game's own files {} are there", files.string()));
    };
    const std::string blanks = "--data-dir: expected a folder's name, not only blanks";

    struct Row {
        const char* kind;
        std::string value;
        std::string line;
        bool asPlainUser = false;
    };
    const std::vector<Row> rows{
        {"relative", "folder/saves", "taken " + (mine / "folder/saves").string()},
        // Climbing from a folder that is there, so that a name taken as it stands makes nothing at the root.
        {"with .. above the root",
         "/" + std::next(mine.begin())->string() + "/../../../.." + (mine / "folder/./deep/").string(),
         "taken " + (mine / "folder/deep").string()},
        {"with missing parents", mine / "new/and/deep", "taken " + (mine / "new/and/deep").string()},
        {"a link to a folder", mine / "linked", "taken " + (mine / "linked").string()},
        {"nothing", "", "--data-dir: expected a value, not nothing"},
        {"spaces only", "   ", blanks},
        {"a folder of blanks on the way", mine / " \t" / "saves", blanks},
        {"a file", mine / "file", refused(mine / "file", "it is a file, not a folder")},
        {"a file on the way", mine / "file/saves",
         refused(mine / "file/saves", (mine / "file").string() + " is a file, not a folder")},
        {"a pipe", mine / "pipe", refused(mine / "pipe", "it is a pipe, not a folder")},
        {"a link to nothing", mine / "dead",
         refused(mine / "dead", fmt::format("it is a link to nothing ({})", (mine / "nowhere").string()))},
        {"a link to a file", mine / "to-file",
         refused(mine / "to-file", fmt::format("it is a link to a file ({}), not a folder", (mine / "file").string()))},
        {"a link to itself", mine / "loop", refused(mine / "loop", "it is a link that leads round to itself")},
        {"/proc", "/proc", refused("/proc", geteuid() == 0 ? "it takes no new files" : "permission denied")},
        {"a folder in /proc", "/proc/timberfall", refused("/proc/timberfall", "/proc takes no new folders")},
        {"read-only", mine / "read-only", refused(mine / "read-only", "permission denied"), true},
        {"not ours", "/etc", refused("/etc", "permission denied"), true},
        {"in one not ours", "/etc/timberfall", refused("/etc/timberfall", "permission denied"), true},
        {"the game's files", Files::AssetPath("levels"), among(Files::AssetPath("levels"), Files::AssetFolder())},
        {"a folder that holds them", Files::AssetFolder().parent_path(),
         among(Files::AssetFolder().parent_path(), Files::AssetFolder())},
        {"the game's programs", Files::ProgramFolder(), among(Files::ProgramFolder(), Files::ProgramFolder())},
        {"another copy of the game's files", mine / "prefix/share/timberfall/levels",
         among(mine / "prefix/share/timberfall/levels", mine / "prefix/share/timberfall")},
        {"an install's prefix", mine / "prefix", among(mine / "prefix", mine / "prefix/share/timberfall")},
    };

    for (const bool asPlainUser : {false, true}) {
        ChildProcess child([&](const ChildProcess::Say& say) {
            if (asPlainUser && geteuid() == 0 && (setgid(plain) != 0 || setuid(plain) != 0))
                throw std::runtime_error("cannot become another user");
            if (chdir(mine.c_str()) != 0) throw std::runtime_error("cannot go to the folder");
            for (const Row& row : rows) {
                if (row.asPlainUser != asPlainUser) continue;
                GameOptions options;
                CLI::App command;
                AddGameOptions(command, options);
                try {
                    command.parse(std::vector<std::string>{row.value, "--data-dir"});
                    platform::Device device(options.device);
                    say(fmt::format("taken {}{}", device.DataDir().string(),
                                    device.SaveFault() ? " with a fault" : ""));
                } catch (const std::exception& error) {
                    say(error.what());
                }
            }
        });
        for (const Row& row : rows)
            if (row.asPlainUser == asPlainUser) EXPECT_EQ(child.NextLine(), row.line) << row.kind;
        EXPECT_EQ(child.Wait(), 0);
    }
}

}  // namespace
