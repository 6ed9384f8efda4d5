// Watches the connection, and freezes the game behind an overlay while there is none.
#pragma once

#include "engine/scene/Component.h"

class PopupNoInternet : public Component {
public:
    Node& Overlay() const { return GetNode().Child(0); }

    // Real seconds between two checks while online.
    float interval = 10;

private:
    void Build() override;
    void Start() override;

    Routine Watch();
    void Freeze();
    void Thaw();

    float timeToCheckInternet = 0;
    bool frozen_ = false;
};
