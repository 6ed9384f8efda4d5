/*
 * Makes the hats, pets, blasters and paint effects from simple shapes in code. Hats, pets and the
 * splash are returned as prefabs, a name with a function that furnishes a node, so nothing is
 * added to a scene until one is instantiated. Blasters are plain meshes, and the spray is added
 * directly to a given parent. SplashPrefab builds on that same spray with settings of its own.
 */
#include "minigames/character/playground/Props.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/character/PetController.h"
#include "minigames/character/body/BloodController.h"
#include "minigames/character/playground/Shapes.h"

namespace playground {
namespace {

constexpr uint32_t kInk = 0x33222a, kGold = 0xffd23f, kOrange = 0xff8a1e;
const Vec3 kForwards{90, 0, 0};

// The mesh is moved into the function, which then owns it and can furnish any number of nodes
// after Hat has returned.
Prefab Hat(std::string name, Mesh mesh) {
    return {std::move(name), [mesh = std::move(mesh)](Node& node) { node.Add<MeshRenderer>(mesh); }};
}

Mesh Crown() {
    Mesh crown = Join({Rod(0.36f, 0.2f, {0, 0.14f, 0}, kGold), Ball({0.28f, 0.2f, 0.28f}, {0, 0.22f, 0}, 0xe0304a)});
    // Six points, at 0, 60 and so on up to 300 degrees. Each is built at the front, 0.27 from the
    // axis, and then turned about the vertical.
    for (float angle = 0; angle < 360; angle += 60)
        crown.Append(Join({Spike(0.12f, 0.28f, {0, 0.36f, 0.27f}, kGold), Ball(0.05f, {0, 0.51f, 0.27f}, 0xffffff, 6)})
                         .Rotate({0, angle, 0}));
    return crown;
}

Prefab Pet(std::string name, Mesh mesh) {
    return {std::move(name), [mesh = std::move(mesh)](Node& node) {
                PetController& pet = node.Add<PetController>();
                pet.radiusBehindOwner = 2;
                // Used right after the component is added, so PetController must have its agent by
                // then.
                pet.navMeshAgent->acceleration = 30;
                AddShadow(node, 0.9f);
                // The clips below act on the node that carries the mesh, while the shadow is added
                // to the pet's own node.
                Node& body = AddMesh(node, mesh).GetNode();
                Animator& animator = node.Add<Animator>();
                // Both looping clips end on the values they began with, so no jump shows when they
                // repeat.
                animator.Add("Idle", 1.2f).Loop().Squash(body, {{0, {1, 1}}, {0.6f, {1.06f, 0.92f}}, {1.2f, {1, 1}}});
                animator.Add("Run", 0.3f)
                    .Loop()
                    .Move(body, {{0, {0, 0}}, {0.15f, {0, 0.3f}, Ease::OutQuad}, {0.3f, {0, 0}, Ease::InQuad}});
                // Grows the pet from a tenth of its size to full size, and then hands over to
                // Idle.
                animator.Add("Action", 0.4f).Then("Idle").Scale(body, {{0, 0.1f}, {0.4f, 1, Ease::OutBack}});
                animator.SetDefault("Idle");
                pet.animator = animator;
            }};
}

}  // namespace

std::vector<Prefab> HatPrefabs() {
    return {Hat("Cap", Join({Ball({0.5f, 0.3f, 0.5f}, {}, 0x2fb8ff, 14), Ball(0.08f, {0, 0.31f, 0}, kGold),
                             Ball({0.36f, 0.05f, 0.4f}, {0, -0.03f, 0.46f}, kGold)})),
            Hat("Crown", Crown()),
            Hat("Party", Join({Spike(0.32f, 0.8f, {0, 0.42f, 0}, 0xff6fb5), Ball(0.12f, {0, 0.82f, 0}, kGold),
                               Rod(0.34f, 0.08f, {0, 0.07f, 0}, 0xffffff)})),
            Hat("Straw", Join({Ball({0.82f, 0.06f, 0.82f}, {}, 0xf2cf7a, 14), Rod(0.44f, 0.14f, {0, 0.1f, 0}, 0xe0304a),
                               Ball({0.41f, 0.34f, 0.41f}, {0, 0.08f, 0}, 0xf2cf7a)}))};
}

std::vector<Prefab> PetPrefabs() {
    return {
        Pet("Chick", Join({Ball(0.32f, {0, 0.32f, 0}, 0xffe45e), Ball(0.24f, {0, 0.7f, 0.1f}, 0xffe45e),
                           Spike(0.07f, 0.18f, {0, 0.69f, 0.39f}, kOrange, kForwards),
                           Ball({0.04f, 0.1f, 0.1f}, {0, 0.95f, 0.1f}, 0xff5a4a, 6),
                           Pair(Ball(0.04f, {0.12f, 0.77f, 0.29f}, kInk, 6)),
                           Pair(Ball({0.07f, 0.14f, 0.2f}, {0.31f, 0.35f, -0.02f}, 0xffc21e, 8))})),
        Pet("Bunny", Join({Ball({0.28f, 0.28f, 0.34f}, {0, 0.28f, 0}, 0xffffff), Ball(0.24f, {0, 0.6f, 0.2f}, 0xffffff),
                           Ball(0.11f, {0, 0.3f, -0.36f}, 0xffe3ec, 8), Ball(0.04f, {0, 0.58f, 0.44f}, 0xf57f9f, 6),
                           Pair(Ball(0.04f, {0.12f, 0.67f, 0.39f}, kInk, 6)),
                           Pair(Ball({0.07f, 0.26f, 0.05f}, {0.11f, 1, 0.16f}, 0xffc9d8, 8))}))};
}

// ShotGun and Sniper have their own shapes, and every other role gets the last one. The barrel is
// placed at 0.2 plus half its length, so a longer one grows forwards only, and the muzzle moves
// along with it: at a length of 0.7 they sit at 0.55 and 0.84.
Mesh BlasterMesh(Role role) {
    const auto blaster = [](uint32_t colour, float length, float bore) {
        return Join({Pill(0.11f, 0.5f, {}, colour, kForwards), Block({0.1f, 0.28f, 0.13f}, {0, -0.16f, -0.1f}, kOrange),
                     Ball({0.08f, 0.08f, 0.13f}, {0, 0.14f, -0.03f}, 0xff6fb5),
                     Rod(0.05f, length, {0, 0, 0.2f + length / 2}, 0xffffff, kForwards),
                     Spike(bore, 0.2f, {0, 0, 0.14f + length}, kOrange, -kForwards)});
    };
    if (role == Role::ShotGun) return blaster(0xb06cff, 0.3f, 0.2f);
    if (role == Role::Sniper) return blaster(0x2fb8ff, 0.7f, 0.08f);
    return blaster(0x2fd0b4, 0.2f, 0.1f);
}

// Does not play when enabled, so whoever adds it has to start it. The returned reference lets a
// caller adjust the settings, as SplashPrefab does.
ParticleSystem& AddPaintSpray(Node& parent, Vec3 at) {
    Node& node = parent.AddChild("Spray");
    node.SetLocalPosition(at);
    auto& spray = node.Add<ParticleSystem>(ParticleSettings{.sprites = {"character/splat"},
                                                            .burst = 12,
                                                            .duration = 0.1f,
                                                            .life = {0.3f, 0.5f},
                                                            .speed = {1.5f, 4},
                                                            .gravity = {0, -6},
                                                            .size = {0.18f, 0.4f},
                                                            .angle = {0, 360},
                                                            .playOnEnable = false});
    spray.billboard = true;
    return spray;
}

Prefab SplashPrefab() {
    return {"PaintSplash", [](Node& node) {
                BloodController& blood = node.Add<BloodController>();
                // Shown from 0.4 s in: the drops live that much longer, and drag holds them round the body.
                ParticleSystem& spray = AddPaintSpray(node, Axis::Up);
                // Only these four settings differ from the common spray; the burst of 12, the
                // sizes and the angles stay.
                spray.settings.life = {0.7f, 0.9f};
                spray.settings.speed = {3, 7};
                spray.settings.drag = 4;
                spray.settings.gravity = {0, -3};
                blood.bloodSplashFX = spray;
                // Created inactive, and handed to the BloodController together with its sprite.
                blood.decal = node.AddChild("Decal", false);
                blood.images = {blood.decal->Add<SpriteRenderer>("character/splat", Vec2(2.8f), -1)};
            }};
}

}  // namespace playground
