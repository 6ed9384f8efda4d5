/*
 * Fills the map's screens with live data and answers their buttons, using the widgets that the
 * Build methods have stored. Handlers are bound in OnCreate or Start, and they hand the real work
 * to CityBuilderMapManager. Gold is read from PlayerDataManager.
 */
#include "minigames/city/screens/BuildingUIControl.h"

#include "core/save/PlayerDataManager.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/city/CityBuilderMapManager.h"

void MapInfoUI::UpdateMapName(const std::string& name) {
    nameDisplay->SetText(name);
}

void MapInfoUI::UpdateBuildingProgress(int finished, int total) {
    buildingProgressDisplay->SetText(fmt::format("{} / {}", finished, total));
}

void MapUnlockAnnouncement::OnCreate() {
    enterBtn->OnClick(this, &MapUnlockAnnouncement::EnterWorld);
    closeBtn->OnClick(this, &MapUnlockAnnouncement::Close);
}

void MapUnlockAnnouncement::Open(int index) {
    // Kept for EnterWorld, which the button calls without an index.
    mapIndex = index;
    // An index outside the list makes `at` throw before the popup is shown.
    const auto& map = CityBuilderMapManager::Instance().maps.at(index);
    icon->SetSprite(map.icon);
    mapName->SetText(map.Title());
    SetActive(true);
    anim->Play("Reveal");
}

void MapUnlockAnnouncement::EnterWorld() {
    CityBuilderMapManager::Instance().LoadMap(mapIndex);
}

void CityGoldCounter::Start() {
    // The signal covers later changes, and the direct call below draws the first amount without
    // waiting for one.
    PlayerDataManager::Instance()->actionUITop.Add(this, [this](auto) { Refresh(); });
    Refresh();
}

void CityGoldCounter::Refresh() {
    amount_->SetText(std::to_string(PlayerDataManager::Instance()->GetGold()));
}

void BuildingUIControl::Start() {
    backButton->OnClick(this, &BuildingUIControl::ReturnToMenu);
}

void BuildingUIControl::ReturnToMenu() {
    CityBuilderMapManager::Instance().ReturnToMenu();
}
