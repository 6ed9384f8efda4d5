/*
 * Turns the drawables that a camera sees into meshes and painted shapes on a DrawList. ListWorld
 * sets the list's matrices first, because the size estimates and the painter read them, then ranks
 * the drawables, sorts them and passes each to ListMesh or ListFlat. Vertices of meshes are
 * written in world space, and ListOutline builds on those that ListMesh has just written. Textures
 * come from the atlas, whose regions must last until the list is drawn.
 */
#include "engine/render/WorldView.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/render/TextureAtlas.h"
#include "engine/scene/Faults.h"

namespace {

// Keeps an outline from fighting with its mesh's rearmost face.
constexpr float kOutlineSetback = 0.002f;

struct Entry {
    Drawable* drawable;
    // Null for a drawable that is not a mesh.
    MeshRenderer* mesh;
    // Solid meshes come first, grouped by texture; the rest go by sorting order and then from far to near.
    std::tuple<bool, int64_t, float> rank;
};

bool IsSolid(const Material& material) {
    return !material.transparent && material.colour.a >= 1;
}

Vec3 Rgb(Color colour) {
    return {colour.r, colour.g, colour.b};
}

// About how many pixels the side of the mesh's whole picture takes on the screen.
float PicturePixels(const Mesh& mesh, const Mat4& toWorld, const DrawList& list) {
    Vec3 low(INFINITY), high(-INFINITY);
    Vec2 uvLow(INFINITY), uvHigh(-INFINITY);
    for (const MeshVertex& vertex : mesh.vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
        uvLow = glm::min(uvLow, vertex.uv);
        uvHigh = glm::max(uvHigh, vertex.uv);
    }
    // The clip-space w of the node's origin: the depth under a perspective projection, and 1 under
    // an orthographic one, where distance does not change the size.
    const float depth = (list.projection * (list.view * toWorld[3])).w;
    // Clip space is 2 high, hence the halving: a projection factor of 2, a screen 1000 high and a
    // depth of 10 give 100 pixels per unit.
    const float pixelsPerUnit = list.projection[1].y * Screen::Size().y / (2 * std::abs(depth));
    // Compares the diagonal of the bounding box with that of the uv range. If the mesh shows uv 0
    // to 0.5 on both axes across 200 pixels, the whole picture's side would take about 283.
    return glm::length(glm::mat3(toWorld) * (high - low)) * pixelsPerUnit / glm::distance(uvLow, uvHigh);
}

TextureRegion RegionOf(const MeshRenderer& renderer, TextureAtlas& atlas, const DrawList& list) {
    const Sprite sprite = renderer.material.texture;
    if (!sprite) return atlas.White();
    if (renderer.material.repeatTexture) return atlas.FindRepeating(sprite);
    const float pixels = PicturePixels(*renderer.mesh, renderer.GetNode().WorldMatrix(), list);
    // Gives the shorter side `pixels` and keeps the proportions: 400 by 200 at 100 pixels becomes
    // 200 by 100.
    return atlas.Find(sprite, sprite.Size() * (pixels / std::min(sprite.Size().x, sprite.Size().y)));
}

// The mesh again, flattened just behind itself and grown sideways along its normals.
void ListOutline(const MeshRenderer& renderer, bool mirrored, Vec3 forward, DrawList& list) {
    const size_t count = renderer.mesh->vertices.size();
    const DrawState state{DrawState::Program::Plain, 0, false, true};
    const std::span<LitVertex> outline = list.AddMesh(state, count, renderer.mesh->indices, mirrored);
    // The body's vertices lie directly before the outline's, so this must follow the AddMesh of
    // the same mesh with no other in between.
    const std::span<const LitVertex> body(outline.data() - count, count);

    float rear = -INFINITY;
    for (const LitVertex& vertex : body) rear = std::max(rear, glm::dot(vertex.position, forward));
    for (size_t i = 0; i < count; ++i) {
        // What is left of the normal once its part along the view is taken away.
        const Vec3 sideways = body[i].normal - forward * glm::dot(body[i].normal, forward);
        // A sideways part of 0.5 or more moves the vertex by the full outline width. Below that it
        // moves less, 0.2 giving 0.4 of the width, and a normal along the view gives no division
        // by zero.
        const Vec3 grown =
            body[i].position + sideways * (renderer.outlineWidth / std::max(glm::length(sideways), 0.5f));
        // Slides each vertex along the view to one common depth: at depth 5 with the rear at 7, it
        // moves 2.002.
        outline[i] = {grown + forward * (rear + kOutlineSetback - glm::dot(grown, forward)),
                      -forward,
                      {},
                      {Rgb(renderer.outlineColour), 1}};
    }
}

void ListMesh(const MeshRenderer& renderer, Vec3 forward, TextureAtlas& atlas, DrawList& list) {
    const Material& material = renderer.material;
    const Mat4& toWorld = renderer.GetNode().WorldMatrix();
    // Zero means the mesh is flattened and its matrix has no inverse for the normals; negative
    // means it is mirrored, as by a scale of -1 on one axis, which turns its triangles round.
    const float volume = glm::determinant(glm::mat3(toWorld));
    if (volume == 0 || material.dissolve >= 1 || material.colour.a <= 0) return;

    const TextureRegion region = RegionOf(renderer, atlas, list);
    DrawState state{DrawState::Program::Lit, region.texture, !IsSolid(material), true};
    if (material.dissolve > 0) {
        state.program = DrawState::Program::Dissolve;
        state.dissolve = {Rgb(material.dissolveEdge), material.dissolve};
    } else if (!material.texture) {
        // Reached only without dissolve: a dissolving mesh that has no picture keeps its program
        // and samples the atlas's white.
        state.program = DrawState::Program::Plain;
        state.texture = 0;
    }
    const Mesh& mesh = *renderer.mesh;
    // The inverse transpose keeps normals perpendicular to their faces under uneven scaling.
    const glm::mat3 turn(toWorld), forNormals = glm::transpose(glm::inverse(turn));
    const Vec3 shift = Vec3(toWorld[3]) + renderer.worldOffset;
    const Vec3 surface(material.gloss, material.metallic, material.unlit ? 0 : 1);
    LitVertex* out = list.AddMesh(state, mesh.vertices.size(), mesh.indices, volume < 0).data();
    for (const MeshVertex& vertex : mesh.vertices) {
        const Color colour = vertex.colour * material.colour;
        *out++ = {
            turn * vertex.position + shift, forNormals * vertex.normal, region.Uv(vertex.uv + material.textureOffset),
            {Rgb(colour), colour.a},        Rgb(material.emission),     surface};
    }
    // Comes last, as the outline is computed from the finished vertices above.
    if (renderer.outlineWidth > 0) ListOutline(renderer, volume < 0, forward, list);
}

void ListFlat(FlatDrawable& flat, const Camera& camera, TextureAtlas& atlas, DrawList& list) {
    const Node& node = flat.GetNode();
    Painter painter(list, atlas, list.projection * list.view, !flat.alwaysOnTop);
    painter.state.transform = node.WorldMatrix();
    // Takes the camera's rotation in place of the node's own, but keeps the node's position and
    // scale.
    if (flat.billboard)
        painter.state.transform = glm::scale(
            glm::translate(Mat4(1), node.Position()) * glm::mat4_cast(camera.GetNode().Rotation()), node.WorldScale());
    Faults::Guard("Paint", [&] { flat.Paint(painter); });
}

}  // namespace

void ListWorld(const Camera& camera, std::span<Drawable* const> drawables, TextureAtlas& atlas, DrawList& list) {
    list.Clear();
    list.view = camera.ViewMatrix();
    list.projection = camera.ProjectionMatrix();
    const Vec3 forward = camera.GetNode().Forward();

    std::vector<Entry> entries;
    for (Drawable* drawable : drawables) {
        if (!(camera.cullingMask & MaskOf(drawable->GetNode().Layer()))) continue;
        auto* mesh = dynamic_cast<MeshRenderer*>(drawable);
        if (mesh && !mesh->mesh) continue;
        // Leaves out the camera's position, which would shift all distances alike and not change
        // their order.
        const float distance = glm::dot(drawable->GetNode().Position(), forward);
        if (mesh && IsSolid(mesh->material)) {
            // The lookup may already upload the picture; ListMesh asks again and finds it stored.
            const unsigned texture = mesh->material.texture ? RegionOf(*mesh, atlas, list).texture : 0;
            entries.push_back({drawable, mesh, {false, texture, distance}});
        } else {
            // Negated so that the farther comes first: distances 3 and 8 rank as -3 and -8. Equal
            // ranks keep the order of `drawables`, since the sort is stable.
            entries.push_back({drawable, mesh, {true, drawable->sortingOrder, -distance}});
        }
    }
    std::ranges::stable_sort(entries, {}, &Entry::rank);

    for (const Entry& entry : entries) {
        if (entry.mesh) {
            ListMesh(*entry.mesh, forward, atlas, list);
        } else if (auto* flat = dynamic_cast<FlatDrawable*>(entry.drawable)) {
            ListFlat(*flat, camera, atlas, list);
        }
    }
}
