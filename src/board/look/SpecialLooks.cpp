/*
 * Dresses nodes as the board's special pieces, from sprites, a key mesh and a spark emitter. Each
 * Dress call adds new children without looking for old ones, so a second call on the same node
 * stacks a second look. Those that carry a number return its renderer and leave the text to the
 * caller. SwitchLockLook is a component instead: it keeps its doors and lamp, and SetOpening
 * reshapes them in place.
 */
#include "board/look/SpecialLooks.h"

#include "board/look/DrawOrder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace look {
namespace {

constexpr float kPixelsPerUnit = 300;
const Vec2 kDoorSize{0.24f, 0.48f};
constexpr float kOpenDoorShare = 0.08f;

struct PairColours {
    const char* lock;
    Color key, edge;
};
constexpr PairColours kPairs[] = {
    {"board/lock_gold", Color::Hex(0xffc933), Color::Hex(0x9a5208)},
    {"board/lock_blue", Color::Hex(0x4db0fa), Color::Hex(0x154a9e)},
    {"board/lock_pink", Color::Hex(0xfb80ba), Color::Hex(0x9a1f5c)},
    {"board/lock_green", Color::Hex(0x72d43e), Color::Hex(0x22701a)},
};

// Any int gets a row: 5 wraps to 1, and -1, cast to an unsigned value, to 3.
const PairColours& ColoursOf(int pair) {
    return kPairs[static_cast<size_t>(pair) % std::size(kPairs)];
}

SpriteRenderer& AddPicture(Node& parent, Sprite sprite, int above = 0, Vec3 position = {}) {
    // `above` ranks the pictures within one piece: a number, at 2, covers a badge at 1, which
    // covers the base at 0.
    auto& picture = parent.AddChild("Look").Add<SpriteRenderer>(sprite, Vec2(), order::kSpecial + above);
    picture.pixelsPerUnit = kPixelsPerUnit;
    picture.GetNode().SetLocalPosition(position);
    return picture;
}

TextRenderer& AddNumber(Node& parent, float size, Color outline, Vec3 position = {}) {
    auto& number = parent.AddChild("Number").Add<TextRenderer>();
    number.GetNode().SetLocalPosition(position);
    number.SetFontSize(size);
    number.paint = {.outline = size * 0.09f, .outlineColour = outline};
    number.sortingOrder = order::kSpecial + 2;
    return number;
}

// The bit is towards -x, so that a quarter turn about y points it into the board.
Mesh KeyMesh() {
    const Contour blade{{0.06f, 0.05f},   {-0.33f, 0.05f},  {-0.33f, -0.16f}, {-0.25f, -0.16f}, {-0.25f, -0.05f},
                        {-0.19f, -0.05f}, {-0.19f, -0.13f}, {-0.11f, -0.13f}, {-0.11f, -0.05f}, {0.06f, -0.05f}};
    // The ring spans x 0 to 0.34 and its hole starts at 0.10, so the blade's end at 0.06 is buried
    // in the ring without reaching into the hole.
    const Vec2 bow(0.17f, 0);
    return MeshShapes::Extrude(Contours::Circle(bow, 0.17f), std::array{Contours::Circle(bow, 0.07f, 16)}, 0.1f, 0.04f)
        .Append(MeshShapes::Extrude(Contours::RoundCorners(blade, 0.03f, 2), {}, 0.08f, 0.022f));
}

}  // namespace

void DressIceShard(Node& node, IceShard shard) {
    // Indexed by the enum without a check, so the order must match IceShard's.
    constexpr const char* kShards[] = {"board/ice_left", "board/ice_right", "board/ice_bottom"};
    AddPicture(node, kShards[static_cast<size_t>(shard)]);
}

TextRenderer& DressCountdown(Node& node) {
    AddPicture(node, "board/countdown");
    return AddNumber(node, 0.32f, Color::Hex(0x1c0a45));
}

void PlayCountdownUnlock(Node& node) {
    constexpr float kSeconds = 0.5f;
    Tweens::Float(node, 0.0f, 1.0f, kSeconds,
                  [cap = Ref<Node>(node)](float t) {
                      // `swell` is 0 at both ends and 1 halfway, so the node ends unturned at
                      // scale 1. At t = 0.5 it is 1.25 times as large and turned by -22 degrees.
                      // Turn and scale are set outright, over whatever the node had.
                      const float swell = std::sin(t * kPi);
                      cap->SetLocalEuler({0, 0, 22 * swell * std::sin(t * 7 * kPi)});
                      cap->SetLocalScale(1 + 0.25f * swell);
                  })
        .SetEase(Ease::Linear)
        .Unscaled();
}

TextRenderer& DressWeakScrew(Node& node) {
    const Vec3 corner(0.22f, 0.22f, 0);
    AddPicture(node, "board/weak_collar");
    AddPicture(node, "board/badge", 1, corner);
    return AddNumber(node, 0.21f, Color::Hex(0x7d1018), corner);
}

void SwitchLockLook::Build() {
    for (size_t side = 0; side < doors_.size(); ++side) {
        doors_[side] = AddPicture(GetNode(), "board/switch_door");
        doors_[side]->GetNode().SetLocalEuler({0, 0, side * 180.0f});
    }
    AddPicture(GetNode(), "board/switch_frame", 1);
    lamp_ = AddPicture(GetNode(), "board/lamp", 2, {0, 0.28f, 0});
    // Comes last, as it sizes and places the doors and colours the lamp, which must exist by then.
    SetOpening(0);
}

void SwitchLockLook::SetOpening(float opening) {
    const float width = kDoorSize.x * Lerp(1.0f, kOpenDoorShare, opening);
    for (size_t side = 0; side < doors_.size(); ++side) {
        doors_[side]->size = {width, kDoorSize.y};
        // The outer edge stays 0.24 from the middle while the inner one draws back. Closed, a door
        // is 0.24 wide and centred at 0.12, so the two meet; fully open, it is 0.0192 wide and
        // centred at 0.2304.
        doors_[side]->GetNode().SetLocalPosition({(kDoorSize.x - width / 2) * (side == 0 ? -1 : 1), 0, 0});
    }
    lamp_->colour = Lerp(Color::Hex(0xff4438), Color::Hex(0x6cf03c), opening);
}

void DressKey(Node& node, int pair) {
    const PairColours& colours = ColoursOf(pair);
    auto& key = node.AddChild("Look").Add<MeshRenderer>(KeyMesh(), Material{.colour = colours.key, .gloss = 0.6f});
    key.outlineWidth = 0.024f;
    key.outlineColour = colours.edge;
    // Lies 0.1 behind the key and, as a billboard, keeps facing the viewer while the key turns.
    SpriteRenderer& glow = AddPicture(node, "kit/glow", 0, {0, 0, 0.1f});
    glow.size = Vec2(1.1f);
    glow.billboard = true;
}

void DressLock(Node& node, int pair) {
    // Uses the same table as DressKey, so the lock and key of one pair match.
    AddPicture(node, ColoursOf(pair).lock);
}

void DressBomb(Node& node) {
    AddPicture(node, "board/bomb");
    Node& fuse = node.AddChild("Fuse");
    fuse.SetLocalPosition({0.31f, 0.31f, 0});
    fuse.Add<ParticleSystem>(ParticleSettings{.sprites = {"kit/sparkle"},
                                              .colours = {Color::Hex(0xffd633), Color::Hex(0xff7a1c)},
                                              .rate = 22,
                                              .loop = true,
                                              .life = {0.2f, 0.4f},
                                              .speed = {0.1f, 0.55f},
                                              .size = {0.16f, 0.26f},
                                              .endScale = 0.3f,
                                              .angle = {0, 90}})
        .sortingOrder = order::kSpecial + 1;
}

void DressAntiGravity(Node& node) {
    AddPicture(node, "board/float").billboard = true;
}

void DressWeight(Node& node, float radius) {
    SpriteRenderer& weight = AddPicture(node, "board/weight");
    // A radius of 0.5 gives a picture 1.1 wide, a tenth more than a circle of that radius.
    weight.size = Vec2(2.2f * radius);
    weight.billboard = true;
}

}  // namespace look
