#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <thread>

#include "platform/Files.h"
#include "platform/Strings.h"
#include "support/TemporaryFolder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

fs::path Beside(const std::string& program) {
    return fs::read_symlink("/proc/self/exe").parent_path() / program;
}

// The environment of this process, with an offscreen display and, under the sanitizers, no leak report at the end: what
// the display and font libraries keep until the process ends is theirs.
std::vector<std::string> Environment() {
    std::vector<std::string> variables{"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=none",
                                       "ASAN_OPTIONS=detect_leaks=0"};
    for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
    return variables;
}

// A program beside this one, running on its own until it is stopped; what it says goes into `said`.
class Started {
public:
    Started(const std::string& program, const std::vector<std::string>& words, const fs::path& said) {
        std::vector<std::string> line{Beside(program)};
        line.insert(line.end(), words.begin(), words.end());
        const std::vector<std::string> variables = Environment();
        std::vector<char*> argv, envp;
        for (const std::string& word : line) argv.push_back(const_cast<char*>(word.c_str()));
        for (const std::string& variable : variables) envp.push_back(const_cast<char*>(variable.c_str()));
        argv.push_back(nullptr);
        envp.push_back(nullptr);
        const int out = open(said.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        const int nothing = open("/dev/null", O_RDWR | O_CLOEXEC);
        id_ = fork();
        if (id_ == 0) {
            dup2(nothing, 0);
            dup2(nothing, 1);
            dup2(out, 2);
            execve(argv[0], argv.data(), envp.data());
            _exit(127);
        }
        close(out);
        close(nothing);
    }
    Started(const Started&) = delete;
    ~Started() {
        if (!status_) kill(id_, SIGKILL);
        Wait();
    }

    bool HasEnded() {
        int status = 0;
        if (!status_ && waitpid(id_, &status, WNOHANG) == id_) status_ = status;
        return status_.has_value();
    }
    // Its exit status, or -1 for a signal.
    int Wait() {
        if (!status_) waitpid(id_, &status_.emplace(), 0);
        return WIFEXITED(*status_) ? WEXITSTATUS(*status_) : -1;
    }
    int Stop() {
        if (!status_) kill(id_, SIGTERM);
        return Wait();
    }

private:
    pid_t id_;
    std::optional<int> status_;
};

struct Outcome {
    int status = 0;
    std::string out;
    std::string said;
};

// A program beside this one, from start to end, with `input` as its standard input.
Outcome RunToTheEnd(const std::string& program, const std::vector<std::string>& words, const std::string& input = "") {
    const TemporaryFolder talk;
    Files::Replace(talk.path / "in", input);
    std::string line =
        fmt::format("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=none ASAN_OPTIONS=detect_leaks=0 timeout 120 {}",
                    Beside(program).string());
    for (const std::string& word : words) line += " '" + Strings::Replace(word, "'", "'\\''") + "'";
    line += fmt::format(" <{} >{} 2>{}", (talk.path / "in").string(), (talk.path / "out").string(),
                        (talk.path / "said").string());
    const int status = std::system(line.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Files::Read(talk.path / "out").value_or(""),
            Files::Read(talk.path / "said").value_or("")};
}

// A folder below `root` whose name is `length` bytes long, of names of 200 bytes or fewer.
fs::path OfLength(const fs::path& root, size_t length) {
    std::string name = root.string();
    while (name.size() < length) {
        size_t part = std::min<size_t>(200, length - name.size() - 1);
        // No room for a last name of none.
        if (length - name.size() - 1 - part == 1) --part;
        name += "/" + std::string(part, 'a' + static_cast<char>(name.size() % 26));
    }
    return name;
}

bool IsSocket(const fs::path& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 && S_ISSOCK(status.st_mode);
}

// A game started on `folder` runs there until it is stopped: it listens for a later start's link, which hands its
// link over, and so plays on. Each wait has a bound.
void PlaysInTheWindow(const std::string& program, const std::vector<std::string>& words, const fs::path& folder) {
    const TemporaryFolder talk;
    std::vector<std::string> line = words;
    line.insert(line.end(), {"--data-dir", folder.string()});
    Started game(program, line, talk.path / "said");
    for (int look = 0; look < 1200 && !IsSocket(folder / "links") && !game.HasEnded(); ++look)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(IsSocket(folder / "links"))
        << program << " did not listen for links; it said: " << Files::Read(talk.path / "said").value_or("");
    // A later start knocks until the game, busy with its first frames, answers.
    Outcome later;
    for (int knock = 0; knock < 10 && !game.HasEnded(); ++knock)
        if ((later = RunToTheEnd(program, line)).status == 0) break;
    EXPECT_EQ(later.status, 0) << program << " took no link from a later start, which said: " << later.said;
    EXPECT_EQ(game.Stop(), 0) << program << " did not end cleanly: " << Files::Read(talk.path / "said").value_or("");
}

// Every limit that the system and SQLite put on a name, at each program that takes a data folder: a folder that the
// system takes is played on and keeps its save across a start, whatever SQLite's and a socket's own limits; a longer
// one, or one of a longer name, is refused with the limit.
TEST(FolderNames, EachProgramPlaysOnAFolderOfAnyNameThatTheSystemTakesAndRefusesALongerOneWithTheLimit) {
    const TemporaryFolder root;
    struct Row {
        const char* limit;
        // The folder's name in bytes; or none, for a name of 256 bytes on the way.
        std::optional<size_t> length;
        // Empty: taken.
        std::string refusal;
    };
    const std::string whole = "may be 4046 at most, so that the name of each file in it keeps within the system's 4095";
    const std::vector<Row> rows{
        {"a socket's 108 bytes", 120, ""},
        {"SQLite's 512 bytes", 600, ""},
        {"the longest that leaves room for the game's files", 4046, ""},
        {"one name's 255 bytes", std::nullopt, "is 256 bytes long, and the system takes 255 at most for one name"},
        {"no room left for the game's files", 4080, whole},
        {"a whole name's 4096 bytes", 5000, whole},
    };
    int made = 0;
    const auto folderOf = [&](const Row& row) {
        const fs::path base = root.path / std::to_string(++made);
        return row.length ? OfLength(base, *row.length) : base / std::string(256, 'n') / "saves";
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.limit);
        for (const auto& [program, words] : std::vector<std::pair<std::string, std::vector<std::string>>>{
                 {"timberfall", {}}, {"timberfall-minigames", {"city"}}}) {
            const fs::path folder = folderOf(row);
            if (!row.refusal.empty()) {
                std::vector<std::string> line = words;
                line.insert(line.end(), {"--data-dir", folder.string()});
                const Outcome refused = RunToTheEnd(program, line);
                EXPECT_EQ(refused.status, 1) << program;
                EXPECT_EQ(std::ranges::count(refused.said, '\n'), 1) << refused.said;
                EXPECT_THAT(refused.said, testing::HasSubstr(row.refusal)) << program;
                continue;
            }
            // The second start reads what the first saved.
            for (int start = 0; start < 2; ++start) PlaysInTheWindow(program, words, folder);
            EXPECT_TRUE(Files::Exists(folder / "prefs.db")) << program;
        }

        const std::vector<std::string> line{"--data-dir", folderOf(row).string()};
        const Outcome first = RunToTheEnd("playtest", line, "pref GOLD 4321\nlaunch\nquit\n");
        if (!row.refusal.empty()) {
            EXPECT_EQ(first.status, 1);
            EXPECT_THAT(first.out, testing::HasSubstr(row.refusal));
            continue;
        }
        EXPECT_EQ(first.status, 0) << first.out << first.said;
        const Outcome again = RunToTheEnd("playtest", line, "launch\nstate\nquit\n");
        EXPECT_EQ(again.status, 0) << again.out << again.said;
        EXPECT_THAT(again.out, testing::HasSubstr("\"GOLD\":4321"));
    }
}

}  // namespace
