/*
 * Builds the garden from constant layouts and hands back its two trigger zones. BuildGarden makes
 * the navigation surface first, since hedges and pumpkins report their footprints to it; tent and
 * puddle do not, so paths may cross them. The trees come from RandomGrassBG and vary with its
 * draws. Smash relies on how AddPumpkin lays out its children.
 */
#include "minigames/character/playground/Garden.h"

#include "core/VectorUlti.h"
#include "core/sound/SoundManager.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "minigames/character/CharacterLayers.h"
#include "minigames/character/map/RandomGrassBG.h"
#include "minigames/character/map/ZombieDisabler.h"
#include "minigames/character/playground/Props.h"
#include "minigames/character/playground/Shapes.h"

namespace playground {
namespace {

constexpr float kReach = Garden::kReach;
constexpr float kHedgeHeight = 1.3f;
constexpr float kRegrowSeconds = 4;
constexpr uint32_t kBark = 0x9a6232;
constexpr std::array<uint32_t, 3> kPetals{0xffffff, 0xff8fc0, 0xffe45e};

const Rect kHedges[] = {
    {{-4.6f, -1.6f}, {-0.8f, -0.6f}}, {{1.4f, 2.4f}, {5.6f, 3.4f}}, {{-5, 3.4f}, {-4, 7}}, {{6, -5}, {7, -1}}};
const Vec2 kPumpkins[] = {{1.9f, -1}, {-1.2f, 5.5f}, {7.5f, 7.5f}, {-8, 1.5f}};
const Vec2 kTent{-3.6f, -5.6f};
const Vec2 kPuddle{3.2f, -6};

Node& Place(Node& parent, const char* name, Vec2 at) {
    Node& node = parent.AddChild(name);
    node.SetPosition(VectorUlti::ToVectorXZ(at));
    return node;
}

Mesh Patch(Vec2 size, Vec3 at, uint32_t rgb) {
    return MeshShapes::Quad(size).Rotate({90, 0, 0}).Move(at).Paint(Color::Hex(rgb));
}

Mesh Flower(Vec3 at, uint32_t petals) {
    Mesh flower = Ball(0.07f, {0, 0.06f, 0}, 0xffa52e, 4);
    // Stops short of 360, so the petals stand at 0, 72, 144, 216 and 288. Each is made off the
    // centre and then turned about it.
    for (float angle = 0; angle < 360; angle += 72)
        flower.Append(Ball({0.08f, 0.04f, 0.08f}, {0, 0.03f, 0.12f}, petals, 5).Rotate({0, angle, 0}));
    return flower.Move(at);
}

// The lawn lies a little below the feet, which leaves room for shadows and stains.
void AddLawn(Node& garden) {
    constexpr float kTile = 2, kLevel = -0.04f;
    // A wide sheet under the tiles that also carries the forest, whose trees stand at the same
    // -0.15.
    Mesh lawn = Patch(Vec2(300), {0, -0.15f, 0}, 0x63b94e);
    for (int row = 0; row < kReach; ++row)
        for (int column = 0; column < kReach; ++column) {
            // Ten tiles of 2 span the lawn's 20, so kReach serves as the tile count as well:
            // column 0 is centred at -9 and column 9 at 9. Another tile size would break this.
            const Vec2 centre = (Vec2(column, row) + 0.5f) * kTile - kReach;
            lawn.Append(Patch(Vec2(kTile), {centre.x, kLevel, centre.y}, (row + column) % 2 ? 0x9be066 : 0x8fd75c));
        }
    AddMesh(garden, std::move(lawn)).material.unlit = true;

    RandomGenerator scatter(7);
    Mesh flowers;
    for (int i = 0; i < 36; ++i) {
        const Vec3 at{scatter.Range(-kReach, kReach), 0, scatter.Range(-kReach, kReach)};
        flowers.Append(Flower(at, scatter.Pick(kPetals)));
    }
    AddMesh(garden, std::move(flowers));

    Node& floor = garden.AddChild("Floor");
    floor.SetLayer(CharacterLayer::Ground);
    // Centred 1 below with a height of 2, so its top is at 0, where the feet stand.
    floor.Add<BoxCollider>(Vec3(100, 2, 100), Vec3(0, -1, 0));
}

void AddFence(Node& garden) {
    Mesh side;
    // Posts run from -10 to 8. The one missing at 10 is the first post of a neighbouring side once
    // the side is turned, so no corner gets two.
    for (float x = -kReach; x < kReach; x += 2) side.Append(Rod(0.16f, 1.1f, {x, 0.5f, kReach}, 0xd9a05e));
    for (float y : {0.35f, 0.8f}) side.Append(Rod(0.08f, 2 * kReach, {0, y, kReach}, 0xf0c284, {0, 0, 90}));
    for (float angle = 0; angle < 360; angle += 90) {
        Node& fence = AddMesh(garden, side).GetNode();
        fence.SetLocalEuler({0, angle, 0});
        // Half its thickness past kReach, so the inner face lies exactly on the lawn's edge.
        fence.Add<BoxCollider>(Vec3(2 * kReach, 3, 1), Vec3(0, 1.5f, kReach + 0.5f));
    }
}

void AddHedge(Node& garden, NavMeshSurface& surface, Rect footprint) {
    const Vec3 size{footprint.Size().x, kHedgeHeight, footprint.Size().y};
    const Vec3 centre{0, kHedgeHeight / 2, 0};
    Mesh mesh = Block(size, centre, 0x2f9e4f);
    const Vec3 along = size.x > size.z ? Axis::Right : Axis::Forward;
    // For the first hedge, 3.8 long, half is 1.4 and tufts is 4, which gives five tufts 0.7 apart.
    // The longer side has to be over about 1.4, or tufts rounds to 0 and is divided by below.
    const float half = glm::dot(size, along) / 2 - 0.5f;
    const int tufts = RoundToInt(half * 3);
    for (int i = 0; i <= tufts; ++i) {
        const Vec3 at = along * Lerp(-half, half, static_cast<float>(i) / static_cast<float>(tufts));
        mesh.Append(Ball({0.52f, 0.34f, 0.52f}, at + Axis::Up * kHedgeHeight, i % 2 ? 0x43b85a : 0x52c662, 8));
        if (i % 2) mesh.Append(Flower(at + Vec3(0.08f, kHedgeHeight + 0.3f, -0.1f), kPetals[i % kPetals.size()]));
    }
    Node& hedge = Place(garden, "Hedge", footprint.Centre());
    AddMesh(hedge, std::move(mesh));
    hedge.Add<BoxCollider>(size, centre);
    surface.AddObstacle(footprint);
}

void AddPumpkin(Node& garden, NavMeshSurface& surface, Vec2 at) {
    Mesh mesh = Rod(0.08f, 0.3f, {0, 0.95f, 0}, 0x3f8f3a, {0, 0, 15});
    for (float angle = 0; angle < 360; angle += 60)
        mesh.Append(Ball({0.3f, 0.45f, 0.32f}, {0, 0.45f, 0.3f}, 0xff9426, 8).Rotate({0, angle, 0}));
    Node& pumpkin = Place(garden, "Pumpkin", at);
    pumpkin.SetTag(CharacterTag::kBreakable);
    pumpkin.Add<SphereCollider>(0.55f, Vec3(0, 0.45f, 0));
    // Has to be the first child: Smash shrinks and regrows Child(0), while the leaves and shadow
    // stay.
    AddMesh(pumpkin, std::move(mesh));
    AddMesh(pumpkin, Pair(Ball({0.45f, 0.05f, 0.3f}, {0.4f, 0.03f, 0}, 0x3f9f3a, 6)));
    AddPaintSpray(pumpkin, {0, 0.6f, 0});
    AddShadow(pumpkin, 1.6f);
    surface.AddObstacle({at - 0.3f, at + 0.3f});
}

Collider& AddTent(Node& garden) {
    Node& tent = Place(garden, "Tent", kTent);
    AddMesh(tent, Join({Rod(1.15f, 1.4f, {0, 0.7f, 0}, 0xfff0d8), Spike(1.4f, 1.5f, {0, 2.1f, 0}, 0xff5a4a),
                        Spike(0.62f, 0.66f, {0, 2.58f, 0}, 0xfff0d8), Ball(0.14f, {0, 2.95f, 0}, 0xffd23f),
                        Ball({0.45f, 1.05f, 0.2f}, {0, 0, -1.06f}, 0x5a2f1e).Rotate({0, -18, 0})}));
    AddShadow(tent, 3.4f);
    return tent.Add<SphereCollider>(0.7f, Axis::Up).SetTrigger(true).SetContactMask(MaskOf(CharacterLayer::Player));
}

Collider& AddPuddle(Node& garden) {
    Node& puddle = Place(garden, "Puddle", kPuddle);
    AddMesh(puddle, Join({Ball({1.2f, 0.03f, 1}, {}, 0x5a35b0, 14), Ball({0.9f, 0.05f, 0.72f}, {}, 0x9a6cff, 14),
                          Ball({0.4f, 0.03f, 0.35f}, {-1.15f, 0, -0.6f}, 0x7a4fd8)}));
    Node& sparks = puddle.AddChild("Sparks");
    sparks.SetLocalPosition({0, 0.5f, 0});
    sparks
        .Add<ParticleSystem>(ParticleSettings{.sprites = {"kit/sparkle"},
                                              .colours = {Color::Hex(0xffe14a)},
                                              .rate = 12,
                                              .loop = true,
                                              .life = {0.5f},
                                              .area = {1.4f, 0.8f},
                                              .direction = {90},
                                              .speed = {0.8f},
                                              .size = {0.3f, 0.6f}})
        .billboard = true;

    // A node of its own, since ZombieDisabler changes the layer of the whole node and the trigger
    // must keep its own.
    Node& blocker = puddle.AddChild("Blocker");
    blocker.SetLayer(CharacterLayer::Obstacle);
    Collider& zone = puddle.Add<SphereCollider>(0.7f, Vec3(0, 0.5f, 0));
    zone.SetTrigger(true).SetContactMask(MaskOf(CharacterLayer::Player));
    ZombieDisabler& disabler = puddle.Add<ZombieDisabler>();
    // Wider than the 0.7 zone, so while it counts as a wall it surrounds the deadly part. Both
    // fields must be set before OnCreate reads them.
    disabler.blocker = blocker.Add<CapsuleCollider>(0.9f, 2, Axis::Up);
    disabler.blockerMask = MaskOf(CharacterLayer::Obstacle);
    return zone;
}

// Copies of the prefab share one mesh through the pointer, however many trees are planted.
Prefab Plant(std::string name, Mesh mesh) {
    return {std::move(name),
            [shared = std::make_shared<const Mesh>(std::move(mesh))](Node& node) { node.Add<MeshRenderer>(shared); }};
}

void AddForest(Node& garden) {
    const Mesh trunk = Rod(0.12f, 0.7f, {0, 0.3f, 0}, kBark);
    const Prefab pine =
        Plant("Pine", Join({trunk, Spike(0.7f, 1.1f, {0, 1, 0}, 0x24894f), Spike(0.5f, 0.9f, {0, 1.6f, 0}, 0x33a35c)}));
    const Prefab oak = Plant("Oak", Join({trunk, Ball(0.65f, {0, 1.15f, 0}, 0x52c662, 8)}));
    const Prefab cherry = Plant("Cherry", Join({trunk, Ball(0.6f, {0, 1.1f, 0}, 0xffa8c8, 8)}));
    // Four woods, whose nearest trees stand just outside the fence.
    constexpr float kMiddle = -6, kBefore = -23.5f, kBeyond = 11.5f;
    // RandomGrassBG counts the place twice: 11.5 becomes 23, less 11.25 of jitter is 11.75, just
    // past the fence at 10. On the other side -47 + 24 + 11.25 gives -11.75.
    for (Vec2 at :
         {Vec2(kMiddle, kBeyond), Vec2(kMiddle, kBefore - 2), Vec2(kBeyond, kMiddle), Vec2(kBefore, kMiddle)}) {
        Node& wood = garden.AddChild("Wood");
        wood.SetPosition({at.x, RandomGrassBG::kDrop - 0.15f, at.y});
        // A cell gets a pine in 40% of cases, a leaf tree in 40% of the rest, which is 24%, and
        // stays empty in 36%. Oak is listed twice to come up more often than cherry.
        wood.Add<RandomGrassBG>().elements = {{"Pines", 4, {pine}}, {"Leaves", 4, {oak, oak, cherry}}};
    }
}

}  // namespace

Garden BuildGarden(Node& root) {
    Node& garden = root.AddChild("Garden");
    auto& surface = garden.Add<NavMeshSurface>(Rect{Vec2(-kReach), Vec2(kReach)});
    AddLawn(garden);
    AddFence(garden);
    AddForest(garden);
    for (const Rect& hedge : kHedges) AddHedge(garden, surface, hedge);
    for (Vec2 pumpkin : kPumpkins) AddPumpkin(garden, surface, pumpkin);
    return {AddTent(garden), AddPuddle(garden)};
}

void Smash(Node& breakable) {
    Collider& collider = *breakable.Get<Collider>();
    Node& fruit = breakable.Child(0);
    // Off until the fruit is whole again, 4 + 0.5 seconds later, so nothing collides with the
    // empty place. The footprint on the navigation surface stays.
    collider.SetEnabled(false);
    // Set at once, as the tween waits out its delay and then grows the fruit from this scale.
    fruit.SetLocalScale(0);
    breakable.GetInChildren<ParticleSystem>()->Play();
    SoundManager::Instance()->PlayBreakBarSound();
    Tweens::Scale(fruit, 1.0f, 0.5f).SetEase(Ease::OutBack).Delay(kRegrowSeconds).OnComplete([&collider] {
        collider.SetEnabled(true);
    });
}

}  // namespace playground
