// Lists what one camera sees: solid meshes first, then everything else in its order.
#pragma once

#include <span>

class Camera;
class Drawable;
class DrawList;
class TextureAtlas;

void ListWorld(const Camera& camera, std::span<Drawable* const> drawables, TextureAtlas& atlas, DrawList& list);
