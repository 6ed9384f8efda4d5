/*
 * Connects the popup's buttons to the game's managers. The stage buttons are made on the first
 * showing, and each one then knows its own index. Choosing a stage writes the index to the shared
 * stage data, leaves the running stage and closes the popup that the button finds above itself.
 */
#include "ui/level_picker/PopupLevelSellected.h"

#include "core/flow/GameManager.h"
#include "core/flow/LevelManager.h"
#include "core/save/PlayerDataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/lobby/UiMainLobby.h"
#include "ui/shell/UiController.h"

void ButtonSellectLevel::Start() {
    selectButton->OnClick(this, &ButtonSellectLevel::ChangeToLevelOnClick);
}

void ButtonSellectLevel::Init(int stageIndex) {
    id = stageIndex;
    levelText->SetText("Level " + std::to_string(id + 1));
}

void ButtonSellectLevel::ChangeToLevelOnClick() {
    StageData::SetCurrentStageIndex(id);
    // The displayed number counts from 1: index 4 is shown as stage 5.
    StageData::SetDisplayStage(id + 1);
    GameManager::Instance()->QuitStage();
    GetNode().GetInParent<PopupLevelSellected>()->Close();
}

void PopupLevelSellected::Start() {
    btnBack->OnClick(this, &PopupLevelSellected::Close);
    nextbtn->OnClick(this, &PopupLevelSellected::NextOnClick);
    btnWallet->OnClick(this, &PopupLevelSellected::FillWallet);
    for (int i = 0; i < std::ssize(btnVersions); ++i) btnVersions[i]->OnClick(this, [this, i] { SelectVersion(i); });
}

void PopupLevelSellected::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    // The exchange is reached only when the popup is really shown, so a hide before that does not
    // use up the first time.
    if (isShow && !std::exchange(hasShown, true)) Init();
}

// Adds buttons without removing any, so a second call would double the list.
void PopupLevelSellected::Init() {
    for (int i = 0; i < std::ssize(GameManager::Instance()->StageData().Stages); ++i)
        content->Instantiate(buttonPrefab).Get<ButtonSellectLevel>()->Init(i);
}

void PopupLevelSellected::SelectVersion(int versionIndex) {
    selectedIndex = versionIndex;
    txtVersion->SetText(options.at(selectedIndex));
    // The set has to be in place before LoadStage, which starts the load.
    GameManager::Instance()->SetStageData(_stageDatas.at(selectedIndex));
    GameManager::Instance()->LoadStage();
}

void PopupLevelSellected::FillWallet() {
    const auto saved = PlayerDataManager::Instance();
    saved->SetGold(10000);
    saved->SetToken(1000);
    saved->SetKey(1000);
    GameManager::Instance()->UiController()->UiMainLobby->Init();
}

void PopupLevelSellected::NextOnClick() {
    // There is none while a level loads.
    const auto level = LevelManager::Instance();
    if (!level) return;
    Close();
    level->EndGame(LevelResult::Win);
}

void PopupLevelSellected::Close() {
    Show(false, true);
}
