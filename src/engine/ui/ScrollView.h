// A clipped window on a larger content node, moved by dragging and by the wheel.
#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/UiElement.h"

enum class ScrollAxis { Horizontal, Vertical };

class ScrollView : public RectClip, public DragHandler, public WheelHandler {
public:
    explicit ScrollView(ScrollAxis axis = ScrollAxis::Vertical) : axis_(axis) {}

    // Starts along the top (or left) edge, as wide (or tall) as the view. Give it a length, or a layout that fits.
    // Its anchors and pivot may be changed; content shorter than the view rests on the side of its pivot.
    Node& Content() const { return *content_; }

    // 0 shows the bottom (or left) end and 1 the top (or right).
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);
    // Brings a node of the content to that fraction of the view (0 is its bottom or left), as far as the ends allow.
    // With a duration it glides there, in unscaled time.
    void ScrollTo(const Node& target, float viewFraction = 0.5f, float seconds = 0);
    void StopMovement();
    bool IsDragging() const { return dragging_; }
    // Whether the content is longer than the view.
    bool CanScroll() const;

    // While off, the player cannot move it; it still clips.
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    void SetElastic(bool elastic) { elastic_ = elastic; }

    // With the normalised position.
    Event<float> Scrolled;
    Event<> DragBegan;
    Event<> DragEnded;

    bool AcceptsDrag(Vec2 direction) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool OnWheel(float notches) override;

protected:
    void Build() override;
    void OnDisable() override;

    // The offset is the content's anchored position along the axis; the range is where it may rest.
    struct Range {
        float low, high;
    };
    int Along() const { return axis_ == ScrollAxis::Vertical ? 1 : 0; }
    float Offset() const;
    Range OffsetRange() const;
    float OffsetShowing(const Node& target, float viewFraction) const;
    float Velocity() const { return velocity_; }
    void GlideTo(float offset, float seconds);

private:
    struct Glide {
        float from, to, seconds, elapsed = 0;
    };

    void LateUpdate() override;
    void SetOffset(float offset);
    float PointerAlong(Vec2 screenPoint) const;
    void AdvanceGlide(float delta);
    void Coast(float delta);

    ScrollAxis axis_;
    Ref<Node> content_;
    bool interactable_ = true;
    bool elastic_ = true;
    bool dragging_ = false;
    float grabPointer_ = 0;
    float grabOffset_ = 0;
    float lastOffset_ = 0;
    float velocity_ = 0;
    std::optional<Glide> glide_;
};

// A scroll view that comes to rest with one of the content's active children in the middle.
class Pager : public ScrollView {
public:
    explicit Pager(ScrollAxis axis = ScrollAxis::Horizontal) : ScrollView(axis) {}

    int Page() const { return page_; }
    int PageCount() const { return static_cast<int>(Pages().size()); }
    void GoToPage(int page, bool animate = true);

    Event<int> PageChanged;

    void OnEndDrag(const PointerEvent& event) override;
    bool OnWheel(float notches) override;

private:
    std::vector<Node*> Pages() const;
    int NearestPage(float offset) const;

    int page_ = 0;
};
