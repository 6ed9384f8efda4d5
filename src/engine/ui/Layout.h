// Groups that place their active children in a row, a column or a grid. Children keep their own sizes.
#pragma once

#include "engine/ui/UiElement.h"

enum class Align { Start, Centre, End };

struct LayoutOptions {
    float spacing = 0;
    Insets padding;
    // Where the children sit in the room that is left. Start is the left, or the top.
    Align horizontal = Align::Centre;
    Align vertical = Align::Centre;
    // The node takes the size of its content.
    bool fitWidth = false;
    bool fitHeight = false;
    bool reverse = false;
};

// Lays out in Phase::Layout, and only when its size or the set, order or sizes of its children changed.
class LayoutGroup : public Component {
public:
    const LayoutOptions& Options() const { return options_; }
    void SetOptions(LayoutOptions options);
    // At once, for code that needs the positions in the same frame. Covers every group at and below the node.
    static void Rebuild(Node& node);

protected:
    explicit LayoutGroup(LayoutOptions options) : options_(options) {}

    // Each child's rectangle, measured right and down from the content's top left corner.
    virtual std::vector<Rect> Arrange(const std::vector<Node*>& children) const = 0;
    void OnEnable() override;

private:
    friend class UiSystem;
    std::vector<Node*> LaidChildren() const;
    size_t Fingerprint() const;
    bool ApplyIfChanged();
    void Apply();

    LayoutOptions options_;
    size_t fingerprint_ = 0;
};

class RowLayout : public LayoutGroup {
public:
    explicit RowLayout(LayoutOptions options = {}) : LayoutGroup(options) {}

private:
    std::vector<Rect> Arrange(const std::vector<Node*>& children) const override;
};

class ColumnLayout : public LayoutGroup {
public:
    explicit ColumnLayout(LayoutOptions options = {}) : LayoutGroup(options) {}

private:
    std::vector<Rect> Arrange(const std::vector<Node*>& children) const override;
};

// Fills rows of equal cells and centres a child in each. A short last row follows the horizontal alignment.
class GridLayout : public LayoutGroup {
public:
    GridLayout(int columns, Vec2 cellSize, LayoutOptions options = {})
        : LayoutGroup(options), columns_(columns), cellSize_(cellSize) {}

private:
    std::vector<Rect> Arrange(const std::vector<Node*>& children) const override;

    int columns_;
    Vec2 cellSize_;
};

// Keeps its node out of the parent's layout.
class IgnoreLayout : public Component {};
