// A lit mesh in the world. The light is fixed: from the viewer's upper left.
#pragma once

#include <memory>

#include "engine/assets/Sprite.h"
#include "engine/render/Drawable.h"
#include "engine/render/Mesh.h"

struct Material {
    // Multiplies the vertices' colours and the texture. An alpha below 1 makes it transparent.
    Color colour;
    Sprite texture;
    // Lets texture coordinates leave 0..1.
    bool repeatTexture = false;
    // The strength of the highlight, and of the mirrored surroundings.
    float gloss = 0.25f;
    float metallic = 0;
    // Added to the lit colour.
    Color emission = Color::Black();
    bool unlit = false;
    // For alpha that comes from the texture or the vertices.
    bool transparent = false;
    // From 0, whole, to 1, burnt away.
    float dissolve = 0;
    Color dissolveEdge = Color::Hex(0xffb030);
    // Slides a repeating texture.
    Vec2 textureOffset;

    bool operator==(const Material&) const = default;
};

class MeshRenderer : public Drawable {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<const Mesh> mesh, Material material = {})
        : mesh(std::move(mesh)), material(material) {}
    MeshRenderer(Mesh mesh, Material material = {})
        : MeshRenderer(std::make_shared<const Mesh>(std::move(mesh)), material) {}

    // Keep a second, non-const pointer to change a mesh while it is shown.
    std::shared_ptr<const Mesh> mesh;
    Material material;
    // A line around the silhouette, in world units.
    float outlineWidth = 0;
    Color outlineColour;
    // Shifts the picture however the node is turned, as a shadow needs.
    Vec3 worldOffset;
};
