/*
 * Places the loading pictures as children of a given node, each at its sprite's own size unless
 * the caller resizes it. The halo also starts its own endless turn.
 */
#include "ui/loading/LoadingArt.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace loading_art {

Image& AddPicture(Node& parent, const char* sprite, Vec2 position) {
    Image& image = parent.AddChild(sprite).Add<Image>(Sprite(sprite));
    image.SetNativeSize();
    image.GetNode().SetAnchoredPosition(position);
    return image;
}

Node& AddHalo(Node& parent) {
    constexpr float kSecondsPerTurn = 40;
    Node& halo = parent.AddChild("Halo");
    for (const auto& [sprite, alpha] : {std::pair{"kit/glow", 0.3f}, {"kit/rays", 0.22f}}) {
        Image& image = AddPicture(halo, sprite);
        image.GetNode().SetSize({1500, 1500});
        image.SetColour(Color::Hex(0xfff6d0, alpha));
    }
    // Both pictures turn with their parent, at 360 / 40 = 9 degrees a second. A full turn at an
    // even pace ends where it began, so the loop shows no jump.
    Tweens::LocalRotate(halo, {0, 0, -360}, kSecondsPerTurn, RotateMode::Beyond360)
        .SetEase(Ease::Linear)
        .Loops(Tween::kForever)
        .Unscaled();
    return halo;
}

Logo AddLogo(Node& parent) {
    return {AddPicture(parent, "loading/bar_red", {-255, 135}), AddPicture(parent, "loading/bar_blue", {255, 135}),
            AddPicture(parent, "loading/emblem", {0, 170}), AddPicture(parent, "loading/title", {0, -90})};
}

}  // namespace loading_art
