// A control that shows one of several options and opens a list of them.
#pragma once

#include "engine/assets/Sprite.h"
#include "engine/ui/Control.h"

class Image;
class Text;

struct DropdownOption {
    std::string text;
    Sprite image;
};

// How the open list looks.
struct DropdownStyle {
    float rowHeight = 100;
    float padding = 16;
    // More than this many scroll.
    int visibleRows = 6;
    std::function<void(Node& panel)> buildPanel;
    std::function<void(Node& row, const DropdownOption& option, bool selected)> buildRow;
};

// The rows of the open list have the id "<its id>.Item".
class Dropdown : public Control {
public:
    explicit Dropdown(DropdownStyle style = {}) : style_(std::move(style)) {}

    const std::vector<DropdownOption>& Options() const { return options_; }
    void SetOptions(std::vector<DropdownOption> options);
    int Value() const { return value_; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    // These show the chosen option. Either may be empty.
    void SetCaption(Ref<Text> text, Ref<Image> image);

    bool IsOpen() const { return static_cast<bool>(list_); }
    void Open();
    void Close();

    Event<int> ValueChanged;

protected:
    void Activate() override { Open(); }
    void OnDisable() override;

private:
    void ShowCaption();
    Node& AddPanel();
    void AddRow(Node& content, int index);

    DropdownStyle style_;
    std::vector<DropdownOption> options_;
    int value_ = 0;
    Ref<Text> captionText_;
    Ref<Image> captionImage_;
    Ref<Node> list_;
};
