/*
 * Plays the opening of a gacha chest whose content the caller has already chosen. Init fills in
 * the icon, caption and title while the result group is hidden, a tap runs OpenChest, and the
 * claim button closes the popup. Nothing here grants the reward. Init also puts back the nodes,
 * the chest sprite and the tap button that an earlier opening changed, so it has to run before
 * each showing.
 */
#include "progress/skins/PopupOpenGacha.h"

#include "core/sound/SoundManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "progress/catalog/DataTexture.h"
#include "progress/rewards/RewardEndGame.h"
#include "ui/kit/Widgets.h"
#include "ui/localization/LocalizationHelper.h"

using LocalizationHelper::LocalizedString;

namespace {

Sprite IconOf(const RewardEndGame& reward) {
    const DataTexture& icons = DataTexture::Get();
    switch (reward.Type) {
        case TypeEquipment::COIN: return icons.IconCoin;
        case TypeEquipment::TOKEN: return icons.IconToken.front();
        case TypeEquipment::SEMI_TOKEN: return icons.IconSemiToken.front();
        default: return icons.GetIconSkin(reward.Type, reward.Id);
    }
}

// A skin from one of the four collections is named by its collection, and a currency by its
// amount: 2 tokens read "+2".
std::string CaptionOf(const RewardEndGame& reward) {
    switch (reward.Type) {
        case TypeEquipment::BG: return LocalizedString("Reward/Background");
        case TypeEquipment::BOLT: return LocalizedString("Reward/Screw");
        case TypeEquipment::PANEL: return LocalizedString("Reward/Panel");
        case TypeEquipment::BAR_THEME: return LocalizedString("Reward/BarTheme");
        default: return Strings::Format("+{0}", reward.NumberCoinReplace);
    }
}

}  // namespace

void PopupOpenGacha::OnCreate() {
    btnTapChest->OnClick(this, &PopupOpenGacha::OnTapChest);
    btnClaim->OnClick(this, &PopupOpenGacha::OnBackPressed);
}

void PopupOpenGacha::Init(const RewardEndGame& reward) {
    btnTapChest->SetInteractable(true);
    resultGo->SetActive(false);
    initGo->SetActive(true);
    txtTap->SetActive(true);

    iconResult->SetSprite(IconOf(reward));
    txtResult->SetText(CaptionOf(reward));
    txtResultTitle->SetText(LocalizedString(reward.Type == TypeEquipment::COIN ? "Gacha/NextTime" : "Gacha/Congrat"));

    // These two sit inside the result group but start hidden, so that OpenChest can bring them in
    // after the icon.
    txtResult->SetActive(false);
    btnClaim->SetActive(false);
    // Completes a shake left from the last opening, so the chest does not keep a distorted scale.
    Tweens::Kill(chestIcon->GetNode(), true);
    chestIcon->SetSprite(chestSprites[0]);
}

void PopupOpenGacha::OnTapChest() {
    // Turned off before the routine starts, so that a second tap cannot run the opening twice.
    btnTapChest->SetInteractable(false);
    StartRoutine(OpenChest());
}

// The chest opens at 0.8 seconds, the result replaces it at 1.0, the caption follows at 1.2 and
// the claim button at 2.0. The waits are in real time, to match the unscaled shake.
Routine PopupOpenGacha::OpenChest() {
    txtTap->SetActive(false);
    Tweens::ShakeScale(chestIcon->GetNode(), breakAnimTime * 1.5f, {.strength = Vec3(0.5f), .randomness = 30})
        .SetEase(Ease::InQuad)
        .Unscaled();
    SoundManager::Instance()->PlayOpenChestSound();
    co_await RealSeconds(breakAnimTime);
    chestIcon->SetSprite(chestSprites[1]);
    confetti_->Play();
    co_await RealSeconds(0.2f);
    initGo->SetActive(false);
    resultGo->SetActive(true);
    co_await RealSeconds(0.2f);
    txtResult->SetActive(true);
    co_await RealSeconds(0.8f);
    btnClaim->SetActive(true);
}
