/*
 * Subscribes to its node's button when built, and stays silent on a node that has none.
 */
#include "ui/widgets/ButtonClickSound.h"

#include "core/sound/SoundManager.h"
#include "engine/ui/Button.h"

void ButtonClickSound::Build() {
    if (Button* button = GetNode().Get<Button>()) button->Activated.Add(this, &PlaySound);
}

void ButtonClickSound::PlaySound() {
    SoundManager::Instance()->PlaySoundButton();
}
