/*
 * Builds each tween from a component's own getter and setter, so every step goes through the
 * setter and its rules.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

namespace Tweens {
namespace {

// V is deduced from the getter, the setter and `to` alike, so all three must use the same plain
// value type; a getter that returns a reference would not compile.
template <class T, class V>
Tween Property(T& target, V (T::*get)() const, void (T::*set)(V), V to, float seconds) {
    // The bound functions hold a bare pointer to the target and do not keep it alive.
    return To(target, std::function<V()>(std::bind_front(get, &target)),
              std::function<void(V)>(std::bind_front(set, &target)), to, seconds);
}

}  // namespace

Tween Fade(Graphic& graphic, float alpha, float seconds) {
    return Property(graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, seconds);
}

Tween Fade(CanvasGroup& group, float alpha, float seconds) {
    // SetAlpha clamps to 0 to 1, so a target beyond that range is never reached.
    return Property(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, seconds);
}

Tween Colour(Graphic& graphic, Color to, float seconds) {
    return Property(graphic, &Graphic::Colour, &Graphic::SetColour, to, seconds);
}

Tween Fill(Image& image, float amount, float seconds) {
    return Property(image, &Image::FillAmount, &Image::SetFillAmount, amount, seconds);
}

Tween Value(Slider& slider, float to, float seconds) {
    return Property(slider, &Slider::Value, &Slider::SetValue, to, seconds);
}

Tween NormalizedPosition(ScrollView& view, float to, float seconds) {
    return Property(view, &ScrollView::NormalizedPosition, &ScrollView::SetNormalizedPosition, to, seconds);
}

}  // namespace Tweens
