// The rules panel that opens every daily level.
#pragma once

#include "engine/scene/Component.h"

class Button;

class DCHexSortTutorial : public Component {
private:
    void Build() override;
    void Start() override;

    Ref<Button> closeBtn;
};
