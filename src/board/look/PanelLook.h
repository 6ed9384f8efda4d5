// The panel that the screws are driven into, its holes, and the covers over hidden ones.
#pragma once

#include "engine/scene/Component.h"

class SpriteRenderer;

namespace look {

// Centred on its node.
class PanelLook : public Component {
public:
    static constexpr int kSkinCount = 12;
    static constexpr int kDefaultSkin = 11;

    // Frame included.
    void SetSize(Vec2 size);
    // An unknown id shows the default.
    void SetSkin(int id);

private:
    void Build() override;

    Ref<SpriteRenderer> face_;
};

// Both are drawn on the panel, whatever the node's z.
void DressHole(Node& node);
void DressHoleCover(Node& node);

}  // namespace look
