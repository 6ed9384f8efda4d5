// The splash's logo: title and emblem drop into place and bounce, then two bars swing in beside them.
#pragma once

#include "engine/scene/Component.h"

class Image;

class LogoAnimation : public Component {
public:
    Ref<Image> imgTitle;
    Ref<Image> imgLogo;
    Ref<Image> imgDecoRight;
    Ref<Image> imgDecoLeft;
    float timeFall = 0.35f;
    float timeRotate = 0.4f;

private:
    void Build() override;
    void Start() override;
    void Bounce(Image& target);
};
