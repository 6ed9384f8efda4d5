/*
 * Turns pointer calls into a pressed state, press and release events and counted activations. A
 * press or click counts only while IsUsable holds, but a press ends through Release in any case,
 * whether by pointer up, by disabling or by losing interactability.
 */
#include "engine/ui/Control.h"

#include <utility>

void Control::SetInteractable(bool interactable) {
    if (interactable_ == interactable) return;
    interactable_ = interactable;
    if (!interactable) Release();
    InteractableChanged.Emit(interactable);
}

bool Control::IsUsable() const {
    if (!interactable_ || !IsActiveAndEnabled()) return false;
    // The walk starts at the control's own node, so a group placed there counts too.
    for (const Node* node = &GetNode(); node; node = node->Parent()) {
        const auto* group = node->Get<CanvasGroup>();
        if (group && group->Enabled() && !group->Interactable()) return false;
    }
    return true;
}

void Control::Identify(const Component& owner, std::string_view field) {
    controlId_ = owner.ClassName().append(".").append(field);
}

void Control::OnPointerDown(const PointerEvent&) {
    if (!IsUsable()) return;
    pressed_ = true;
    Pressed.Emit();
}

void Control::OnPointerUp(const PointerEvent&) {
    Release();
}

void Control::OnPointerClick(const PointerEvent&) {
    if (!IsUsable()) return;
    ++activations_;
    Activate();
}

void Control::OnDisable() {
    Release();
}

void Control::Release() {
    // The flag is cleared before the handlers run, so a second call, even from inside a handler,
    // emits nothing.
    if (std::exchange(pressed_, false)) Released.Emit();
}
