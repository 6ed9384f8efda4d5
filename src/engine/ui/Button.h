// A control that reports clicks.
#pragma once

#include "engine/ui/Control.h"

class Button : public Control {
public:
    // OnClick(this, &Screen::Method) or OnClick(owner, [..] { ... }).
    template <class O, class F>
    void OnClick(O&& owner, F listener) {
        Clicked.Add(std::forward<O>(owner), std::move(listener));
    }

    Event<> Clicked;
    // Just before Clicked. It is for the click's sound, which must outlast a Clicked.Clear().
    Event<> Activated;

protected:
    void Activate() override {
        Activated.Emit();
        Clicked.Emit();
    }
};
