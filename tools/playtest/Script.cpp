/*
 * Turns one line of a script into one call on the Player and its outcome into JSON. RunCommand
 * wraps the line in Arguments, and Answer looks the first word up in kCommands. The Command found
 * there reads the remaining words with only a const Player at hand and returns an Action that
 * holds the values; Answer runs it once nothing is left of the line. Trouble at any step is thrown
 * as an exception, which RunCommand turns into an answer, so the caller can go on with the next
 * line.
 */
#include "playtest/Script.h"

#include <fmt/format.h>

#include <climits>
#include <cmath>
#include <map>
#include <utility>

#include "core/flow/StageData.h"
#include "platform/Log.h"
#include "platform/Strings.h"
#include "playtest/Player.h"

namespace {

// The bounds of what one command may ask, so that every command answers: its frames are run one by one.
constexpr double kLongestWait = 3600;
constexpr double kLongestDrag = 60;
constexpr double kSlowestPace = 60;
constexpr int kMostMonkeyActions = 10'000;
// Either way. The clock reads from year 1 to 9999.
constexpr double kLongestSkip = 100 * 365.25 * 24 * 60 * 60;

// The words of one line. A word that starts with '#' begins a comment; inside a word it numbers a control.
class Arguments {
public:
    // The comment goes before the trimming, so a line of nothing but a comment ends up empty. From
    // here on the rest starts with a word or is empty, which Peek() needs: a leading blank would
    // give it an empty word.
    explicit Arguments(const std::string& line) : rest_(Strings::Trim(WithoutComment(line))) {}

    bool Empty() const { return rest_.empty(); }
    // The next word, which stays.
    std::string Peek() const { return rest_.substr(0, rest_.find_first_of(" \t")); }
    // Takes nothing, so the caller can still choose how to read the word. A name that itself reads
    // as a number is treated as a number.
    bool NextIsNumber() const { return Strings::ParseDouble(Peek()).has_value(); }
    // Empties the rest, so that Answer finds nothing left over. May return nothing, unlike Text().
    std::string Rest() { return std::exchange(rest_, {}); }
    // The rest of the line, which must hold something.
    std::string Text() {
        if (Empty()) throw std::runtime_error("an argument is missing");
        return Rest();
    }
    std::string Word() {
        if (Empty()) throw std::runtime_error("an argument is missing");
        std::string word = Peek();
        rest_ = Strings::Trim(rest_.substr(word.size()));
        return word;
    }
    // Finite: "inf" and "nan" are no numbers.
    double Number() { return Parsed(Strings::ParseDouble, "a number"); }
    int Integer() { return Parsed(Strings::ParseInt, "an integer"); }
    // A whole number from `least` to `most`.
    int Whole(int least, int most, std::string_view what) {
        // The bounds are checked on the double, before the cast: a double outside the range of int
        // has no defined conversion. So 3000000000 is refused with the bounds named.
        const auto [number, word] = WholeNumber();
        if (number < least || number > most)
            throw std::runtime_error(fmt::format("{} is from {} to {}, not {}", what, least, most, word));
        return static_cast<int>(number);
    }
    int Count(int most, std::string_view what) {
        const auto [count, word] = WholeNumber();
        if (count < 1) throw std::runtime_error("a count of less than one does nothing");
        if (count > most) throw std::runtime_error(fmt::format("{} is at most {}, not {}", what, most, word));
        return static_cast<int>(count);
    }
    // Zero passes; a command for which it makes no sense has to refuse it, as Run does. The word
    // is peeked first because Number() takes it, and the message quotes it as written.
    float Seconds(double most, std::string_view what) {
        const std::string word = Peek();
        const double seconds = Number();
        if (seconds < 0) throw std::runtime_error("a duration cannot be negative");
        if (seconds > most) throw std::runtime_error(fmt::format("{} is at most {} s, not {}", what, most, word));
        return static_cast<float>(seconds);
    }
    // The braces matter: they evaluate from left to right, so x is read before y. Arguments in
    // parentheses would have no fixed order.
    Vec2 Point() { return Vec2{Number(), Number()}; }
    // Takes all that is left, so that JSON may hold spaces; it has to be the last argument read.
    Json Value() { return Json::Parse(Text(), "the value"); }

private:
    // Quotes are followed so that a '#' within a JSON string stays: in `pref a "x # y" # note`
    // only the note is cut. `Hole#3` stays whole, as no blank precedes its '#'. After a quote that
    // is never closed, nothing is cut.
    static std::string WithoutComment(const std::string& line) {
        bool quoted = false;
        for (size_t i = 0; i < line.size(); ++i) {
            if (quoted && line[i] == '\\') {
                // Steps over the escaped character, so that \" does not end the string.
                ++i;
            } else if (line[i] == '"') {
                quoted = !quoted;
            } else if (!quoted && line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
                return line.substr(0, i);
            }
        }
        return line;
    }
    // Also one too large for an int, so that its bound can be named.
    std::pair<double, std::string> WholeNumber() {
        const std::string word = Peek();
        const double number = Number();
        if (std::trunc(number) != number) throw std::runtime_error("\"" + word + "\" is not an integer");
        return {number, word};
    }
    // Takes the word even if it cannot be parsed, as the message quotes it.
    template <class T>
    T Parsed(std::optional<T> (*parse)(std::string_view), const std::string& kind) {
        const std::string word = Word();
        if (const auto value = parse(word)) return *value;
        throw std::runtime_error("\"" + word + "\" is not " + kind);
    }

    std::string rest_;
};

// What a command does, once all its arguments are read and found sound: a bad one is refused before anything runs.
using Action = std::function<void(Player&)>;
using Command = std::function<Action(const Player&, Arguments&)>;

// A command of no arguments.
Command Plain(void (Player::*act)()) {
    // Reads nothing; words after such a command are refused by Answer.
    return [act](const Player&, Arguments&) { return [act](Player& player) { (player.*act)(); }; };
}

Command Setting(void (Player::*set)(const std::string&, const Json&)) {
    return [set](const Player&, Arguments& args) {
        // Read in a statement of its own, before the capture below takes the whole rest as the
        // value.
        const std::string key = args.Word();
        return [set, key, value = args.Value()](Player& player) { (player.*set)(key, value); };
    };
}

// The time is optional. The closure captures by copy, since the arguments are gone from the line
// by the time it runs.
Action Until(const Player&, Arguments& args) {
    const std::string name = args.Word();
    const float seconds = args.Empty() ? Player::kPatience : args.Seconds(kLongestWait, "a wait");
    return [=](Player& player) { player.Until(name, seconds); };
}

// A command that would do nothing fails, so that no script passes on nothing.
Action Run(const Player&, Arguments& args) {
    const float seconds = args.Seconds(kLongestWait, "a run");
    // Half a frame is the least that passes: were a frame 0.02 s, 0.009 would be refused and 0.011
    // accepted.
    if (seconds < Player::kFrame / 2) throw std::runtime_error("that runs no frame");
    return [=](Player& player) { player.Run(seconds); };
}

// A negative number goes back in time. The seconds stay a double: near the bound of 3,155,760,000
// a float could only step by 256 s.
Action Skip(const Player&, Arguments& args) {
    const std::string word = args.Peek();
    const double seconds = args.Number();
    if (seconds == 0) throw std::runtime_error("that moves no clock");
    if (std::abs(seconds) > kLongestSkip)
        throw std::runtime_error(
            fmt::format("a skip is at most 100 years ({} s) either way, not {}", kLongestSkip, word));
    return [=](Player& player) { player.Skip(seconds); };
}

Action Dismiss(const Player&, Arguments&) {
    // The condition is itself the act: Dismiss() is tried until it reports success, and the text
    // names what was waited for.
    return [](Player& player) { player.Until([&] { return player.Dismiss(); }, "something to answer"); };
}

Action Tap(const Player&, Arguments& args) {
    // A first word that is a number begins a point, and a second number must follow; anything else
    // is a control's id.
    if (!args.NextIsNumber()) return [id = args.Word()](Player& player) { player.Tap(id); };
    return [point = args.Point()](Player& player) { player.TapAt(point); };
}

Action Drag(const Player&, Arguments& args) {
    const Vec2 from = args.Point();
    const Vec2 to = args.Point();
    const float seconds = args.Seconds(kLongestDrag, "a drag");
    return [=](Player& player) { player.Drag(from, to, seconds); };
}

// By its number, or by its name in the level's file.
int HoleOf(const Player& player, Arguments& args) {
    // A name is resolved while the arguments are read, which is what commands need the const
    // Player for.
    return args.NextIsNumber() ? args.Integer() : player.HoleNamed(args.Word());
}

Action Move(const Player& player, Arguments& args) {
    // Two statements, so that the origin is read before the target. The closure's own player hides
    // the const one, which cannot be moved on.
    const int from = HoleOf(player, args);
    const int to = HoleOf(player, args);
    return [=](Player& player) {
        if (!player.MoveScrew(from, to)) throw std::runtime_error("the level was decided before the move");
    };
}

Action Solve(const Player&, Arguments& args) {
    const float pace = args.Empty() ? Player::kBriskPace : args.Seconds(kSlowestPace, "a pace");
    return [=](Player& player) { player.Solve(pace); };
}

Action Stage(const Player&, Arguments& args) {
    const int stage = args.Whole(1, StageData::kHighestStage, "a stage");
    return [=](Player& player) { player.StartAtStage(stage); };
}

Action Monkey(const Player&, Arguments& args) {
    const int actions = args.Count(kMostMonkeyActions, "a monkey's count of actions");
    return [=](Player& player) { player.Monkey(actions); };
}

// "state" is missing here because it returns data, which an Action cannot; Answer handles it.
// "launch" uses Rest(), so its link may be left out, while "type" and "shot" use Text() and refuse
// to go without.
const std::map<std::string, Command> kCommands = {
    {"pref", Setting(&Player::SetPref)},
    {"returning", Plain(&Player::SkipIntroductions)},
    {"remote", Setting(&Player::SetRemote)},
    {"service", Setting(&Player::SetService)},
    {"launch", [](const Player&, Arguments& args) { return [link = args.Rest()](Player& p) { p.Launch(link); }; }},
    {"quit", Plain(&Player::Quit)},
    {"kill", Plain(&Player::Kill)},
    {"focus", [](const Player&,
                 Arguments& args) { return [focused = args.Value().AsBool()](Player& p) { p.SetFocus(focused); }; }},
    {"run", Run},
    {"skip", Skip},
    {"until", Until},
    {"tap", Tap},
    {"press", [](const Player&, Arguments& args) { return [id = args.Word()](Player& p) { p.WaitAndTap(id); }; }},
    {"drag", Drag},
    {"type", [](const Player&, Arguments& args) { return [text = args.Text()](Player& p) { p.Type(text); }; }},
    {"board",
     [](const Player&, Arguments& args) {
         return [id = args.Whole(1, INT_MAX, "a level's id")](Player& p) { p.StartOnBoard(id); };
     }},
    {"hole",
     [](const Player& player, Arguments& args) { return [hole = HoleOf(player, args)](Player& p) { p.Hole(hole); }; }},
    {"move", Move},
    {"settle", Plain(&Player::Settle)},
    {"solve", Solve},
    {"stage", Stage},
    {"win", Plain(&Player::WinStage)},
    {"dismiss", Dismiss},
    {"lobby", Plain(&Player::ReturnToLobby)},
    {"monkey", Monkey},
    {"shot", [](const Player&, Arguments& args) { return [file = args.Text()](Player& p) { p.Shot(file); }; }},
};

Json Answer(Player& player, Arguments& args) {
    Json answer = Json::Object({{"ok", true}});
    const std::string name = args.Word();
    const auto command = kCommands.find(name);
    if (name != "state" && command == kCommands.end()) throw std::runtime_error("there is no command \"" + name + "\"");
    // An empty Action stands for "state", whose iterator may be the end and must not be followed.
    const Action act = name == "state" ? Action() : command->second(player, args);
    // Checked after the reading and before the act, so that `quit now` fails without quitting.
    if (!args.Empty()) throw std::runtime_error("\"" + args.Rest() + "\" was left over");
    if (!act) {
        // The members go beside "ok" in the same object, not into a nested one.
        for (const auto& [key, value] : player.State().Members()) answer.Set(key, value);
    } else {
        act(player);
    }
    return answer;
}

}  // namespace

// Blank lines and comments return before the check for control characters, so a comment may hold
// them.
std::optional<Json> RunCommand(Player& player, const std::string& line) {
    Arguments args(line);
    if (args.Empty()) return std::nullopt;
    try {
        // No command takes one, and an answer, as the log, would be cut or broken by it.
        const auto control =
            std::ranges::find_if(line, [](unsigned char c) { return (c < 0x20 && c != '\t') || c == 0x7f; });
        // One carriage return at the very end is let through, as lines of a CRLF file have it. The
        // search takes unsigned chars, so that bytes of UTF-8 from 0x80 up do not count as
        // negative and so as below 0x20.
        if (control != line.end() && !(*control == '\r' && control + 1 == line.end()))
            throw std::runtime_error("the line holds a control character: " + Log::Escaped(line));
        return Answer(player, args);
    } catch (const std::exception& error) {
        return Json::Object({{"ok", false}, {"error", error.what()}});
    }
}
