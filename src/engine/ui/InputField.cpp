#include "engine/ui/InputField.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/render/Fonts.h"
#include "engine/render/Markup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

constexpr float kCaretWidth = 5;
constexpr float kBlinkSeconds = 1;
constexpr Color kSelectionColour = Color::Hex(0x3d9bf5, 0.35f);

bool StartsCharacter(char byte) {
    return (byte & 0xc0) != 0x80;
}

std::string FirstCharacters(std::string text, int count) {
    for (size_t i = 0; i < text.size(); ++i)
        if (StartsCharacter(text[i]) && count-- == 0) return text.substr(0, i);
    return text;
}

}  // namespace

void InputField::Build() {
    Input::OnText().Add(this, &InputField::Type);
    Input::OnKey().Add(this, &InputField::Press);
}

void InputField::SetParts(Ref<Text> label, Ref<Node> placeholder) {
    label_ = label;
    placeholder_ = placeholder;
    caret_ = label->GetNode().AddChild("Caret", false).Add<Image>();
    caret_->GetNode().SetAnchors({0, 0.5f}, {0, 0.5f});
    caret_->GetNode().SetPivot({0, 0.5f});
    Show();
}

void InputField::SetValue(std::string value) {
    if (characterLimit_ > 0) value = FirstCharacters(std::move(value), characterLimit_);
    if (value == value_) return;
    value_ = value;
    Show();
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
    focused_ = false;
}

void InputField::Update() {
    if (focused_ && Input::PointerDown() && !IsPressed()) Unfocus();
    if (!caret_) return;
    caret_->SetActive(focused_ && (selected_ || Repeat(Time::UnscaledNow(), kBlinkSeconds) < kBlinkSeconds / 2));
    if (focused_) PlaceCaret();
}

void InputField::Type(const std::string& text) {
    if (!focused_) return;
    std::string typed = text;
    std::erase_if(typed, [this](unsigned char c) { return digitsOnly_ ? !std::isdigit(c) : c < ' ' || c == 0x7f; });
    // What no font can draw would show as an empty box.
    std::string accepted;
    for (const StyledCharacter& character : ReadStyledText(typed, 1, false))
        if (Fonts::CanDraw(character.code)) accepted += character.source;
    if (accepted.empty()) return;
    SetValue(std::exchange(selected_, false) ? accepted : value_ + accepted);
}

void InputField::Press(Key key) {
    if (!focused_) return;
    if (key == Key::Backspace) {
        const auto length = static_cast<int>(std::ranges::count_if(value_, StartsCharacter));
        return SetValue(FirstCharacters(value_, std::exchange(selected_, false) ? 0 : std::max(0, length - 1)));
    }
    if (key == Key::Enter) Submitted.Emit(std::string(value_));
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
