/*
 * Builds a figure from meshes shaped in code and later paints and topples it. BuildFigure creates
 * the nodes and fills the Character's references, which the helpers then read, so the skeleton
 * must exist before the clips that turn its bones. The ragdoll's bodies, the body renderers and
 * each skin's materials run in the same order, that of Bone, and are matched by index alone.
 * ApplySkin copies materials onto the renderers; Topple hands the same bones to the physics.
 */
#include "minigames/character/playground/Figures.h"

#include "core/VectorUlti.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "minigames/character/Character.h"
#include "minigames/character/CharacterLayers.h"
#include "minigames/character/Health.h"
#include "minigames/character/body/RagdollController.h"
#include "minigames/character/body/SkinChanger.h"
#include "minigames/character/playground/Shapes.h"

namespace playground {
namespace {

constexpr uint32_t kWhite = 0xffffff, kInk = 0x33222a, kBlush = 0xff8f8f, kPeach = 0xffd2a6;
const Vec3 kHeadCentre{0, 0.45f, 0};
constexpr float kHeadRadius = 0.52f;
// The rays leave at a height at which they meet every body; the cone is drawn on the ground below.
constexpr float kSightHeight = 0.5f;

// The order of a figure's bones, and of its body renderers.
enum Bone { kHip, kHead, kLeftArm, kRightArm, kLeftLeg, kRightLeg };

// Modelled about the head's own centre and looking along +z. AddSkeleton lifts the finished head
// by kHeadCentre, so offsets in these head meshes leave out the neck.
Mesh Face(uint32_t colour) {
    return Join({Ball({0.56f, 0.5f, kHeadRadius}, {}, colour, 16),
                 Pair(Join({Ball({0.07f, 0.1f, 0.05f}, {0.2f, 0.1f, 0.46f}, kInk),
                            Ball(0.03f, {0.22f, 0.15f, 0.495f}, kWhite, 6),
                            Ball({0.09f, 0.06f, 0.04f}, {0.34f, -0.07f, 0.39f}, kBlush, 8)}))});
}

Mesh HumanHead(uint32_t hair) {
    return Join({Face(kPeach), Ball({0.58f, 0.47f, 0.52f}, {0, 0.1f, -0.09f}, hair, 14),
                 Pair(Ball(0.11f, {0.56f, -0.04f, 0.05f}, kPeach, 8)), Ball(0.06f, {0, 0, 0.52f}, 0xffb98a, 8)});
}

// Roles without a case, such as Hero's Pistol, ShotGun and Sniper, get the bare human head. The
// mesh is made once, from the role given to BuildFigure.
Mesh HeadOf(Role role) {
    switch (role) {
        case Role::Police:
            return Join({HumanHead(0x4a3426), Rod(0.54f, 0.24f, {0, 0.45f, -0.02f}, 0x27418f),
                         Ball({0.42f, 0.05f, 0.36f}, {0, 0.35f, 0.36f}, 0x16224f),
                         Ball(0.1f, {0, 0.5f, 0.5f}, 0xffd23f),
                         Pair(Ball({0.15f, 0.06f, 0.06f}, {0.12f, -0.11f, 0.49f}, 0x4a3426))});
        case Role::Dog:
            return Join({Face(0xd89a5a), Pair(Ball({0.13f, 0.34f, 0.2f}, {0.57f, 0.02f, 0}, 0x7a4318)),
                         Ball({0.22f, 0.16f, 0.2f}, {0, -0.13f, 0.46f}, 0xfff0d8),
                         Ball(0.08f, {0, -0.05f, 0.64f}, kInk)});
        case Role::Pig:
            return Join({Face(0xffadc0), Pair(Spike(0.17f, 0.32f, {0.36f, 0.47f, 0.05f}, 0xf57f9f, {15, 0, -30})),
                         Rod(0.16f, 0.16f, {0, -0.08f, 0.54f}, 0xf57f9f, {90, 0, 0}),
                         Pair(Ball(0.035f, {0.06f, -0.08f, 0.62f}, 0x9c3558, 6))});
        case Role::Duck:
            return Join({Face(0xffdd45), Ball({0.25f, 0.08f, 0.24f}, {0, -0.08f, 0.54f}, 0xff8a1e),
                         Pair(Ball({0.06f, 0.16f, 0.06f}, {0.06f, 0.56f, 0}, 0xffc21e, 6))});
        case Role::Cat:
            return Join({Face(0xa9aec4), Pair(Spike(0.2f, 0.42f, {0.33f, 0.53f, 0}, 0x7d839e, {0, 0, -20})),
                         Pair(Ball({0.11f, 0.08f, 0.07f}, {0.08f, -0.11f, 0.48f}, kWhite, 8)),
                         Ball(0.05f, {0, -0.03f, 0.53f}, 0xf57f9f, 6)});
        default: return HumanHead(0x9a5426);
    }
}

const DataMaterial& Materials() {
    // Built on the first call and kept, so ApplySkin can ask for it each frame at little cost.
    static const DataMaterial materials = [] {
        constexpr std::pair<uint32_t, uint32_t> kShirtsAndTrousers[] = {{0xff5a4a, 0x2f6fd0},
                                                                        {0x3f8cff, 0x22356f},
                                                                        {0x2fd0b4, 0x6a4a2e},
                                                                        {0xb06cff, 0x4a3a78},
                                                                        {0xffa52e, 0x2f8f5a}};
        DataMaterial all;
        for (Skin skin : EnumValues<Skin>()) {
            // The table is indexed by the skin's value, so a new Skin needs its own pair here, in
            // the order of the enum.
            const auto [shirt, trousers] = kShirtsAndTrousers[static_cast<size_t>(skin)];
            // One colour for each Bone in order: hip, head, arms, legs. The head takes white, as
            // its mesh brings its own colours.
            for (uint32_t rgb : {shirt, kWhite, shirt, shirt, trousers, trousers}) {
                const Color colour = Color::Hex(rgb);
                all.dictMaterialsBody[skin].push_back({.colour = colour, .gloss = 0.12f});
                all.dictMaterialsDead[skin].push_back(
                    {.colour = Lerp(colour, Color::Hex(0x9aa0aa), 0.45f), .gloss = 0});
            }
        }
        return all;
    }();
    return materials;
}

struct BoneShape {
    // In the parent's space. The bone's node stands here, so clips turn the bone about this point.
    Vec3 joint;
    // Of its capsule.
    float radius;
    float height;
    Vec3 centre;
    float mass;
};

// Appends the body and its renderer in the same call, which keeps both lists at the same index.
// Skipping either for one bone would shift the clips or the colours of the later ones.
Rigidbody& AddBone(Character& character, Node& parent, const BoneShape& shape, Mesh mesh) {
    Node& bone = parent.AddChild("Bone");
    bone.SetLayer(CharacterLayer::Ragdoll);
    bone.SetLocalPosition(shape.joint);
    Rigidbody& body = bone.Add<Rigidbody>(shape.mass, true);
    body.linearDamping = 0.3f;
    body.angularDamping = 0.85f;
    // Bones meet the ground and Default colliders but not the figures' own capsules, which are on
    // the Player layer.
    bone.Add<CapsuleCollider>(shape.radius, shape.height, shape.centre)
        .SetContactMask(MaskOf(CharacterLayer::Ground) | MaskOf(CharacterLayer::Default));
    character.ragdollController->ragdollRigidbodies.push_back(body);
    character.skinChanger->bodyRenderers.push_back(AddMesh(bone, std::move(mesh)));
    return body;
}

// The order of the AddBone calls is the order of Bone: hip, head, then left (side -1) before right
// for arms and legs. The limbs are children of the hip, so a clip that moves the hip carries the
// whole body.
void AddSkeleton(Character& character, Role role) {
    Rigidbody& hip = AddBone(character, *character.aliveCharacter, {{0, 0.75f, 0}, 0.34f, 0.8f, {}, 4},
                             Join({Pill(0.35f, 0.85f, {}, kWhite), Ball(0.05f, {0, 0.08f, 0.34f}, 0x999999, 6),
                                   Ball(0.05f, {0, -0.08f, 0.34f}, 0x999999, 6)}));
    const auto addLimb = [&](const BoneShape& shape, Mesh mesh, Vec3 axis, float swing) -> Rigidbody& {
        Rigidbody& limb = AddBone(character, hip.GetNode(), shape, std::move(mesh));
        // One axis per limb, free by the same angle both ways: 30 for the head, 110 for an arm, 70
        // for a leg.
        limb.GetNode().Add<HingeJoint>(hip, Vec3(), axis, HingeLimits{-swing, swing});
        return limb;
    };
    Rigidbody& head =
        addLimb({{0, 0.3f, 0}, kHeadRadius, 0, kHeadCentre, 2}, HeadOf(role).Move(kHeadCentre), Axis::Right, 30);
    for (float side : {-1.0f, 1.0f})
        addLimb({{side * 0.38f, 0.2f, 0}, 0.12f, 0.5f, {side * 0.05f, -0.2f, 0}, 1},
                Pill(0.12f, 0.54f, {side * 0.05f, -0.2f, 0}, kWhite, {0, 0, side * 14}), Axis::Forward, 110);
    for (float side : {-1.0f, 1.0f})
        addLimb(
            {{side * 0.17f, -0.25f, 0}, 0.14f, 0.5f, {0, -0.24f, 0}, 1},
            Join({Pill(0.14f, 0.5f, {0, -0.2f, 0}, kWhite), Ball({0.16f, 0.11f, 0.23f}, {0, -0.41f, 0.06f}, 0x777777)}),
            Axis::Right, 70);

    character.ragdollController->hip = hip;
    character.ragdollController->head = head;
    character.skinChanger->hatParentPosition = head.GetNode().AddChild("Hat");
    // 0.45 + 0.42 puts it 0.87 above the neck joint, just under the crown at 0.95.
    character.skinChanger->hatParentPosition->SetLocalPosition(kHeadCentre + Vec3(0, 0.42f, -0.04f));
}

void AddClips(Character& character) {
    const auto bone = [&](Bone which) -> Node& {
        return character.ragdollController->ragdollRigidbodies[which]->GetNode();
    };
    // Starts and ends on the same turn, so a loop has no jump: a turn of 48 over 0.44 seconds goes
    // to -48 at 0.22 and is back at 48 at the end.
    const auto swing = [](float seconds, Vec3 turn) {
        return Keyframes<Vec3>{{0, turn}, {seconds / 2, -turn}, {seconds, turn}};
    };
    Animator& animator = *character.aliveAnimator;
    animator.Add("Idle", 2).Loop().Rotate3D(bone(kHead), swing(2, {0, 16, 4}));
    animator.Add("Ready", 0.8f).Loop().Move(bone(kHip), {{0, {0, 0}}, {0.4f, {0, -0.04f}}, {0.8f, {0, 0}}});

    constexpr float kStride = 0.44f;
    // The legs swing against each other, and each arm against the leg on its side. The hip rises
    // at 0.11 and 0.33, halfway through each swing, when the legs pass each other.
    animator.Add("Run", kStride)
        .Loop()
        .Rotate3D(bone(kLeftLeg), swing(kStride, {48, 0, 0}))
        .Rotate3D(bone(kRightLeg), swing(kStride, {-48, 0, 0}))
        .Rotate3D(bone(kLeftArm), swing(kStride, {-55, 0, 0}))
        .Rotate3D(bone(kRightArm), swing(kStride, {55, 0, 0}))
        .Rotate3D(bone(kHead), swing(kStride, {0, 0, 5}))
        .Move(bone(kHip), {{0, {0, 0}}, {0.11f, {0, 0.1f}}, {0.22f, {0, 0}}, {0.33f, {0, 0.1f}}, {kStride, {0, 0}}});
    animator.Add("Attack", 0.3f)
        .SpeedFrom(Character::AtkSpeedAnimatorHashed)
        .Rotate3D(bone(kRightArm), {{0, {-150, 0, 0}}, {0.12f, {-60, 0, 0}}, {0.3f, {}}})
        .Rotate3D(bone(kHip), {{0, {-12, 0, 0}}, {0.12f, {10, 0, 0}}, {0.3f, {}}});
    animator.Add("Revive", 0.6f)
        .Move(bone(kHip), {{0, {0, 0}}, {0.25f, {0, 0.9f}, Ease::OutQuad}, {0.6f, {0, 0}, Ease::OutBounce}})
        .Rotate3D(bone(kHip), {{0, {}}, {0.5f, {0, 360, 0}}});
    // These two clips do not loop, so when one ends the clip kept for the present view has to be
    // started again.
    animator.completed.Add(character, [&character](const std::string& clip) {
        if (clip == "Attack" || clip == "Revive")
            character.aliveAnimator->Play(character.IsPlayer() ? character.firstPersonAnimatorController
                                                               : character.thirdPersonAnimatorController);
    });
    character.firstPersonAnimatorController = "Ready";
}

void AddEffects(Character& character, Color coneColour) {
    Node& cone = character.GetNode().AddChild("Cone");
    cone.SetLocalPosition({0, kSightHeight, 0});
    character.fovMeshFilter = cone.Add<MeshRenderer>(Mesh(), Material{.colour = coneColour, .unlit = true});
    // Cancels the node's height for drawing: 0.5 + 0.03 - 0.5 leaves the cone 0.03 above the feet,
    // while the node stays at the height of the rays.
    character.fovMeshFilter->worldOffset = {0, 0.03f - kSightHeight, 0};
    character.fovMeshFilter->sortingOrder = -1;

    MeshRenderer& barrier = AddMesh(*character.scaleObject, Ball(1.25f, {0, 1.05f, 0}, 0x9fe8ff, 16));
    barrier.material = {.colour = Color::White().WithAlpha(0.3f), .gloss = 0.8f};
    barrier.SetActive(false);
    character.protectionBarrier = barrier.GetNode();

    Node& smoke = character.GetNode().AddChild("Smoke", false);
    smoke.SetLocalPosition({0, 0.3f, -0.5f});
    smoke
        .Add<ParticleSystem>(ParticleSettings{.sprites = {"board/fx_puff"},
                                              .rate = 14,
                                              .loop = true,
                                              .life = {0.35f},
                                              .speed = {0.6f, 1.4f},
                                              .size = {0.3f, 0.5f},
                                              .fadeOut = 0.7f})
        .billboard = true;
    character.smokeMovementFX = smoke;
}

}  // namespace

// The order matters: the body, animator and ragdoll references have to be set before AddSkeleton
// and AddClips use them. The skin's materials come later, from ApplySkin.
void BuildFigure(Character& character, Role role, Color coneColour) {
    Node& node = character.GetNode();
    // Put on each figure built here, so the tag alone does not tell the player's own; that takes
    // IsPlayer.
    node.SetTag(CharacterTag::kPlayer);
    node.SetLayer(CharacterLayer::Player);
    character.characterController = node.Add<CapsuleCollider>(0.5f, 2, Vec3(0, 1, 0));
    character.audioSource = node.Add<AudioSource>();
    character.skinChanger = node.Add<SkinChanger>();
    character.skinChanger->character = character;
    node.Add<Health>();
    character.fovBlockLayer = MaskOf(CharacterLayer::Default) | MaskOf(CharacterLayer::Player);
    character.attackSound = "attack";
    character.dieSound = "knock_out";
    character.stepSound = "footsteps";

    // Body, shadow and barrier hang below this node and scale together; the capsule above stays on
    // the figure's node and keeps its size.
    character.scaleObject = node.AddChild("Scale");
    character.aliveCharacter = character.scaleObject->AddChild("Body");
    character.aliveAnimator = character.aliveCharacter->Add<Animator>();
    character.ragdollController = character.aliveCharacter->Add<RagdollController>();
    AddSkeleton(character, role);
    AddShadow(*character.scaleObject, 1.4f);
    AddClips(character);
    AddEffects(character, coneColour);
    character.SetRole(role);
}

void ApplySkin(const Character& character) {
    const SkinChanger& look = *character.skinChanger;
    const auto& materials = character.IsAlive ? Materials().dictMaterialsBody : Materials().dictMaterialsDead;
    // Matched by index: a skin has six materials, so bodyRenderers may hold no more than six. Each
    // call overwrites whatever else was set on these materials.
    for (size_t i = 0; i < look.bodyRenderers.size(); ++i) look.bodyRenderers[i]->material = materials.at(look.skin)[i];
}

void Topple(const Character& character, Vec3 from) {
    RagdollController& ragdoll = *character.ragdollController;
    // The height is dropped, so the push is level wherever the blow came from, and the lift is
    // added separately below.
    const Vec3 away = Normalized(VectorUlti::Set(character.GetNode().Position() - from, {}, 0));
    ragdoll.SetRagdollActive(true);
    // With away as (1, 0, 0) each bone gets (1.2, 3, 0), and the head ends at (4.7, 3, 0), so the
    // head leads the fall.
    for (const Ref<Rigidbody>& bone : ragdoll.ragdollRigidbodies) bone->velocity = away * 1.2f + Axis::Up * 3.0f;
    ragdoll.head->velocity += away * 3.5f;
}

}  // namespace playground
