// The lobby's button to the profile: portrait and flag, and the player's name in a label that the lobby places.
#pragma once

#include <string>
#include <utility>

#include "engine/scene/Component.h"

class AvatarView;
class Button;
class Image;
class Text;

class ProfileLobby : public Component {
public:
    // The label stands beside the button, where the lobby's name field is while the name is edited.
    explicit ProfileLobby(Ref<Text> name) : txtPlayerName(std::move(name)) {}

    void UpdateProfile();
    void OnClickBtnProfile();

private:
    // On at most two lines, at no less than the label's smallest size.
    void ShowName(const std::string& name);
    void Build() override;
    void Start() override;

    Ref<Text> txtPlayerName;
    Ref<AvatarView> playerAvatar;
    Ref<Image> playerFlag;
    Ref<Button> m_button;
};
