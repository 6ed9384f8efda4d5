/*
 * Hangs the hammer icon off a small handle node, so that turning the handle swings the head in an
 * arc. The first 70% of the time draws it back from 40 degrees to 0, and the last 30% drives it to
 * 110.
 */
#include "ui/effects/TapHammer.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "ui/kit/Kit.h"

void TapHammer::Build() {
    // It turns about the end of its handle.
    const auto handle = kit::Box(*this).Group("Handle", {1, 1}).At(300, 0);
    handle.Icon("icons/hammer", 380).At(85, 147);
    handle_ = handle;
    SetActive(false);
}

void TapHammer::Swing(float seconds) {
    SetActive(true);
    GetNode().SetPosition({Canvas::FromScreen(Input::Position()), 0});
    handle_->SetLocalEuler({0, 0, 40});
    Tweens::Sequence(this)
        .Unscaled()
        .Append(Tweens::LocalRotate(*handle_, Vec3(0), seconds * 0.7f))
        .Append(Tweens::LocalRotate(*handle_, {0, 0, 110}, seconds * 0.3f).SetEase(Ease::InCubic));
}
