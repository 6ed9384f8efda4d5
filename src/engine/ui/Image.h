// A sprite, or a solid colour when it has none.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

enum class ImageType { Simple, Sliced, Tiled };

// The way a partly filled image grows. The radial ones start at the top.
enum class FillMethod { LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, CounterClockwise };

class Image : public Graphic {
public:
    Image() = default;
    explicit Image(Sprite sprite) : sprite_(std::move(sprite)) {}
    explicit Image(Color colour) { SetColour(colour); }

    const Sprite& GetSprite() const { return sprite_; }
    void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }
    // Gives the node the sprite's own size.
    void SetNativeSize();

    // Sliced by default, which stretches a sprite that has no border.
    ImageType Type() const { return type_; }
    void SetType(ImageType type) { type_ = type; }
    // Scales the corners of a sliced image, and the tiles of a tiled one.
    void SetSliceScale(float scale) { sliceScale_ = scale; }
    // Fits the whole sprite, unsliced, in the middle of the rectangle.
    void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }
    // Adds light instead of covering: for glows.
    void SetAdditive(bool additive) { additive_ = additive; }

    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = amount > 0 ? Clamp01(amount) : 0; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }

    void Draw(Painter& painter, Color tint) const override;

private:
    Sprite sprite_;
    ImageType type_ = ImageType::Sliced;
    FillMethod fillMethod_ = FillMethod::LeftToRight;
    float fillAmount_ = 1;
    float sliceScale_ = 1;
    bool preserveAspect_ = false;
    bool additive_ = false;
};
