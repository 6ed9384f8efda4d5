// The pictures that the splash and the curtain share.
#pragma once

#include "engine/scene/Node.h"

class Image;

namespace loading_art {

// At the sprite's own size.
Image& AddPicture(Node& parent, const char* sprite, Vec2 position = {});
// Slowly turning rays on a glow.
Node& AddHalo(Node& parent);

struct Logo {
    Image& decoLeft;
    Image& decoRight;
    Image& emblem;
    Image& title;
};
Logo AddLogo(Node& parent);

}  // namespace loading_art
