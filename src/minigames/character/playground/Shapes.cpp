/*
 * Hangs meshes and soft shadows on a node, each on a new child, so that the parent's own pose
 * stays untouched.
 */
#include "minigames/character/playground/Shapes.h"

#include "engine/render/SpriteRenderer.h"

namespace playground {

MeshRenderer& AddMesh(Node& parent, Mesh mesh) {
    return parent.AddChild("Mesh").Add<MeshRenderer>(std::move(mesh), Material{.gloss = 0.12f});
}

void AddShadow(Node& parent, float width) {
    Node& shadow = parent.AddChild("Shadow");
    // Lays the sprite flat on the ground.
    shadow.SetLocalEuler({90, 0, 0});
    shadow.Add<SpriteRenderer>("board/soft_shadow", Vec2(width), -2).colour.a = 0.25f;
}

}  // namespace playground
