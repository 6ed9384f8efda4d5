// The city builder's title screen, which stands where the screw game has its level.
#pragma once

#include "core/flow/LevelManager.h"

class Button;

class CityMenu : public LevelManager {
private:
    void Build() override;
    void Start() override;

    Ref<Button> btnPlay;
};
