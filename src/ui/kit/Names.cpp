#include <algorithm>
#include <functional>

#include "engine/render/TextLayout.h"
#include "engine/ui/Text.h"
#include "platform/Strings.h"
#include "ui/kit/Fitting.h"

namespace kit {
namespace {

// Longer composed names break before a word even where they would fit on one line.
constexpr size_t kLongestOnOneLine = 14;

using Letters = std::vector<std::string>;

std::string Joined(const Letters& letters, size_t begin, size_t end) {
    std::string text;
    for (size_t i = begin; i < end; ++i) text += letters[i];
    return text;
}

bool IsLower(const std::string& letter) {
    return letter.size() == 1 && letter[0] >= 'a' && letter[0] <= 'z';
}
bool IsUpper(const std::string& letter) {
    return letter.size() == 1 && letter[0] >= 'A' && letter[0] <= 'Z';
}

// The name broken before letter `at`, and followed by `tail`.
std::string TwoLines(const Letters& letters, size_t at, std::string_view tail) {
    return Strings::Trim(Joined(letters, 0, at)) + "\n" + Strings::Trim(Joined(letters, at, letters.size())) +
           std::string(tail);
}

class Arrangement {
public:
    Arrangement(const Text& label, bool breakBeforeWords) : breakBeforeWords_(breakBeforeWords) {
        format_ = label.Format();
        format_.markup = false;
        format_.wrap = false;
        box_ = label.GetNode().Size();
    }

    // Whole, and on no more lines than it has: at the smallest size a layout would also wrap or shorten it.
    bool Fits(const std::string& text) const {
        const TextLayout laid(text, format_, box_);
        return !laid.Overflows() && !laid.Shortened() && laid.LineCount() == 1 + std::ranges::count(text, '\n');
    }

    // A long composed name such as CheerfulGuardian512 breaks before one of its words, where it is asked to; one too
    // wide for one line breaks at a space, or else before a word, or else between letters. Either on the line that
    // leaves the wider of the two lines the narrowest.
    std::string Of(const Letters& letters, std::string_view tail) const {
        const auto places = [&](auto&& before) {
            std::vector<size_t> found;
            for (size_t i = 1; i < letters.size(); ++i)
                if (before(letters[i - 1], letters[i])) found.push_back(i);
            return found;
        };
        const auto wordStart = [](const std::string& last, const std::string& next) {
            return IsLower(last) && IsUpper(next);
        };
        std::vector<size_t> chances;
        if (breakBeforeWords_ && letters.size() > kLongestOnOneLine) chances = places(wordStart);
        if (chances.empty()) {
            if (std::string whole = Joined(letters, 0, letters.size()) + std::string(tail); Fits(whole)) return whole;
            chances = places([](const std::string& last, const std::string&) { return last == " "; });
        }
        if (chances.empty()) chances = places(wordStart);
        if (chances.empty()) chances = places([](const std::string&, const std::string&) { return true; });
        if (chances.empty()) return Joined(letters, 0, letters.size()) + std::string(tail);
        return TwoLines(letters, EvenestBreak(letters, chances, tail), tail);
    }

private:
    float Width(const std::string& line) const { return TextLayout(line, format_, {}).Size().x; }

    // The first line only widens as its break moves on, and the second only narrows: the break that leaves the wider
    // of them the narrowest is one of the two about the place where they cross.
    size_t EvenestBreak(const Letters& letters, const std::vector<size_t>& chances, std::string_view tail) const {
        const auto widths = [&](size_t at) {
            return std::pair(Width(Strings::Trim(Joined(letters, 0, at))),
                             Width(Strings::Trim(Joined(letters, at, letters.size())) + std::string(tail)));
        };
        const auto crossing = std::ranges::partition_point(chances, [&](size_t at) {
            const auto [first, second] = widths(at);
            return first < second;
        });
        if (crossing == chances.begin()) return chances.front();
        if (crossing == chances.end()) return chances.back();
        const auto wider = [&](size_t at) {
            const auto [first, second] = widths(at);
            return std::max(first, second);
        };
        return wider(*std::prev(crossing)) <= wider(*crossing) ? *std::prev(crossing) : *crossing;
    }

    bool breakBeforeWords_;
    TextFormat format_;
    Vec2 box_;
};

}  // namespace

void ShowName(Text& label, const std::string& name, bool breakBeforeWords) {
    const Arrangement arrange(label, breakBeforeWords);
    const Letters letters = Strings::Graphemes(name);
    const auto shortened = [&](size_t count) {
        return arrange.Of(Letters(letters.begin(), letters.begin() + static_cast<ptrdiff_t>(count)), "…");
    };
    std::string shown = arrange.Of(letters, {});
    if (!arrange.Fits(shown) && letters.size() > 1) {
        // The longest start of the name that fits beside the ellipsis. Each try costs the length of its start, so the
        // search grows from the front, by doubling and then halving, and never lays out more than twice what shows.
        size_t fits = 1, tooLong = letters.size();
        for (size_t count = 2; count < tooLong; count *= 2) {
            if (!arrange.Fits(shortened(count)))
                tooLong = count;
            else
                fits = count;
        }
        while (tooLong - fits > 1) {
            const size_t middle = (fits + tooLong) / 2;
            (arrange.Fits(shortened(middle)) ? fits : tooLong) = middle;
        }
        shown = shortened(fits);
    }
    TextFormat format = label.Format();
    format.wrap = false;
    label.SetFormat(format);
    label.SetPlainText(shown);
}

}  // namespace kit
