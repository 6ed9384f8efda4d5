// A control that is on or off.
#pragma once

#include "engine/ui/Control.h"

class Toggle : public Control {
public:
    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    // The nodes that are active while it is on, and while it is off. Either may be empty.
    void SetFaces(Ref<Node> on, Ref<Node> off);

    Event<bool> ValueChanged;
    // Every change, the silent ones too: for the look.
    Event<bool> Shown;

protected:
    void Activate() override { SetIsOn(!isOn_); }

private:
    void ShowFace();

    bool isOn_ = false;
    Ref<Node> onFace_;
    Ref<Node> offFace_;
};
