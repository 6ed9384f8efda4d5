/*
 * Cuts, compares, measures and parses UTF-8 text, keeping no state between calls. Work that
 * depends on characters goes through ICU: Decode turns the bytes into UTF-16 and Encode turns the
 * result back. Splitting, searching, trimming and number parsing stay on the bytes. Wrap builds on
 * Split and Graphemes, and the number parsers share one template.
 */
#include "platform/Strings.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>

namespace Strings {
namespace {

constexpr int kWidestPadding = 32;

// Ill-formed bytes become U+FFFD here, so a text that is decoded and encoded again may differ from
// the one that came in.
icu::UnicodeString Decode(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string Encode(const icu::UnicodeString& text) {
    std::string bytes;
    return text.toUTF8String(bytes);
}

// Hands each character as a reader counts them to `take`, until it answers false.
void ForEachGrapheme(const icu::UnicodeString& text, const std::function<bool(const icu::UnicodeString&)>& take) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::BreakIterator> breaks(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    // Without ICU's break rules the text is handed out by code point: marks come apart from their
    // letters, but surrogate pairs stay whole.
    if (U_FAILURE(status)) {
        for (int32_t at = 0; at < text.length(); at = text.moveIndex32(at, 1))
            if (!take(text.tempSubStringBetween(at, text.moveIndex32(at, 1)))) return;
        return;
    }
    // The pieces handed out below alias `text`, so `take` has to copy what it wants to keep.
    breaks->setText(text);
    for (int32_t begin = breaks->first(), end = breaks->next(); end != icu::BreakIterator::DONE;
         begin = end, end = breaks->next())
        if (!take(text.tempSubStringBetween(begin, end))) return;
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    std::string number = Trim(text);
    // from_chars takes a minus but no plus, so one plus is dropped: "+5" reads 5. "+-5" keeps its
    // plus and is refused.
    if (number.starts_with('+') && !number.starts_with("+-")) number.erase(0, 1);
    T value{};
    const char* end = number.data() + number.size();
    const auto result = std::from_chars(number.data(), end, value);
    // from_chars stops at the first character that does not fit, so "12px" would pass as 12
    // without the check of the end. It also reads "inf" and "nan" for the floating types, which
    // isfinite turns away.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// The width that a style asks for: "D3" and "000" both give 3. Nothing for any other style, which
// makes FillOne leave the placeholder alone.
std::optional<int> PaddedWidth(std::string_view style) {
    if (style.starts_with('D') || style.starts_with('d')) return ParseInt(style.substr(1));
    if (style.find_first_not_of('0') == std::string_view::npos) return static_cast<int>(style.size());
    return std::nullopt;
}

// `field` is what stands between the braces.
std::optional<std::string> FillOne(std::string_view field, std::span<const std::string> values) {
    const size_t colon = field.find(':');
    const auto index = ParseInt(field.substr(0, colon));
    const auto width = colon == std::string_view::npos ? 0 : PaddedWidth(field.substr(colon + 1));
    if (!index || *index < 0 || *index >= std::ssize(values) || !width) return std::nullopt;
    std::string value = values[*index];
    const size_t sign = value.starts_with('-') ? 1 : 0;
    // The sign is not counted and the zeros go in behind it: "-5" with width 3 lacks two digits
    // and becomes "-005". The clamp keeps a pattern from asking for an enormous string, and a
    // value already wide enough is never cut.
    const int missing = std::clamp(*width, 0, kWidestPadding) - static_cast<int>(value.size() - sign);
    return value.insert(sign, std::max(missing, 0), '0');
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (;;) {
        const size_t end = text.find(separator);
        pieces.emplace_back(text.substr(0, end));
        // The last piece is added before this test, so "a," gives "a" and an empty piece.
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::string Trim(std::string_view text) {
    constexpr std::string_view kSpaces = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(kSpaces);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kSpaces) - first + 1));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 for ever without moving on. The search resumes behind
    // each match and never looks at what was put in: "aaa" with "aa" replaced by "b" gives "ba".
    for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string ToUpper(std::string_view text) {
    // The result may have another length than the text: "ß" becomes "SS".
    return Encode(Decode(text).toUpper(icu::Locale::getRoot()));
}

std::string ToLower(std::string_view text) {
    return Encode(Decode(text).toLower(icu::Locale::getRoot()));
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Folding goes further than lower case: "Straße" equals "STRASSE". Nothing is normalised, so
    // an "é" in one code point differs from "e" with a combining accent.
    return Decode(a).foldCase() == Decode(b).foldCase();
}

int Length(std::string_view text) {
    return Decode(text).countChar32();
}

std::string Left(std::string_view text, int count) {
    const icu::UnicodeString decoded = Decode(text);
    // moveIndex32 steps over whole surrogate pairs and stops at the text's ends, so a count beyond
    // the length keeps everything and a negative one nothing. A letter may still lose its marks
    // here, unlike in FirstGraphemes.
    return Encode(decoded.tempSubString(0, decoded.moveIndex32(0, count)));
}

std::vector<std::string> Graphemes(std::string_view text) {
    std::vector<std::string> graphemes;
    ForEachGrapheme(Decode(text), [&](const icu::UnicodeString& grapheme) {
        graphemes.push_back(Encode(grapheme));
        return true;
    });
    return graphemes;
}

std::string FirstGraphemes(std::string_view text, int count) {
    icu::UnicodeString kept;
    ForEachGrapheme(Decode(text), [&](const icu::UnicodeString& grapheme) {
        // Tested before anything is kept, so a count of zero or less gives an empty text.
        if (count-- <= 0) return false;
        kept.append(grapheme, 0, grapheme.moveIndex32(0, 1 + kMostMarks));
        return true;
    });
    return Encode(kept);
}

// Fills lines greedily, counting graphemes: "ab cd efg" at 5 columns gives "ab cd" and "efg".
// Spaces that would begin a line are dropped.
std::string Wrap(std::string_view text, int columns) {
    columns = std::max(columns, 1);
    std::vector<std::string> lines;
    for (const std::string& paragraph : Split(text, '\n')) {
        std::string line;
        int length = 0;
        const auto endLine = [&] {
            lines.push_back(std::exchange(line, {}));
            length = 0;
        };
        for (const std::string& word : Split(paragraph, ' ')) {
            std::vector<std::string> letters = Graphemes(word);
            while (std::ssize(letters) > columns) {
                // An overlong word starts on a line of its own. Its last piece, never empty, is
                // then placed like an ordinary word, and further words may follow it.
                if (length > 0) endLine();
                int cut = columns;
                // With 10 columns this looks for a slash from the 10th character back to the 6th.
                // The slash stays at the end of its line.
                for (int end = columns; end > columns / 2; --end)
                    if (letters[end - 1] == "/") {
                        cut = end;
                        break;
                    }
                lines.push_back(Join(std::span(letters).first(cut), ""));
                letters.erase(letters.begin(), letters.begin() + cut);
            }
            const int wordLength = static_cast<int>(letters.size());
            if (length > 0 && length + 1 + wordLength > columns) endLine();
            if (length > 0) {
                line += ' ';
                ++length;
            }
            line += Join(letters, "");
            length += wordLength;
        }
        // Runs even for an empty paragraph, which is how blank lines survive.
        endLine();
    }
    return Join(lines, "\n");
}

bool IsBlank(std::string_view text) {
    const icu::UnicodeString decoded = Decode(text);
    for (int32_t at = 0; at < decoded.length(); at = decoded.moveIndex32(at, 1)) {
        const UChar32 code = decoded.char32At(at);
        // The blank of Braille, a sign that shows nothing.
        if (code == 0x2800 || u_hasBinaryProperty(code, UCHAR_WHITE_SPACE) ||
            u_hasBinaryProperty(code, UCHAR_DEFAULT_IGNORABLE_CODE_POINT))
            continue;
        // Reached only by characters that the properties above do not cover. A mark counts as
        // blank by itself, while any letter beside it makes the whole text visible. U+FFFD from
        // broken bytes is visible too.
        switch (u_charType(code)) {
            case U_NON_SPACING_MARK:
            case U_ENCLOSING_MARK:
            case U_COMBINING_SPACING_MARK:
            case U_CONTROL_CHAR:
            case U_FORMAT_CHAR:
            case U_SPACE_SEPARATOR:
            case U_LINE_SEPARATOR:
            case U_PARAGRAPH_SEPARATOR: continue;
            default: return false;
        }
    }
    return true;
}

// `text` must not be empty, since U8_NEXT reads its first byte unchecked. At least one byte is
// taken each time, so loops such as IsValidUtf8's come to an end. The bytes E2 82 41 give a
// character without a code for the first two, then "A".
Character TakeCharacter(std::string_view& text) {
    int32_t length = 0;
    UChar32 code = 0;
    U8_NEXT(text.data(), length, static_cast<int32_t>(text.size()), code);
    const Character character{code < 0 ? std::nullopt : std::optional<char32_t>(code), text.substr(0, length)};
    text.remove_prefix(static_cast<size_t>(length));
    return character;
}

bool IsValidUtf8(std::string_view text) {
    while (!text.empty())
        if (!TakeCharacter(text).code) return false;
    return true;
}

bool IsBidiControl(char32_t code) {
    return u_hasBinaryProperty(static_cast<UChar32>(code), UCHAR_BIDI_CONTROL);
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<int64_t> ParseLong(std::string_view text) {
    return ParseNumber<int64_t>(text);
}

std::optional<uint64_t> ParseUnsignedLong(std::string_view text) {
    return ParseNumber<uint64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    // The optional keeps "false" apart from a word that is neither.
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

std::string GroupThousands(int64_t value, std::string_view separator) {
    std::string text = std::to_string(value);
    const int firstDigit = value < 0 ? 1 : 0;
    // Goes from right to left, so a separator put in does not shift the places still to come.
    // Stopping at the first digit keeps "-123" from becoming "-,123".
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, separator);
    return text;
}

std::string FillPlaceholders(std::string_view pattern, std::span<const std::string> values) {
    std::string result;
    while (!pattern.empty()) {
        // A brace that cannot be filled is copied alone and the scan goes on right behind it, so
        // "{{0}" with the value "x" gives "{x". Filled values are not scanned, so a "{1}" inside
        // one stays.
        const size_t close = pattern.starts_with('{') ? pattern.find('}') : std::string_view::npos;
        const auto filled =
            close == std::string_view::npos ? std::nullopt : FillOne(pattern.substr(1, close - 1), values);
        result += filled ? std::string_view(*filled) : pattern.substr(0, 1);
        pattern.remove_prefix(filled ? close + 1 : 1);
    }
    return result;
}

}  // namespace Strings
