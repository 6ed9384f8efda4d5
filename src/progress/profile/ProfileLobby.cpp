#include "progress/profile/ProfileLobby.h"

#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "platform/Strings.h"
#include "progress/catalog/FlagData.h"
#include "progress/profile/AvatarView.h"
#include "progress/profile/ProfileHelper.h"
#include "ui/kit/Kit.h"
#include "ui/shell/UiController.h"

namespace {

constexpr int kLongestOnOneLine = 14;

// A long name such as CheerfulGuardian512 gets a line for each of its words.
std::string BrokenIntoLines(const std::string& name) {
    if (Strings::Length(name) <= kLongestOnOneLine) return name;
    std::string lines;
    for (const char letter : name) {
        const bool afterLower = !lines.empty() && lines.back() >= 'a' && lines.back() <= 'z';
        if (afterLower && letter >= 'A' && letter <= 'Z') lines += '\n';
        lines += letter;
    }
    return lines;
}

}  // namespace

void ProfileLobby::Build() {
    auto button = kit::Box(*this).BareButton("m_button");
    m_button = button;
    auto portrait = button.Add<AvatarView>("Avatar", {176, 176}).Top(76);
    playerAvatar = portrait;
    playerFlag = portrait.Icon(FlagData::Get().flags.front(), 74).BottomRight(22, 44);
}

void ProfileLobby::Start() {
    UpdateProfile();
    m_button->OnClick(this, &ProfileLobby::OnClickBtnProfile);
    EventBroker::Instance()->OnPlayerEquipSkin.Add(this, &ProfileLobby::UpdateProfile);
}

void ProfileLobby::UpdateProfile() {
    txtPlayerName->SetPlainText(BrokenIntoLines(ProfileHelper::GetPlayerName()));
    playerAvatar->ShowPlayer();
    playerFlag->SetSprite(FlagData::Get().flags[ProfileHelper::GetPlayerCountry()]);
}

void ProfileLobby::OnClickBtnProfile() {
    GameManager::Instance()->UiController()->OpenUiProfile();
}
