/*
 * Turns the pointer into touches, and touches into a stick direction and a trigger. The half in
 * which a finger goes down decides its role, which it keeps until it lifts, even if it crosses the
 * middle.
 */
#include "minigames/character/view/FPSPlayerInput.h"

#include "engine/render/Screen.h"
#include "engine/ui/Input.h"

void FPSPlayerInput::Update() {
    using enum Touch::Phase;
    if (Input::PointerDown()) {
        if (!Input::IsPointerOverUi()) HandleTouch({0, Began, Input::Position()});
    } else if (Input::PointerHeld()) {
        // After a press on the UI no finger was registered, so these moves and the later end match
        // nothing and are ignored.
        HandleTouch({0, Moved, Input::Position()});
    } else if (Input::PointerUp()) {
        HandleTouch({0, Ended, Input::Position()});
    }
}

void FPSPlayerInput::HandleTouch(const Touch& touch) {
    switch (touch.phase) {
        case Touch::Phase::Began: return Begin(touch);
        case Touch::Phase::Ended: return End(touch.fingerId);
        // A finger 150 pixels right of its origin gives 0.5, and from 300 pixels on it stays at 1.
        case Touch::Phase::Moved:
            if (touch.fingerId == directionFinger_)
                touchDirection = glm::clamp((touch.position - touchOrigin) / kFullDeflection, -1.0f, 1.0f);
    }
}

void FPSPlayerInput::Begin(const Touch& touch) {
    // A touch exactly on the middle belongs to neither half.
    const int middle = Screen::Width() / 2;
    if (touch.position.x < static_cast<float>(middle)) {
        directionFinger_ = touch.fingerId;
        touchOrigin = touch.position;
    } else if (touch.position.x > static_cast<float>(middle)) {
        triggerFinger_ = touch.fingerId;
        trigger = true;
    }
}

void FPSPlayerInput::End(int fingerId) {
    if (fingerId == directionFinger_) {
        directionFinger_.reset();
        touchOrigin.x = -1;
        touchDirection = {};
    } else if (fingerId == triggerFinger_) {
        triggerFinger_.reset();
        trigger = false;
    }
}
