// Two ways to show a share of a bar.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class Image;

// Eases an image's fill amount to each new value.
class UIImageFill : public Component {
public:
    // A change of less than a hundredth is ignored.
    void SetValue(float percent, float valueChangeTime);

    Ref<Image> image;

private:
    Tween tween;
    float value = 0;
};

namespace Nimbrel::Utilities::UI {

// Sizes a nine-sliced fill, so that its ends keep their shape.
class SlicedFilledBar : public Component {
public:
    enum class Axis { Horizontal, Vertical };

    Ref<Node> Rect() const { return parentRect; }
    Axis Orientation() const { return orientation; }
    // Kept as given, and shown clamped to 0..1.
    float Value() const { return value; }
    void SetValue(float share);

    Ref<Node> fillRect;
    Ref<Node> parentRect;
    Axis orientation = Axis::Horizontal;
    Vec2 padding;

private:
    float value = 0;
};

}  // namespace Nimbrel::Utilities::UI
