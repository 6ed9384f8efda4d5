/*
 * Adds the logo's pictures, then plays their entrance as one tween sequence. The title falls home
 * and the emblem follows, and a callback in the sequence starts a squash as each lands. That
 * squash is a sequence of its own, so it overlaps the next step instead of delaying it. The side
 * bars join at the moment the two falls are over.
 */
#include "ui/loading/LogoAnimation.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "ui/loading/LoadingArt.h"

void LogoAnimation::Build() {
    const loading_art::Logo logo = loading_art::AddLogo(GetNode());
    imgTitle = logo.title;
    imgLogo = logo.emblem;
    imgDecoLeft = logo.decoLeft;
    imgDecoRight = logo.decoRight;
}

void LogoAnimation::Start() {
    const Tween sequence = Tweens::Sequence(this);
    for (const auto& [image, startY] : {std::pair{imgTitle, 330.0f}, {imgLogo, 475.0f}}) {
        Node& node = image->GetNode();
        const Vec2 home = node.AnchoredPosition();
        // Set at once for both pictures, so the emblem already waits at 475 while the title is
        // still falling.
        node.SetAnchoredPosition({home.x, startY});
        sequence.Append(Tweens::AnchorMoveY(node, home.y, timeFall).SetEase(Ease::InQuart))
            .AppendCallback([this, target = image] { Bounce(*target); })
            .AppendInterval(0.3f);
    }
    // Read before the bars are inserted, since they lengthen the sequence. With the default times
    // it is 2 * (0.35 + 0.3) = 1.3 s, and both bars then turn and grow until 1.7 s.
    const float landed = sequence.Duration();
    for (const auto& [image, startAngle] : {std::pair{imgDecoRight, 100.0f}, {imgDecoLeft, -100.0f}}) {
        Node& node = image->GetNode();
        node.SetLocalEuler({0, 0, startAngle});
        node.SetLocalScale(0);
        sequence.Insert(landed, Tweens::LocalRotate(node, Vec3(0), timeRotate).SetEase(Ease::OutSine))
            .Insert(landed, Tweens::Scale(node, 1, timeRotate));
    }
}

void LogoAnimation::Bounce(Image& target) {
    Node& node = target.GetNode();
    // Lasts 0.5 s against the 0.3 s pause after a landing, so its tail runs into the next step.
    Tweens::Sequence(this)
        .Unscaled()
        .Append(Tweens::Scale(node, {1.1f, 0.85f, 1}, 0.2f).SetEase(Ease::Linear))
        .Append(Tweens::Scale(node, {0.9f, 1.1f, 1}, 0.2f).SetEase(Ease::Linear))
        .Append(Tweens::Scale(node, 1, 0.1f).SetEase(Ease::Linear));
}
