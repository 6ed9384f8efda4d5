// Music, sound, vibration and language. It is opened and closed by its own Open and Close, not by Show.
#pragma once

#include "ui/shell/UICanvas.h"

class UISetting : public UICanvas {
public:
    void Open();
    void Close();

    void RestoreSettings();
    void SetMusic(bool isOn);
    void SetSound(bool isOn);
    void SetVibate(bool isOn);
    void ToggleMusic();
    void ToggleSound();
    void ToggleVibrate();
    void Rate();

private:
    void Build() override;
    void OnCreate() override;

    Ref<Button> btnMusic;
    Ref<Node> bgMusic;
    Ref<Node> bgMusicOff;
    Ref<Button> btnSound;
    Ref<Node> bgSound;
    Ref<Node> bgSoundOff;
    Ref<Button> btnVibrate;
    Ref<Node> bgVibrate;
    Ref<Node> bgVibrateOff;
    Ref<Button> btnRateUs;
    // Has nothing to do: every purchase is delivered to the save on this device.
    Ref<Button> btnRestorePurchase;
    Ref<Button> btnClose;
};
