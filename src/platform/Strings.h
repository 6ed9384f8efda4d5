// UTF-8 text. Nothing here depends on the locale.
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Strings {

// Keeps empty pieces, so "" gives one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string Trim(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view part);

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
// Both count code points, not bytes.
int Length(std::string_view text);
std::string Left(std::string_view text, int count);
// What a reader takes for one character each: a letter with its marks, an emoji with its modifiers.
std::vector<std::string> Graphemes(std::string_view text);
// The marks that one character may carry: Unicode's stream-safe limit. More only cost the time to lay them out.
inline constexpr int kMostMarks = 30;
// The text's first `count` characters as a reader counts them, none of them split, and each cut to its first code point
// and kMostMarks more.
std::string FirstGraphemes(std::string_view text, int count = std::numeric_limits<int>::max());
// Lines of at most `columns` characters (at least one): words go whole onto the next line, and a word longer than a
// line is cut, after a slash where there is one in the line's second half. The text's own line breaks stay.
std::string Wrap(std::string_view text, int columns);
// Holds nothing to see: only spaces of any kind, marks with no letter to sit on, and characters of no width.
bool IsBlank(std::string_view text);
// One character of a text, and the bytes that it was read from. The code is missing when they are no valid UTF-8 (cut
// short, overlong, a surrogate, beyond U+10FFFF); they are then only those that could not begin another character.
struct Character {
    std::optional<char32_t> code;
    std::string_view bytes;
};
Character TakeCharacter(std::string_view& text);
bool IsValidUtf8(std::string_view text);
// A mark or an embedding that changes the order in which a text is drawn, such as U+202E.
bool IsBidiControl(char32_t code);

// The whole text must be one finite number in range; spaces around it and a sign are allowed.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
std::optional<uint64_t> ParseUnsignedLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
// "true" or "false", in any case.
std::optional<bool> ParseBool(std::string_view text);

// 1234567 reads "1,234,567".
std::string GroupThousands(int64_t value, std::string_view separator = ",");

// Fills "{0}", "{1}", ... in one pass; "{0:00}" and "{0:D2}" pad with zeros. Any other brace stays as it is.
std::string FillPlaceholders(std::string_view pattern, std::span<const std::string> values);
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FillPlaceholders(pattern, std::vector<std::string>{fmt::to_string(args)...});
}

}  // namespace Strings
