// A screw with a face, arms and shoes, who now and then jumps for joy. It fits its node, best at 3 wide to 4 high.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class Image;

class MascotAnimation : public Component {
public:
    // Jumps by itself.
    bool playAnimation = true;

    // Wears that screw skin.
    void Init(int id);
    void PlaySpinAnimation();
    int IdScrew() const { return idScrew; }

private:
    void Build() override;
    void Update() override;

    Ref<Node> figure_;
    Ref<Image> head_;
    Ref<Node> face_;
    Tween jump_;
    int idScrew = 0;
    float timer = 0;
    float interval = 5;
};
