// A square portrait at the size of its node: a screw skin on a backdrop, in a frame.
#pragma once

#include "engine/scene/Component.h"

class Image;

class AvatarView : public Component {
public:
    void Show(int screwSkin, int frame);
    // The equipped screw in the player's own frame.
    void ShowPlayer();

private:
    void Build() override;

    Ref<Image> avatarBg;
    Ref<Image> avatar;
    Ref<Image> avatarFrame;
};
