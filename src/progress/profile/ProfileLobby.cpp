/*
 * Builds the lobby's profile button and fills it from ProfileHelper. Build creates the views that
 * Start then fills and wires, so it has to run first. UpdateProfile rereads name, avatar and flag
 * on each call; UiProfile calls it after a name is submitted, and the skin event runs it too.
 */
#include "progress/profile/ProfileLobby.h"

#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "engine/ui/Text.h"
#include "progress/catalog/FlagData.h"
#include "progress/profile/AvatarView.h"
#include "progress/profile/ProfileHelper.h"
#include "ui/kit/Fitting.h"
#include "ui/kit/Kit.h"
#include "ui/shell/UiController.h"

void ProfileLobby::Build() {
    auto button = kit::Box(*this).BareButton("m_button");
    m_button = button;
    auto portrait = button.Add<AvatarView>("Avatar", {176, 176}).Top(76);
    playerAvatar = portrait;
    // The first flag only holds the place until UpdateProfile sets the player's.
    playerFlag = portrait.Icon(FlagData::Get().flags.front(), 74).BottomRight(22, 44);
}

void ProfileLobby::Start() {
    UpdateProfile();
    m_button->OnClick(this, &ProfileLobby::OnClickBtnProfile);
    EventBroker::Instance()->OnPlayerEquipSkin.Add(this, &ProfileLobby::UpdateProfile);
}

void ProfileLobby::UpdateProfile() {
    kit::ShowName(*txtPlayerName, ProfileHelper::GetPlayerName(), true);
    playerAvatar->ShowPlayer();
    playerFlag->SetSprite(FlagData::Get().flags[ProfileHelper::GetPlayerCountry()]);
}

void ProfileLobby::OnClickBtnProfile() {
    GameManager::Instance()->UiController()->OpenUiProfile();
}
