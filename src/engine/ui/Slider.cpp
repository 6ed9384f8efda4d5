/*
 * Keeps a value within its range and shows it through the anchors of the fill and the handle. A
 * press is treated as a drag to that point, and both end in SetValue, which emits ValueChanged
 * only if the stored value differs.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    if (value_ != before) ValueChanged.Emit(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    if (wholeNumbers_) value = std::nearbyint(value);
    // Clamped after rounding, so in a range of 0 to 2.5 whole numbers turn 2.6 into 2.5.
    value_ = std::isnan(value) ? min_ : std::clamp(value, min_, max_);
    PlaceParts();
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = std::max(min, max);
    SetValue(value_);
}

void Slider::SetParts(Ref<Node> fill, Ref<Node> handle) {
    fill_ = fill;
    handle_ = handle;
    PlaceParts();
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsUsable()) return;
    // The handle's anchors are fractions of its parent, so the pointer is measured against that.
    const Rect track = CanvasRect(handle_ ? *handle_->Parent() : GetNode());
    SetValue(Lerp(min_, max_, InverseLerp(track.min.x, track.max.x, Canvas::FromScreen(event.position).x)));
}

void Slider::PlaceParts() {
    const float share = NormalizedValue();
    if (fill_) fill_->SetAnchors({0, 0}, {share, 1});
    if (handle_) handle_->SetAnchors({share, 0.5f}, {share, 0.5f});
}
