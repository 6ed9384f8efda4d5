// Dresses its node as a lit screw whose head faces the viewer.
#pragma once

#include "engine/scene/Component.h"

class MeshRenderer;
class SpriteRenderer;

namespace look {

class ScrewLook : public Component {
public:
    static constexpr int kDefaultSkin = 39;

    // An unknown id shows the default.
    void SetSkin(int id);
    int Skin() const { return skin_; }
    // A plain screw of one colour, in place of a skin.
    void SetTint(Color colour);

    // Each inside the one before, and at rest unturned at the origin. Turn `tilt` about x (-36 leans the head up
    // the screen) and `spin` about y; move `model` along -y to draw the screw out.
    Ref<Node> tilt;
    Ref<Node> spin;
    Ref<Node> model;

private:
    void Build() override;
    void LateUpdate() override;
    void ShowLift(float lift);

    Ref<Node> body_;
    Ref<MeshRenderer> head_;
    Ref<MeshRenderer> rim_;
    Ref<MeshRenderer> shaft_;
    Ref<SpriteRenderer> shadow_;
    Ref<SpriteRenderer> glow_;
    Ref<SpriteRenderer> outline_;
    int skin_ = kDefaultSkin;
    float lift_ = 0;
};

}  // namespace look
