/*
 * Keeps the music, sound and vibration switches in step with the saved settings. On creation the
 * buttons are wired and the saved values applied; a later tap reads the saved value and applies
 * its opposite. Both paths end in the same Set functions, which change the look and pass the value
 * on. Build must have filled the button refs before OnCreate uses them.
 */
#include "ui/settings/UISetting.h"

#include "core/flow/GameManager.h"
#include "core/save/PlayerDataManager.h"
#include "core/sound/SoundManager.h"
#include "core/sound/VibrationUti.h"
#include "engine/ui/Button.h"
#include "platform/services/LinkService.h"
#include "platform/services/Services.h"

namespace {

// Used when the store_link setting is empty.
constexpr char kDefaultStoreLink[] = "market://details?id=com.qorvan.game";

// Leaves exactly one of the two nodes active, whatever was active before.
void ShowLook(Node& on, Node& off, bool isOn) {
    on.SetActive(isOn);
    off.SetActive(!isOn);
}

}  // namespace

void UISetting::OnCreate() {
    btnMusic->OnClick(this, &UISetting::ToggleMusic);
    btnSound->OnClick(this, &UISetting::ToggleSound);
    btnVibrate->OnClick(this, &UISetting::ToggleVibrate);
    btnRateUs->OnClick(this, &UISetting::Rate);
    btnClose->OnClick(this, &UISetting::Close);
    RestoreSettings();
}

// Neither this nor Close goes through Show, so isShow, ActionOpen and ActionClose play no part
// here.
void UISetting::Open() {
    GetNode().SetAsLastSibling();
    SetActive(true);
}

// The game is resumed here, so hiding the node by other means would skip that step.
void UISetting::Close() {
    SetActive(false);
    GameManager::Instance()->Resume();
}

void UISetting::RestoreSettings() {
    const auto saved = PlayerDataManager::Instance();
    SetMusic(saved->GetMusicSetting());
    SetSound(saved->GetSoundSetting());
    SetVibate(saved->GetVibrateSetting());
}

void UISetting::SetMusic(bool isOn) {
    ShowLook(*bgMusic, *bgMusicOff, isOn);
    GameManager::Instance()->ToggleMusic(isOn);
    SoundManager::Instance()->SettingMusic(isOn);
}

void UISetting::SetSound(bool isOn) {
    ShowLook(*bgSound, *bgSoundOff, isOn);
    GameManager::Instance()->ToggleSound(isOn);
    SoundManager::Instance()->SettingFxSound(isOn);
}

void UISetting::SetVibate(bool isOn) {
    ShowLook(*bgVibrate, *bgVibrateOff, isOn);
    if (isOn)
        VibrationUti::EnableVibration();
    else
        VibrationUti::DisableVibration();
}

// The saved value, not the look of the button, counts as the current state: if music is saved as
// on, this calls SetMusic(false).
void UISetting::ToggleMusic() {
    SetMusic(!PlayerDataManager::Instance()->GetMusicSetting());
}

void UISetting::ToggleSound() {
    SetSound(!PlayerDataManager::Instance()->GetSoundSetting());
}

void UISetting::ToggleVibrate() {
    SetVibate(!PlayerDataManager::Instance()->GetVibrateSetting());
}

void UISetting::Rate() {
    const std::string link = Services::Setting("store_link");
    Services::Links().Open(link.empty() ? kDefaultStoreLink : link);
}
