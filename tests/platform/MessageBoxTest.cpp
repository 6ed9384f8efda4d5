// The message box of a start refused from the desktop, shown for real on a screen of the test's own.
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/Files.h"
#include "platform/Strings.h"
#include "support/TemporaryFolder.h"

namespace {

using namespace std::chrono_literals;

constexpr int kScreenWidth = 1280;
constexpr char kTitle[] = "Timberfall did not start";
// Looks at the screen or the processes, each time a moment later; a busy machine may take some seconds.
constexpr int kLooks = 300;
constexpr auto kBetweenLooks = 50ms;

// The text with its line breaks as spaces.
std::string Words(const std::string& text) {
    return Strings::Replace(text, "\n", " ");
}

TEST(MessageBox, ALongReasonIsWrappedIntoLinesOfTheColumnsThatFitTheScreen) {
    const std::string folder = "/proc/" + std::string(400, 'x') + "/saves/timberfall";
    const std::string texts[] = {
        "Cannot use the data folder " + folder + ": /proc takes no new folders.\n\nGive another with --data-dir.",
        "Short.",
        "A name in another script: தமிழ்செல்வி சுப்ரமணியம் " + std::string(90, 'y'),
        "",
    };
    for (const std::string& text : texts) {
        for (const int columns : {20, 57, 80}) {
            const std::string wrapped = Strings::Wrap(text, columns);
            for (const std::string& line : Strings::Split(wrapped, '\n'))
                EXPECT_LE(Strings::Graphemes(line).size(), columns) << line;
            // Only spaces became line breaks, and long words were cut; nothing is lost, and the paragraphs stay.
            EXPECT_EQ(Strings::Replace(Strings::Replace(wrapped, "\n", ""), " ", ""),
                      Strings::Replace(Strings::Replace(text, "\n", ""), " ", ""));
            EXPECT_EQ(Strings::Contains(wrapped, "\n\n"), Strings::Contains(text, "\n\n")) << wrapped;
            // A word that fits a line is never cut.
            const std::vector<std::string> lines = Strings::Split(wrapped, '\n');
            for (const std::string& word : Strings::Split(Words(text), ' '))
                if (std::ssize(Strings::Graphemes(word)) <= columns)
                    EXPECT_TRUE(std::ranges::any_of(
                        lines, [&](const std::string& line) { return Strings::Contains(line, word); }))
                        << word << " in " << wrapped;
        }
    }
    // A cut falls after a slash, where there is one in the line's second half.
    EXPECT_EQ(Strings::Wrap("/proc/" + std::string(30, 'a') + "/" + std::string(20, 'b'), 40),
              "/proc/" + std::string(30, 'a') + "/\n" + std::string(20, 'b'));
}

// An X server of the test's own, with one screen of 1280 x 1024.
class Screen {
public:
    Screen() {
        int ready[2];
        if (pipe(ready) != 0) return;
        server_ = fork();
        if (server_ == 0) {
            close(ready[0]);
            const std::string fd = std::to_string(ready[1]);
            const std::string size = fmt::format("{}x1024x24", kScreenWidth);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", size.c_str(), "-nolisten", "tcp", nullptr);
            _exit(127);
        }
        close(ready[1]);
        // The server writes its number once it takes clients, and nothing if it fails.
        char number[16] = {};
        for (size_t read = 0; read < sizeof number - 1;) {
            const ssize_t got = ::read(ready[0], number + read, sizeof number - 1 - read);
            if (got <= 0 || number[read + got - 1] == '\n') break;
            read += got;
        }
        close(ready[0]);
        if (const auto display = Strings::ParseInt(Strings::Trim(number))) display_ = fmt::format(":{}", *display);
    }
    Screen(const Screen&) = delete;
    ~Screen() {
        if (server_ <= 0) return;
        kill(server_, SIGTERM);
        waitpid(server_, nullptr, 0);
    }

    // Empty when the server did not start.
    const std::string& Display() const { return display_; }

    // What a command run on this screen wrote, without its last line break.
    std::string Ask(const std::string& command) const {
        FILE* answer = popen(fmt::format("export DISPLAY={}; {{ {}; }} 2>/dev/null", display_, command).c_str(), "r");
        std::string said;
        for (int c; (c = fgetc(answer)) != EOF;) said += static_cast<char>(c);
        pclose(answer);
        return Strings::Trim(said);
    }

    // The box's window, among all windows, since xdotool's search by name misses the box's title.
    std::optional<std::string> FindBox() const {
        const std::string id = Ask(fmt::format(
            "for window in $(xdotool search --classname '.*'); do [ \"$(xdotool getwindowname $window)\" = '{}' ] && "
            "echo $window && break; done",
            kTitle));
        return id.empty() ? std::nullopt : std::optional(id);
    }

private:
    pid_t server_ = -1;
    std::string display_;
};

bool OnPath(const std::string& program) {
    return std::system(fmt::format("command -v {} >/dev/null", program).c_str()) == 0;
}

// The game, refused, on that screen: its process, which waits for the box.
pid_t StartRefused(const Screen& screen, const std::filesystem::path& home, const std::vector<std::string>& words) {
    const std::string program = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "timberfall").string();
    const pid_t game = fork();
    if (game == 0) {
        setenv("DISPLAY", screen.Display().c_str(), 1);
        setenv("XDG_DATA_HOME", home.c_str(), 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("WAYLAND_DISPLAY");
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
        argv.push_back(nullptr);
        freopen((home / "said").c_str(), "w", stderr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    return game;
}

// Whether it is gone: ended, or left only for its parent to collect.
bool Ended(pid_t process) {
    const auto stat = Strings::Split(
        [&] {
            FILE* file = fopen(fmt::format("/proc/{}/stat", process).c_str(), "r");
            if (!file) return std::string();
            char line[512] = {};
            fgets(line, sizeof line, file);
            fclose(file);
            return std::string(line);
        }(),
        ' ');
    return stat.size() < 3 || stat[2] == "Z";
}

// Every start that is refused from the desktop shows its reason in a box, however long, that fits the screen, with its
// button on it, and waits for the player. A signal that ends the game ends its box too, and so do the box's own ends.
TEST(MessageBox, ARefusedStartFromTheDesktopShowsABoxThatFitsTheScreenAndEndsWithTheGame) {
    for (const char* program : {"Xvfb", "xdotool"})
        if (!OnPath(program))
            GTEST_SKIP() << program << " is not installed: a real message box needs it (CI's packages hold it)";
    const Screen screen;
    ASSERT_FALSE(screen.Display().empty()) << "Xvfb did not start";
    const TemporaryFolder home;
    const std::string longFolder = "/proc/" + std::string(300, 'x') + "/" + std::string(200, 'y');
    struct Refusal {
        const char* what;
        std::vector<std::string> words;
    };
    const Refusal refusals[] = {
        {"a data folder with a long name that cannot be made", {"--desktop", "--data-dir", longFolder}},
        {"an option that does not exist", {"--desktop", "--nonsense"}},
        {"a word that is no link", {"--desktop", "hello"}},
    };
    for (const auto& [what, words] : refusals) {
        for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGKILL}) {
            SCOPED_TRACE(fmt::format("{}, ended by signal {}", what, signal));
            const pid_t game = StartRefused(screen, home.path, words);
            std::optional<std::string> box;
            for (int look = 0; look < kLooks && !box && !Ended(game);
                 ++look, std::this_thread::sleep_for(kBetweenLooks))
                box = screen.FindBox();
            if (!box) {
                kill(game, SIGKILL);
                waitpid(game, nullptr, 0);
                FAIL() << "no message box came; the game said: " << Files::Read(home.path / "said").value_or("");
            }
            // It is mapped, and its size is final, once the game's process waits for it.
            std::this_thread::sleep_for(10 * kBetweenLooks);
            EXPECT_FALSE(Ended(game)) << "the game did not wait for the player";
            const std::string geometry = screen.Ask("xdotool getwindowgeometry --shell " + *box);
            const auto value = [&](const std::string& name) {
                for (const std::string& line : Strings::Split(geometry, '\n'))
                    if (line.starts_with(name + "=")) return Strings::ParseInt(line.substr(name.size() + 1));
                return std::optional<int>();
            };
            ASSERT_TRUE(value("X") && value("WIDTH")) << geometry;
            EXPECT_GE(*value("X"), 0) << geometry;
            EXPECT_LE(*value("X") + *value("WIDTH"), kScreenWidth) << geometry;

            kill(game, signal);
            int status = 0;
            int look = 0;
            for (; look < kLooks && waitpid(game, &status, WNOHANG) == 0; ++look)
                std::this_thread::sleep_for(kBetweenLooks);
            if (look == kLooks) {
                kill(game, SIGKILL);
                waitpid(game, nullptr, 0);
                ADD_FAILURE() << "the signal did not end the game, which waited for its box";
            } else {
                EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
            }
            for (look = 0; look < kLooks && screen.FindBox(); ++look) std::this_thread::sleep_for(kBetweenLooks);
            EXPECT_LT(look, kLooks) << "the box outlived the game";
        }
    }
}

}  // namespace
