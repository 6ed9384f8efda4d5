// Paints the equipped background behind the board, with the Christmas decorations in their season.
#pragma once

#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

class Image;

class BGController : public Component {
public:
    void LoadBG();
    void SetImage(int i);

    std::vector<Sprite> backGround;
    Ref<Image> rd;
    std::vector<Ref<Node>> noelDecorations;

private:
    void Build() override;
    void OnCreate() override;
    void LateUpdate() override;
};
