/*
 * Draws a sprite or a plain colour into the node's rectangle, choosing one painter call from the
 * fill, the type and the aspect setting. A partial fill comes first, so the type and the slice
 * scale have no effect on it.
 */
#include "engine/ui/Image.h"

namespace {

Rect FitInside(const Rect& room, Vec2 shape) {
    // The smaller scale wins, so that nothing sticks out: a 200 by 50 shape in a 100 by 100 room
    // has the scales 0.5 and 2, and becomes 100 by 25.
    const Vec2 scales = room.Size() / shape;
    const Vec2 half = shape * std::min(scales.x, scales.y) * 0.5f;
    return {room.Centre() - half, room.Centre() + half};
}

}  // namespace

void Image::SetNativeSize() {
    if (sprite_) GetNode().SetSize(sprite_.Size());
}

void Image::Draw(Painter& painter) const {
    Rect rect = GetNode().LocalRect();
    if (rect.Size().x <= 0 || rect.Size().y <= 0 || fill_.amount == 0) return;
    if (preserveAspect_ && sprite_) rect = FitInside(rect, sprite_.Size());
    painter.state.additive = additive_;

    if (fill_.amount < 1)
        painter.DrawFilled(sprite_, rect, fill_, Colour());
    else if (type_ == ImageType::Simple || preserveAspect_)
        painter.DrawSprite(sprite_, rect, Colour());
    else if (type_ == ImageType::Tiled)
        painter.DrawTiled(sprite_, rect, Colour(), sliceScale_);
    else
        painter.DrawSliced(sprite_, rect, Colour(), sliceScale_);
}
