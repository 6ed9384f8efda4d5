// The lobby's button to the profile: portrait and flag, and the player's name in a label that the lobby places.
#pragma once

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
    void Build() override;
    void Start() override;

    Ref<Text> txtPlayerName;
    Ref<AvatarView> playerAvatar;
    Ref<Image> playerFlag;
    Ref<Button> m_button;
};
