/*
 * Runs the profile card between ProfileHelper's stored values and the widgets. Init fills the card
 * from storage. A submitted name is stored at once, while a chosen flag waits in currentFlag until
 * the save button stores it. Either way the lobby is refreshed afterwards, since it shows the same
 * name and flag.
 */
#include "progress/profile/UiProfile.h"

#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "core/flow/StageData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "platform/Strings.h"
#include "progress/catalog/FlagData.h"
#include "progress/profile/AvatarView.h"
#include "progress/profile/PopupFlagSelection.h"
#include "progress/profile/ProfileHelper.h"
#include "progress/profile/ProfileLobby.h"
#include "ui/lobby/UiMainLobby.h"
#include "ui/shell/UiController.h"

void UiProfile::OnCreate() {
    btnBack->OnClick(this, &UiProfile::OnBackPressed);
    btnEditName->OnClick(this, &UiProfile::OnClickBtnEditName);
    btnSave->OnClick(this, &UiProfile::OnClickBtnSave);
    btnFlag->OnClick(this, &UiProfile::OnClickBtnFlag);
    txtName->Submitted.Add(this, [this](const std::string&) { OnSubmitName(); });
    PopupFlagSelection->ActionClose = {this, &UiProfile::OnClosePopupSelectFlag};
    EventBroker::Instance()->OnPlayerEquipSkin.Add(this, &UiProfile::InitAvatar);
}

void UiProfile::Init() {
    txtName->SetValue(ProfileHelper::GetPlayerName());
    InitAvatar();
    SetPlayerCountry(ProfileHelper::GetPlayerCountry());
    txtLevel->SetText(Strings::GroupThousands(StageData::DisplayStage()));
    txtStar->SetText(Strings::GroupThousands(ProfileHelper::GetOverallScore()));
    txtFirstTryWin->SetText(Strings::GroupThousands(ProfileHelper::GetPlayerWinInFirstTry()));
    txtWinRate->SetText(std::to_string(ProfileHelper::GetAverageWinRate()));
}

void UiProfile::InitAvatar() {
    imgAvatar->ShowPlayer();
}

void UiProfile::SetPlayerCountry(int id) {
    // Both change together, so that the flag on the card is the one that OnClickBtnSave stores.
    currentFlag = id;
    imgFlag->SetSprite(FlagData::Get().flags[id]);
}

void UiProfile::OnClickBtnEditName() {
    txtName->Focus();
}

void UiProfile::OnSubmitName() {
    ProfileHelper::SetPlayerName(txtName->Value());
    // SetPlayerName may trim the text or refuse it. Reading the name back shows what was really
    // kept: after a blank entry the old name returns to the field.
    txtName->SetValue(ProfileHelper::GetPlayerName());
    profileBtnLobby->UpdateProfile();
    // The lobby has a name field of its own.
    GameManager::Instance()->UiController()->UiMainLobby->Init();
}

void UiProfile::OnClickBtnSave() {
    // The country goes first, because OnSubmitName redraws the lobby button from storage. Stored
    // after that call, the new flag would be missing from the lobby until its next update.
    ProfileHelper::SetPlayerCountry(currentFlag);
    OnSubmitName();
    OnBackPressed();
}

void UiProfile::OnClickBtnFlag() {
    PopupFlagSelection->Show(true);
}

void UiProfile::OnClosePopupSelectFlag() {
    SetPlayerCountry(PopupFlagSelection->currentFlag);
}
