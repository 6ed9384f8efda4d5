// Tweens of the UI's components. The component is the owner and the target.
#pragma once

#include "engine/tween/Tween.h"

class CanvasGroup;
class Graphic;
class Image;
class ScrollView;
class Slider;

namespace Tweens {

Tween Fade(Graphic& graphic, float alpha, float seconds);
Tween Fade(CanvasGroup& group, float alpha, float seconds);
Tween Colour(Graphic& graphic, Color to, float seconds);
Tween Fill(Image& image, float amount, float seconds);
Tween Value(Slider& slider, float to, float seconds);
Tween NormalizedPosition(ScrollView& view, float to, float seconds);

}  // namespace Tweens
