// The look of one tab of the task bar: the chosen one widens, rises and shows its name.
#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;

namespace Nimbrel::Lobby::Taskbar {

struct TabLook {
    const char* label;
    const char* icon;
    const char* noelIcon;
};

class ButtonBottom : public Component {
public:
    explicit ButtonBottom(TabLook look) : look_(look) {}

    void InButton();
    void OutButton();

private:
    void Build() override;
    void Start() override;
    void LateUpdate() override;
    void ScaleTo(float tabScale);

    TabLook look_;
    float scale = 1.35f;
    Ref<Node> rectImageChoose;
    Ref<Node> rectLeft;
    Ref<Image> imageChoose;
    Ref<Node> icon;
    Ref<Node> rectIcon;
    Ref<Text> txtButton;
    Ref<Image> imgIcon;
    Ref<Image> imgLeftStraightLine;
};

}  // namespace Nimbrel::Lobby::Taskbar
