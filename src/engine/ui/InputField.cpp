/*
 * Edits a line of text from the keyboard events of Input while it has the focus. Every field
 * subscribes to the same events in Build, so Type and Press return at once when this one is not
 * focused. Changes to the value go through SetValue, which filters them with Kept and tells
 * listeners only if something changed. Update ends the edit on a press elsewhere and keeps the
 * caret in step with the label.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/render/Fonts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Strings.h"

namespace {

constexpr float kCaretWidth = 5;
constexpr float kBlinkSeconds = 1;
constexpr Color kSelectionColour = Color::Hex(0x3d9bf5, 0.35f);

// No control, nothing that would reorder the text, and nothing that no font can draw and so would show as an empty box.
bool IsTypable(char32_t code, bool digitsOnly) {
    if (digitsOnly) return code >= '0' && code <= '9';
    const bool isControl = code < ' ' || (code >= 0x7f && code <= 0x9f);
    return !isControl && !Strings::IsBidiControl(code) && Fonts::CanDraw(code);
}

}  // namespace

std::string InputField::Kept(std::string_view text, int characterLimit, bool digitsOnly) {
    // Bytes that are no valid text are dropped.
    std::string valid;
    for (std::string_view rest = text; !rest.empty();) {
        const auto [code, bytes] = Strings::TakeCharacter(rest);
        if (code) valid += bytes;
    }
    // A character as a reader sees it is kept or dropped whole, so that no joiner or mark is left of one.
    std::string accepted;
    for (const std::string& grapheme : Strings::Graphemes(valid)) {
        bool typable = true;
        for (std::string_view rest = grapheme; typable && !rest.empty();)
            typable = IsTypable(*Strings::TakeCharacter(rest).code, digitsOnly);
        if (typable) accepted += grapheme;
    }
    // The limit is applied last, so that dropped characters do not use it up: with digits only and
    // a limit of 3, "1a2b34" first becomes "1234" and then "123".
    return Strings::FirstGraphemes(accepted, characterLimit > 0 ? characterLimit : std::numeric_limits<int>::max());
}

void InputField::Build() {
    Input::OnText().Add(this, &InputField::Type);
    Input::OnKey().Add(this, &InputField::Press);
}

void InputField::SetParts(Ref<Text> label, Ref<Node> placeholder) {
    label_ = label;
    placeholder_ = placeholder;
    caret_ = label->GetNode().AddChild("Caret", false).Add<Image>();
    // Anchored to the label's left edge, with its own pivot on the left, so that PlaceCaret can
    // use x from the text's bounds as it is.
    caret_->GetNode().SetAnchors({0, 0.5f}, {0, 0.5f});
    caret_->GetNode().SetPivot({0, 0.5f});
    Show();
}

void InputField::SetValue(std::string value) {
    value = Kept(value, characterLimit_, digitsOnly_);
    // Compared after filtering, so a key typed into a full field emits nothing.
    if (value == value_) return;
    value_ = value;
    Show();
    // Emits the local string, not value_, so a handler that sets the value again does not change
    // the text under the handlers after it.
    ValueChanged.Emit(value);
}

void InputField::Focus() {
    focused_ = true;
    selected_ = !value_.empty();
    Show();
}

void InputField::Unfocus() {
    if (!focused_) return;
    focused_ = false;
    Show();
    EditEnded.Emit(std::string(value_));
}

void InputField::OnDisable() {
    Control::OnDisable();
    // Clears the flag without Unfocus, so disabling the field emits no EditEnded.
    focused_ = false;
}

void InputField::Update() {
    if (focused_ && Input::PointerDown() && !IsPressed()) Unfocus();
    if (!caret_) return;
    // The caret shows in the first half of each blink period, but a selection is highlighted
    // steadily. Unscaled time keeps it blinking when the game's time is slowed or stopped.
    caret_->SetActive(focused_ && (selected_ || Repeat(Time::UnscaledNow(), kBlinkSeconds) < kBlinkSeconds / 2));
    if (focused_) PlaceCaret();
}

void InputField::Type(const std::string& text) {
    if (!focused_) return;
    const std::string accepted = Kept(text, 0, digitsOnly_);
    if (accepted.empty()) return;
    // The selection is given up only once some text was accepted, so a letter typed into a
    // digits-only field leaves it in place.
    SetValue(std::exchange(selected_, false) ? accepted : value_ + accepted);
}

void InputField::Press(Key key) {
    if (!focused_) return;
    if (key == Key::Backspace) {
        const int length = Strings::Length(value_);
        // Backspace clears a selected text whole, and otherwise takes one character off the end.
        // On an empty value the max keeps the length from going to -1.
        return SetValue(Strings::Left(value_, std::exchange(selected_, false) ? 0 : std::max(0, length - 1)));
    }
    if (key == Key::Enter) Submitted.Emit(std::string(value_));
    // Reached by Enter and Escape alike. Escape does not restore the earlier value; it only skips
    // Submitted.
    Unfocus();
}

void InputField::Show() {
    if (label_) label_->SetPlainText(value_);
    if (placeholder_) placeholder_->SetActive(value_.empty() && !focused_);
}

// While the text is selected, the caret widens into the highlight.
void InputField::PlaceCaret() {
    const Rect text = label_->Laid().Bounds();
    Node& caret = caret_->GetNode();
    caret.SetSize({selected_ ? text.Size().x : kCaretWidth, label_->Format().size * 1.1f});
    caret.SetAnchoredPosition({selected_ ? text.min.x : text.max.x, 0});
    caret_->SetColour(selected_ ? kSelectionColour : label_->Colour());
}
