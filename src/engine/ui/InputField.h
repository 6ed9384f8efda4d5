// One line of typed text. A tap gives it the keyboard; Enter or a tap elsewhere ends the edit.
#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Input.h"

class Image;
class Text;

class InputField : public Control {
public:
    // The label shows the value, never as markup; the placeholder is active while there is none.
    void SetParts(Ref<Text> label, Ref<Node> placeholder = {});

    // What a field keeps of a text, typed or set: valid text only, without controls, without what would reorder it,
    // and without what no font on the machine can draw, a character as a reader counts it kept or dropped whole; at
    // most `characterLimit` characters as a reader counts them (0 is no limit), none of them split, and none with more
    // than Strings::kMostMarks marks. Stored text that a field once took is read through it too.
    static std::string Kept(std::string_view text, int characterLimit = 0, bool digitsOnly = false);

    const std::string& Value() const { return value_; }
    // As Kept leaves it.
    void SetValue(std::string value);
    // In characters as a reader counts them; 0 is no limit.
    void SetCharacterLimit(int limit) { characterLimit_ = limit; }
    void SetDigitsOnly(bool digitsOnly) { digitsOnly_ = digitsOnly; }

    bool IsFocused() const { return focused_; }
    // What was there counts as selected: the first key replaces it.
    void Focus();
    void Unfocus();

    Event<const std::string&> ValueChanged;
    // Enter only; EditEnded follows.
    Event<const std::string&> Submitted;
    Event<const std::string&> EditEnded;

protected:
    void Build() override;
    void Activate() override { Focus(); }
    void OnDisable() override;

private:
    void Update() override;
    void Type(const std::string& text);
    void Press(Key key);
    void Show();
    void PlaceCaret();

    std::string value_;
    int characterLimit_ = 0;
    bool digitsOnly_ = false;
    bool focused_ = false;
    bool selected_ = false;
    Ref<Text> label_;
    Ref<Node> placeholder_;
    Ref<Image> caret_;
};
