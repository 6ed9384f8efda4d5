// A sprite, or a solid colour when it has none.
#pragma once

#include "engine/render/Painter.h"
#include "engine/ui/Graphic.h"

enum class ImageType { Simple, Sliced, Tiled };

class Image : public Graphic {
public:
    Image() = default;
    explicit Image(Sprite sprite) : sprite_(sprite) {}
    explicit Image(Color colour) { SetColour(colour); }

    const Sprite& GetSprite() const { return sprite_; }
    void SetSprite(Sprite sprite) { sprite_ = sprite; }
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

    float FillAmount() const { return fill_.amount; }
    void SetFillAmount(float amount) { fill_.amount = amount > 0 ? Clamp01(amount) : 0; }
    // From the left, from the bottom, or clockwise from the top, unless reversed.
    void SetFillMethod(FillMethod method, bool reverse = false) { fill_ = {method, fill_.amount, reverse}; }

    void Draw(Painter& painter) const override;

private:
    Sprite sprite_;
    ImageType type_ = ImageType::Sliced;
    Fill fill_;
    float sliceScale_ = 1;
    bool preserveAspect_ = false;
    bool additive_ = false;
};
