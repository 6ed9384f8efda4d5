/*
 * Flips a state and swaps two face nodes to match; a change emits Shown, then ValueChanged unless
 * set without notice, and an equal value does nothing.
 */
#include "engine/ui/Toggle.h"

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    ValueChanged.Emit(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    ShowFace();
    Shown.Emit(on);
}

void Toggle::SetFaces(Ref<Node> on, Ref<Node> off) {
    onFace_ = on;
    offFace_ = off;
    ShowFace();
}

void Toggle::ShowFace() {
    if (onFace_) onFace_->SetActive(isOn_);
    if (offFace_) offFace_->SetActive(!isOn_);
}
