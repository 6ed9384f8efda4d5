// Lays out the two touch areas: a stick and a look area, or only the look area while the player hides.
#pragma once

#include "engine/scene/Component.h"

class Character;

class JoystickManager : public Component {
public:
    void OnPlayerInCloset(const Character& character);
    void OnPlayerOutCloset(const Character& character);
    void EnableBothJoystick() { Arrange(true); }

    Ref<Node> FloatingJoystick;
    Ref<Node> RotationalJoystick;

private:
    void Start() override;

    void Arrange(bool withStick);
};
