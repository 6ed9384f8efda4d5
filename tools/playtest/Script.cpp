#include "playtest/Script.h"

#include <map>
#include <utility>

#include "platform/Log.h"
#include "platform/Strings.h"
#include "playtest/Player.h"

namespace {

// The words of one line. A word that starts with '#' begins a comment; inside a word it numbers a control.
class Arguments {
public:
    explicit Arguments(const std::string& line) : rest_(Strings::Trim(WithoutComment(line))) {}

    bool Empty() const { return rest_.empty(); }
    bool NextIsNumber() const { return Strings::ParseDouble(Peek()).has_value(); }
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
    double Number() { return Parsed(Strings::ParseDouble, "a number"); }
    int Integer() { return Parsed(Strings::ParseInt, "an integer"); }
    int Count() {
        const int count = Integer();
        if (count < 1) throw std::runtime_error("a count of less than one does nothing");
        return count;
    }
    float Seconds() {
        const double seconds = Number();
        if (seconds < 0) throw std::runtime_error("a duration cannot be negative");
        return static_cast<float>(seconds);
    }
    Vec2 Point() { return Vec2{Number(), Number()}; }
    Json Value() { return Json::Parse(Text(), "the value"); }

private:
    static std::string WithoutComment(const std::string& line) {
        bool quoted = false;
        for (size_t i = 0; i < line.size(); ++i) {
            if (quoted && line[i] == '\\') {
                ++i;
            } else if (line[i] == '"') {
                quoted = !quoted;
            } else if (!quoted && line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
                return line.substr(0, i);
            }
        }
        return line;
    }
    std::string Peek() const { return rest_.substr(0, rest_.find_first_of(" \t")); }
    template <class T>
    T Parsed(std::optional<T> (*parse)(std::string_view), const std::string& kind) {
        const std::string word = Word();
        if (const auto value = parse(word)) return *value;
        throw std::runtime_error("\"" + word + "\" is not " + kind);
    }

    std::string rest_;
};

using Command = std::function<void(Player&, Arguments&)>;

Command Setting(void (Player::*set)(const std::string&, const Json&)) {
    return [set](Player& player, Arguments& args) {
        const std::string key = args.Word();
        (player.*set)(key, args.Value());
    };
}

void Until(Player& player, Arguments& args) {
    const std::string name = args.Word();
    player.Until(name, args.Empty() ? Player::kPatience : args.Seconds());
}

// A command that would do nothing fails, so that no script passes on nothing.
void Run(Player& player, Arguments& args) {
    const float seconds = args.Seconds();
    if (seconds < Player::kFrame / 2) throw std::runtime_error("that runs no frame");
    player.Run(seconds);
}

void Skip(Player& player, Arguments& args) {
    const double seconds = args.Number();
    if (seconds == 0) throw std::runtime_error("that moves no clock");
    player.Skip(seconds);
}

void Dismiss(Player& player, Arguments&) {
    player.Until([&] { return player.Dismiss(); }, "something to answer");
}

void Drag(Player& player, Arguments& args) {
    const Vec2 from = args.Point();
    const Vec2 to = args.Point();
    player.Drag(from, to, args.Seconds());
}

// By its number, or by its name in the level's file.
int HoleOf(const Player& player, Arguments& args) {
    return args.NextIsNumber() ? args.Integer() : player.HoleNamed(args.Word());
}

void Move(Player& player, Arguments& args) {
    const int from = HoleOf(player, args);
    if (!player.MoveScrew(from, HoleOf(player, args)))
        throw std::runtime_error("the level was decided before the move");
}

const std::map<std::string, Command> kCommands = {
    {"pref", Setting(&Player::SetPref)},
    {"returning", [](Player& p, Arguments&) { p.SkipIntroductions(); }},
    {"remote", Setting(&Player::SetRemote)},
    {"service", Setting(&Player::SetService)},
    {"launch", [](Player& p, Arguments& args) { p.Launch(args.Rest()); }},
    {"quit", [](Player& p, Arguments&) { p.Quit(); }},
    {"kill", [](Player& p, Arguments&) { p.Kill(); }},
    {"focus", [](Player& p, Arguments& args) { p.SetFocus(args.Value().AsBool()); }},
    {"run", Run},
    {"skip", Skip},
    {"until", Until},
    {"tap", [](Player& p, Arguments& args) { args.NextIsNumber() ? p.TapAt(args.Point()) : p.Tap(args.Word()); }},
    {"press", [](Player& p, Arguments& args) { p.WaitAndTap(args.Word()); }},
    {"drag", Drag},
    {"type", [](Player& p, Arguments& args) { p.Type(args.Text()); }},
    {"board", [](Player& p, Arguments& args) { p.StartOnBoard(args.Integer()); }},
    {"hole", [](Player& p, Arguments& args) { p.Hole(HoleOf(p, args)); }},
    {"move", Move},
    {"settle", [](Player& p, Arguments&) { p.Settle(); }},
    {"solve", [](Player& p, Arguments& args) { p.Solve(args.Empty() ? Player::kBriskPace : args.Seconds()); }},
    {"stage", [](Player& p, Arguments& args) { p.StartAtStage(args.Integer()); }},
    {"win", [](Player& p, Arguments&) { p.WinStage(); }},
    {"dismiss", Dismiss},
    {"lobby", [](Player& p, Arguments&) { p.ReturnToLobby(); }},
    {"monkey", [](Player& p, Arguments& args) { p.Monkey(args.Count()); }},
    {"shot", [](Player& p, Arguments& args) { p.Shot(args.Text()); }},
};

Json Answer(Player& player, Arguments& args) {
    Json answer = Json::Object({{"ok", true}});
    const std::string name = args.Word();
    if (name == "state") {
        for (const auto& [key, value] : player.State().Members()) answer.Set(key, value);
    } else if (const auto command = kCommands.find(name); command != kCommands.end()) {
        command->second(player, args);
    } else {
        throw std::runtime_error("there is no command \"" + name + "\"");
    }
    if (!args.Empty()) throw std::runtime_error("\"" + args.Rest() + "\" was left over");
    return answer;
}

}  // namespace

std::optional<Json> RunCommand(Player& player, const std::string& line) {
    Arguments args(line);
    if (args.Empty()) return std::nullopt;
    try {
        // No command takes one, and an answer, as the log, would be cut or broken by it.
        const auto control =
            std::ranges::find_if(line, [](unsigned char c) { return (c < 0x20 && c != '\t') || c == 0x7f; });
        if (control != line.end() && !(*control == '\r' && control + 1 == line.end()))
            throw std::runtime_error("the line holds a control character: " + Log::Escaped(line));
        return Answer(player, args);
    } catch (const std::exception& error) {
        return Json::Object({{"ok", false}, {"error", error.what()}});
    }
}
