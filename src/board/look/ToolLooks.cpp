/*
 * Builds the hammer and the screwdriver from generated meshes under the node it is given, and
 * returns the child that a caller turns to animate the tool. AddPart gives each solid part its
 * material and outline. Both tools keep their working end at the node's origin in x and y and come
 * forward by kToolZ, the hammer through its Pose node and the screwdriver through an offset on
 * each renderer.
 */
#include "board/look/DrawOrder.h"
#include "board/look/SpecialLooks.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/ParticleSystem.h"

namespace look {
namespace {

// In front of the screws and special pieces, wherever on the board the tool is put.
constexpr float kToolZ = -1.6f;
constexpr Color kSteel = Color::Hex(0xc2cddd);
constexpr Color kGold = Color::Hex(0xffc933);
constexpr Color kRed = Color::Hex(0xf2463d);
constexpr float kHeadHeight = 0.95f;
// The swing turns about this point. The head is centred on x 0 and stands from y 0 to kHeadHeight,
// so the grip is 1.55 to its side at half its height.
const Vec3 kGrip{1.55f, kHeadHeight / 2, 0};

void AddPart(Node& node, Mesh mesh, Color colour, bool metal) {
    auto& part = node.Add<MeshRenderer>(
        std::move(mesh), Material{.colour = colour, .gloss = metal ? 0.6f : 0.4f, .metallic = metal ? 0.6f : 0});
    part.outlineWidth = 0.03f;
    part.outlineColour = (colour * colour * 0.4f).WithAlpha(1);
}

// Along x, at the height of the hammer's grip.
Mesh Rod(float radius, float from, float to) {
    return MeshShapes::Capsule(radius, to - from).Rotate({0, 0, 90}).Move({(from + to) / 2, kGrip.y, 0});
}

Mesh Block(Vec3 size, float y) {
    return MeshShapes::RoundedBox(size, 0.09f).Move({0, y, 0});
}

void AddThunder(Node& hammer) {
    const Contour bolt{{0.07f, 0.22f},   {-0.13f, -0.03f}, {-0.01f, -0.03f},
                       {-0.07f, -0.22f}, {0.13f, 0.05f},   {0.01f, 0.05f}};
    AddPart(hammer, MeshShapes::Extrude(bolt, {}, 0.04f, 0.01f).Move({0, kGrip.y, -0.3f}), Color::Hex(0xfff06b), false);
    Node& sparks = hammer.AddChild("Sparks");
    sparks.SetLocalPosition({0, kGrip.y, -0.4f});
    sparks
        .Add<ParticleSystem>(ParticleSettings{.sprites = {"board/fx_bolt"},
                                              .colours = {Color::Hex(0x9fe8ff), Color::Hex(0xfff06b)},
                                              .rate = 26,
                                              .loop = true,
                                              .life = {0.12f, 0.22f},
                                              .radius = {0.55f, 0.7f},
                                              .speed = {1},
                                              .size = {0.4f, 0.65f},
                                              .alignToMotion = true,
                                              .unscaledTime = true})
        .sortingOrder = order::kEffect;
}

}  // namespace

Node& DressHammer(Node& node, bool thunder) {
    Node& pose = node.AddChild("Pose");
    pose.SetLocalPosition({0, 0, kToolZ});
    pose.SetLocalRotation(Euler({0, 0, -24}) * Euler({-14, 16, 0}));
    // The pivot's x axis points into the board, so that the swing is seen from the side.
    const Quat sideOn = Euler({0, -90, 0});
    Node& hinge = pose.AddChild("Hinge");
    hinge.SetLocalPosition(kGrip);
    hinge.SetLocalRotation(sideOn);
    Node& pivot = hinge.AddChild("Pivot");
    Node& hammer = pivot.AddChild("Hammer");
    hammer.SetLocalRotation(glm::inverse(sideOn));
    // Undoes the hinge's turn and offset, so that the parts below can be modelled about the head.
    // With the pivot at rest a point p ends up at p again in Pose, yet a turn of the pivot swings
    // it about kGrip.
    hammer.SetLocalPosition(glm::inverse(sideOn) * -kGrip);

    AddPart(hammer, Rod(0.085f, -0.42f, 1.5f), Color::Hex(0xdf9448), false);
    AddPart(hammer, Rod(0.12f, 0.95f, 1.8f), thunder ? Color::Hex(0x8648e0) : kRed, false);
    AddPart(hammer, Block({0.54f, kHeadHeight - 0.2f, 0.5f}, kGrip.y), thunder ? Color::Hex(0x4da6f7) : kSteel, true);
    // The bands are 0.2 high and centred at 0.1 and 0.85, so the lower one ends at y 0, the face
    // that strikes.
    for (float y : {0.1f, kHeadHeight - 0.1f})
        AddPart(hammer, Block({0.66f, 0.2f, 0.62f}, y), thunder ? kGold : Color::Hex(0x9aa8bd), true);
    if (thunder) AddThunder(hammer);
    return pivot;
}

Node& DressScrewdriver(Node& node) {
    Node& spinner = node.AddChild("Spinner");
    // Shifted for the eye alone, so that it stays in front however its owner turns it.
    const auto addPart = [&](Mesh mesh, Color colour, bool metal) {
        // A node for each part, so that Get finds the renderer that was just added.
        Node& part = spinner.AddChild("Part");
        AddPart(part, std::move(mesh), colour, metal);
        part.Get<MeshRenderer>()->worldOffset.z = kToolZ;
    };
    // Pairs of radius and height. The blade is open at height 1, which is hidden inside the handle
    // that begins at 0.93.
    const Vec2 blade[] = {{0.055f, 1}, {0.055f, 0.3f}, {0.08f, 0.2f}, {0.025f, 0.01f}, {0, 0}};
    const Vec2 handle[] = {{0, 2.05f},     {0.12f, 2.02f}, {0.2f, 1.93f},  {0.22f, 1.8f},
                           {0.21f, 1.35f}, {0.15f, 1.2f},  {0.15f, 1.12f}, {0.19f, 1.04f},
                           {0.17f, 0.97f}, {0.08f, 0.93f}, {0, 0.93f}};
    addPart(MeshShapes::Lathe(blade, 12), kSteel, true);
    addPart(MeshShapes::Lathe(handle, 20), kRed, false);
    // Five ribs, at 0, 72, 144, 216 and 288 degrees. Each is moved out before it is rotated, so
    // the turn carries it round the axis. It reaches radius 0.24, just beyond the handle's 0.22.
    for (float angle = 0; angle < 360; angle += 72)
        addPart(MeshShapes::Capsule(0.04f, 0.5f, 8).Move({0, 1.62f, -0.2f}).Rotate({0, angle, 0}), kGold, false);
    return spinner;
}

}  // namespace look
