// The lobby's button to the profile: portrait, flag and name. About 170 x 200.
#pragma once

#include "engine/scene/Component.h"

class AvatarView;
class Button;
class Image;
class Text;

class ProfileLobby : public Component {
public:
    // Without the name where it stands beside a name field.
    explicit ProfileLobby(bool showsName = true) : showsName_(showsName) {}

    void UpdateProfile();
    void OnClickBtnProfile();

private:
    void Build() override;
    void Start() override;

    bool showsName_;
    Ref<Text> txtPlayerName;
    Ref<AvatarView> playerAvatar;
    Ref<Image> playerFlag;
    Ref<Button> m_button;
};
