// A value in a range, shown left to right. Not interactable, it is a progress bar.
#pragma once

#include "engine/ui/Control.h"

class Slider : public Control, public DragHandler {
public:
    float Value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const { return InverseLerp(min_, max_, value_); }
    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    void SetRange(float min, float max);
    void SetWholeNumbers(bool whole) { wholeNumbers_ = whole; }
    // Both follow the value across their parents, by their anchors. Either may be empty.
    void SetParts(Ref<Node> fill, Ref<Node> handle);

    Event<float> ValueChanged;

    void OnPointerDown(const PointerEvent& event) override;
    bool AcceptsDrag(Vec2) const override { return IsUsable(); }
    void OnDrag(const PointerEvent& event) override;

private:
    void PlaceParts();

    float value_ = 0;
    float min_ = 0;
    float max_ = 1;
    bool wholeNumbers_ = false;
    Ref<Node> fill_;
    Ref<Node> handle_;
};
