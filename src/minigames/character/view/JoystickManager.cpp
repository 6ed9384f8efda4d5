/*
 * Switches the touch layout at the start of a level and when the player enters or leaves a closet;
 * other characters change nothing.
 */
#include "minigames/character/view/JoystickManager.h"

#include "core/events/EventBroker.h"
#include "minigames/character/Character.h"

void JoystickManager::Start() {
    EventBroker::Instance()->OnLevelStart.Add(this, &JoystickManager::EnableBothJoystick);
}

void JoystickManager::OnPlayerInCloset(const Character& character) {
    if (character.IsPlayer()) Arrange(false);
}

void JoystickManager::OnPlayerOutCloset(const Character& character) {
    if (character.IsPlayer()) EnableBothJoystick();
}

void JoystickManager::Arrange(bool withStick) {
    FloatingJoystick->SetActive(withStick);
    // Without the stick the left anchor moves from the middle to the screen's edge, and the look
    // area takes over the freed half.
    RotationalJoystick->SetAnchors({withStick ? 0.5f : 0, 0}, RotationalJoystick->AnchorMax());
}
