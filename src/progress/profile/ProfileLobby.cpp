#include "progress/profile/ProfileLobby.h"

#include <algorithm>
#include <functional>

#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Text.h"
#include "platform/Strings.h"
#include "progress/catalog/FlagData.h"
#include "progress/profile/AvatarView.h"
#include "progress/profile/ProfileHelper.h"
#include "ui/kit/Kit.h"
#include "ui/shell/UiController.h"

namespace {

constexpr int kLongestOnOneLine = 14;

using Letters = std::vector<std::string>;

std::string Joined(const Letters& letters, size_t begin, size_t end) {
    std::string text;
    for (size_t i = begin; i < end; ++i) text += letters[i];
    return text;
}

bool IsLower(const std::string& letter) {
    return letter.size() == 1 && letter[0] >= 'a' && letter[0] <= 'z';
}
bool IsUpper(const std::string& letter) {
    return letter.size() == 1 && letter[0] >= 'A' && letter[0] <= 'Z';
}

// The name broken before letter `at`, and followed by `tail`.
std::string TwoLines(const Letters& letters, size_t at, std::string_view tail) {
    return Strings::Trim(Joined(letters, 0, at)) + "\n" + Strings::Trim(Joined(letters, at, letters.size())) +
           std::string(tail);
}

// A long name such as CheerfulGuardian512 breaks before one of its words, one that can break no other way where it
// is too wide for the label, and either on the line that makes the wider of its two lines the narrowest.
std::string Arranged(const Letters& letters, std::string_view tail, const std::function<bool(const std::string&)>& fits,
                     const std::function<float(const std::string&)>& width) {
    std::vector<size_t> chances;
    if (letters.size() > kLongestOnOneLine)
        for (size_t i = 1; i < letters.size(); ++i)
            if (IsLower(letters[i - 1]) && IsUpper(letters[i])) chances.push_back(i);
    if (chances.empty()) {
        if (const std::string whole = Joined(letters, 0, letters.size()) + std::string(tail); fits(whole)) return whole;
        for (size_t i = 1; i < letters.size(); ++i)
            if (letters[i - 1] == " ") chances.push_back(i);
    }
    if (chances.empty())
        for (size_t i = 1; i < letters.size(); ++i) chances.push_back(i);
    if (chances.empty()) return Joined(letters, 0, letters.size()) + std::string(tail);
    const auto wider = [&](size_t at) { return width(TwoLines(letters, at, tail)); };
    return TwoLines(letters, *std::ranges::min_element(chances, {}, wider), tail);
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
    ShowName(ProfileHelper::GetPlayerName());
    playerAvatar->ShowPlayer();
    playerFlag->SetSprite(FlagData::Get().flags[ProfileHelper::GetPlayerCountry()]);
}

void ProfileLobby::ShowName(const std::string& name) {
    TextFormat format = txtPlayerName->Format();
    format.markup = false;
    const Vec2 box = txtPlayerName->GetNode().Size();
    const auto fits = [&](const std::string& text) { return !TextLayout(text, format, box).Overflows(); };
    const auto width = [&](const std::string& text) { return TextLayout(text, format, {}).Size().x; };
    // A name too long for the label even so, such as one stored by an older version, is cut short.
    Letters letters = Strings::Graphemes(name);
    std::string shown = Arranged(letters, {}, fits, width);
    while (!fits(shown) && letters.size() > 1) {
        letters.pop_back();
        shown = Arranged(letters, "…", fits, width);
    }
    txtPlayerName->SetPlainText(shown);
}

void ProfileLobby::OnClickBtnProfile() {
    GameManager::Instance()->UiController()->OpenUiProfile();
}
