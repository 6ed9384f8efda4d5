/*
 * Walks the text once, offering each possible tag to a Reader and decoding whatever it turns down
 * as plain characters. The Reader keeps the current style as two stacks and a flag, and Put stamps
 * it on each character. Sources are mostly views into the caller's text, which must outlive the
 * result.
 */
#include "engine/render/Markup.h"

#include <charconv>

namespace {

constexpr char32_t kReplacement = 0xfffd;
constexpr char32_t kObject = 0xfffc;

constexpr std::pair<std::string_view, uint32_t> kNamedColours[] = {
    {"white", 0xffffff},  {"black", 0x000000},  {"red", 0xff4a3d},    {"green", 0x58d034}, {"blue", 0x3aa0ff},
    {"yellow", 0xffe033}, {"orange", 0xffa01e}, {"purple", 0xa868f0}, {"grey", 0x9aa3ad},  {"cyan", 0x40e0f0},
};

// The character at the start of the text and its length in bytes. A broken sequence is one replacement character.
std::pair<char32_t, size_t> Decode(std::string_view text) {
    // The text must not be empty; ReadStyledText's loop sees to that.
    const auto lead = static_cast<uint8_t>(text[0]);
    if (lead < 0x80) return {lead, 1};
    // The leading one bits give the length: 0xe2 is 11100010, so 3. A stray continuation byte
    // gives 1 and is refused.
    const size_t length = std::countl_one(lead);
    if (length < 2 || length > 4 || length > text.size()) return {kReplacement, 1};
    // Keeps the lead's payload bits. For e2 82 ac the code grows from 0x2 to 0x82 to 0x20ac.
    char32_t code = lead & (0x7f >> length);
    for (size_t i = 1; i < length; ++i) {
        if ((text[i] & 0xc0) != 0x80) return {kReplacement, 1};
        code = code << 6 | (text[i] & 0x3f);
    }
    return {code, length};
}

std::optional<Color> ReadColour(std::string_view text) {
    for (const auto& [name, rgb] : kNamedColours)
        if (text == name) return Color::Hex(rgb);
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return {};
    uint32_t value = 0;
    // Parsing stops at the first character that is no hex digit, so stopping short of the end
    // means a bad colour.
    if (std::from_chars(text.begin() + 1, text.end(), value, 16).ptr != text.end()) return {};
    return text.size() == 7 ? Color::Hex(value) : Color::Hex(value >> 8, static_cast<float>(value & 0xff) / 255);
}

std::optional<float> ReadScale(std::string_view text, float baseSize) {
    const bool percent = text.ends_with('%');
    if (percent) text.remove_suffix(1);
    float value = 0;
    // An empty number leaves the value at 0, which the range test refuses; written this way round,
    // the test refuses NaN too.
    if (std::from_chars(text.begin(), text.end(), value).ptr != text.end() || !(value > 0 && value < 1e4f)) return {};
    // With a base size of 24, both "36" and "150%" give 1.5.
    return value / (percent ? 100 : baseSize);
}

class Reader {
public:
    explicit Reader(float baseSize) : baseSize_(baseSize) {}

    void Put(char32_t code, std::string_view source, Sprite sprite = {}) {
        characters.push_back({code, scales_.back(), colours_.back(), struck_, sprite, source});
    }

    // False when it is no tag of ours.
    bool Apply(std::string_view tag) {
        const size_t equals = tag.find('=');
        const std::string_view name = tag.substr(0, equals);
        std::string_view value = equals == tag.npos ? "" : tag.substr(equals + 1);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);

        // An unreadable value leaves the stack alone and returns false, so the tag shows up as
        // text.
        if (name == "color") return Push(colours_, ReadColour(value));
        if (name == "size") return Push(scales_, ReadScale(value, baseSize_));
        if (name == "/color") return Pop(colours_);
        if (name == "/size") return Pop(scales_);
        if (name == "sprite" && Sprite::Exists(value)) {
            Put(kObject, {}, value);
        } else if (name == "br") {
            Put('\n', "\n");
        } else if (name == "s" || name == "/s") {
            // A flag and not a stack: one closing tag ends any number of opening ones.
            struck_ = name == "s";
        } else {
            // The typeface is bold already, and has no italic.
            return name == "b" || name == "/b" || name == "i" || name == "/i";
        }
        return true;
    }

    std::vector<StyledCharacter> characters;

private:
    static bool Push(auto& stack, const auto& value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }
    static bool Pop(auto& stack) {
        // The bottom entry stays, as Put needs a top to read. A surplus closing tag is swallowed.
        if (stack.size() > 1) stack.pop_back();
        return true;
    }

    float baseSize_;
    std::vector<std::optional<Color>> colours_{std::nullopt};
    std::vector<float> scales_{1};
    bool struck_ = false;
};

}  // namespace

std::vector<StyledCharacter> ReadStyledText(std::string_view text, float baseSize, bool markup) {
    Reader reader(baseSize);
    while (!text.empty()) {
        // Without markup, or without a closing bracket, the '<' is an ordinary character. A
        // refused tag gives up only its '<', so "<<b>" shows one '<' and still obeys the tag.
        const size_t close = markup && text[0] == '<' ? text.find('>') : text.npos;
        if (close != text.npos && reader.Apply(text.substr(1, close - 1))) {
            text.remove_prefix(close + 1);
            continue;
        }
        const auto [code, length] = Decode(text);
        // Dropping '\r' makes a Windows line end a single break. A tab becomes a space, but its
        // source remains the tab.
        if (code != '\r') reader.Put(code == '\t' ? ' ' : code, text.substr(0, length));
        text.remove_prefix(length);
    }
    return std::move(reader.characters);
}
