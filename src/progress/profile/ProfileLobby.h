// The lobby's button to the profile: portrait, flag and name. About 170 x 200.
#pragma once

#include "engine/scene/Component.h"

class AvatarView;
class Button;
class Image;
class Text;

class ProfileLobby : public Component {
public:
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
