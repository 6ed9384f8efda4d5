/*
 * Binds the options the programs share to a CLI11 command, and turns the parse into either leave
 * to go on or an exit status. The Add functions hold the caller's GameOptions by reference, so it
 * must outlive the parse, and they must run before ParseCommandLine. A validator answers with a
 * complaint or an empty string, while a callback throws CLI::ValidationError; both reach
 * ParseCommandLine as a CLI::ParseError.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <span>

#include "app/Desktop.h"
#include "platform/DataFolder.h"
#include "platform/LinkInbox.h"
#include "platform/Log.h"
#include "platform/Strings.h"

namespace {

constexpr int kSmallestSide = 160;
constexpr int kLargestSide = 4096;

// Reads "540x960" as 540 by 960. A text without exactly two sides, such as "540" or "1x2x3", and a
// side that is no number both count as 0, which is below the smallest side, so one range check
// refuses them too.
Window::Pixels ParseSize(const std::string& text) {
    const std::vector<std::string> sides = Strings::Split(text, 'x');
    const auto side = [&](size_t index) {
        const int pixels = sides.size() == 2 ? Strings::ParseInt(sides[index]).value_or(0) : 0;
        if (pixels < kSmallestSide || pixels > kLargestSide)
            throw CLI::ValidationError(
                "--size", fmt::format("expected WIDTHxHEIGHT, each from {} to {}", kSmallestSide, kLargestSide));
        return pixels;
    };
    return {side(0), side(1)};
}

// A link begins with its scheme and a colon, as "timberfall:" does: a word without one is no link.
bool HasScheme(const std::string& link) {
    const size_t colon = link.find(':');
    const auto inScheme = [](char c) {
        // Bytes of UTF-8 text can be negative as char, which the character tests do not accept
        // without the cast.
        return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
    };
    return colon != std::string::npos && colon > 0 && std::isalpha(static_cast<unsigned char>(link[0])) &&
           std::all_of(link.begin(), link.begin() + static_cast<ptrdiff_t>(colon), inScheme);
}

// Made absolute and normal here, once, so that the game, playtest and the system all name the same folder.
std::filesystem::path ParseFolder(const std::string& name) {
    if (name.empty()) throw CLI::ValidationError("--data-dir", "expected a value, not nothing");
    const std::filesystem::path folder = platform::NormalFolder(name);
    for (const std::filesystem::path& part : folder)
        if (Strings::IsBlank(part.string()))
            throw CLI::ValidationError("--data-dir", "expected a folder's name, not only blanks");
    return folder;
}

// A word as a line quotes it: a long one by its beginning.
std::string Quoted(const std::string& word) {
    constexpr int kLongestQuote = 60;
    // Cut by graphemes, so that no character is split. The sizes compared next are in bytes and
    // serve only to tell whether something was cut off.
    const std::string beginning = Strings::FirstGraphemes(word, kLongestQuote);
    return beginning.size() < word.size() ? beginning + "…" : word;
}

// What keeps a word from being a link, or nothing.
std::optional<std::string> LinkProblem(const std::string& link) {
    // The inbox's own complaint wins: the scheme is looked at only when it has none.
    auto problem = platform::LinkInbox::Problem(link);
    if (!problem && !HasScheme(link)) problem = "it has no scheme, such as timberfall://";
    return problem;
}

CLI::Validator IsLink() {
    return {[](const std::string& link) {
                const auto problem = LinkProblem(link);
                return problem ? fmt::format("expected a link, and {}", *problem) : "";
            },
            "LINK"};
}

}  // namespace

void AddLinkOptions(CLI::App& command, GameOptions& options) {
    command.add_option("--link", options.device.link, "Open as from this link, such as timberfall://open?ingame")
        ->check(IsLink());
    // A word on its own, as the desktop hands a link over, names no option: the answer is about the word.
    command.add_option_function<std::string>(
        "link",
        [&options](const std::string& word) {
            // Thrown without an option's name, which would otherwise stand before the message.
            if (const auto problem = LinkProblem(word))
                throw CLI::ValidationError(fmt::format("\"{}\" is no link: {}", Quoted(word), *problem));
            options.device.link = word;
        },
        "The same, without --link, as the desktop gives it");
}

CLI::Validator NotEmpty() {
    return {[](const std::string& value) { return value.empty() ? std::string("expected a value, not nothing") : ""; },
            ""};
}

namespace {

// A number that `parse` reads, from `least` to `most`; `expected` words what it is, such as "a whole number".
template <class Number, class Parse>
CLI::Validator InRange(Number least, Number most, Parse parse, std::string_view expected, std::string name) {
    // The wording is copied into a string because the validator outlives this call, and the viewed
    // text might not.
    return {[=, expected = std::string(expected)](const std::string& value) {
                const auto number = parse(value);
                // A failed parse is refused before the bounds are compared, and both bounds are
                // allowed. WholeNumber(1, 10) answers "12" with "expected a whole number from 1 to
                // 10".
                return number && *number >= least && *number <= most
                           ? std::string()
                           : fmt::format("expected {} from {} to {}", expected, least, most);
            },
            std::move(name)};
}

}  // namespace

CLI::Validator WholeNumber(int least, int most) {
    return InRange(least, most, Strings::ParseInt, "a whole number", "INT");
}

CLI::Validator Seconds(double least, double most) {
    return InRange(least, most, Strings::ParseDouble, "seconds", "SECONDS");
}

// The type's whole range is allowed, so the parse alone decides and no bounds are compared.
CLI::Validator Unsigned64() {
    return {[](const std::string& value) {
                return Strings::ParseUnsignedLong(value) ? std::string()
                                                         : std::string("expected a whole number from 0 to 2^64 - 1");
            },
            "UINT64"};
}

// The callbacks run during the parse; a field whose option is not given keeps its default from
// GameOptions.
void AddGameOptions(CLI::App& command, GameOptions& options) {
    command.set_version_flag("--version", "Timberfall " TIMBERFALL_VERSION);
    command.add_option_function<std::string>(
        "--data-dir", [&options](const std::string& name) { options.device.dataDir = ParseFolder(name); },
        "The folder for saves and settings");
    command.add_option_function<std::string>(
        "--size", [&options](const std::string& text) { options.size = ParseSize(text); },
        "The window's size (540x960)");
    command.add_flag("--developer", options.developer, "Show the level picker");
    command.add_flag_callback(
        "--verbose", [] { Log::SetVerbose(true); }, "Keep the log on");
}

void AddDesktopOptions(CLI::App& command, GameOptions& options) {
    // ParseCommandLine looks this option up by name, so the spelling must stay the same in both
    // places.
    command.add_flag("--desktop", options.fromDesktop,
                     "Started from the desktop: a reason not to start also shows in a message box");
}

std::optional<int> ParseCommandLine(CLI::App& command, int argc, char** argv) {
    try {
        command.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& answered) {
        // Success, thrown for --help and --version, is itself a ParseError, so it must be caught
        // before the general case. The exit call prints the answer and gives 0.
        return command.exit(answered);
    } catch (const CLI::ParseError& error) {
        // The parse may have failed before options.fromDesktop was set, so the raw arguments are
        // searched instead. A program that never added the option gets null from the lookup, and
        // no message box.
        const bool fromDesktop = command.get_option_no_throw("--desktop") &&
                                 std::ranges::count(std::span(argv, argc), std::string_view("--desktop")) > 0;
        Refuse(command.get_name(), fmt::format("{} (see --help)", error.what()), platform::Refusal::BadCommandLine,
               fromDesktop);
        // Refuse gives 1, so its result is dropped: 2 marks a bad command line.
        return 2;
    }
}
