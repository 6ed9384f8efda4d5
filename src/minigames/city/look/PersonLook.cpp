/*
 * Puts a person together from simple shapes and animates it by code. DressPerson merges trunk,
 * head and hair into one mesh, hangs four limbs from their joints and sets up two clips. The
 * looping one calls Pose, which reads the values that CityBuilderNPC writes to the animator; the
 * other is a short hop that leads back to the loop.
 */
#include "minigames/city/look/PersonLook.h"

#include "engine/animation/Animator.h"
#include "engine/render/MeshShapes.h"
#include "minigames/city/CityBuilderNPC.h"
#include "minigames/city/look/BlockModel.h"

namespace {

constexpr std::array kShirts{0xf0524du, 0x3fa0f0u, 0xffc93cu, 0xa66be8u, 0xff8fb8u};
constexpr std::array kSkins{0xffd2a8u, 0xd9a070u, 0x9c6640u};
constexpr std::array kHairs{0x5b3520u, 0xf2c14eu, 0x2e2a35u, 0xc8552bu};
constexpr uint32_t kTrousers = 0x41558c;
constexpr char kLiveClip[] = "Live";
constexpr float kStrideSeconds = 0.6f;
constexpr float kStrideDegrees = 42;
constexpr int kWavingPose = 1;

// Holds references only, so copying it into the clip's function copies no nodes.
struct Limbs {
    Node &leftLeg, &rightLeg, &leftArm, &rightArm;
};

Mesh Painted(Mesh mesh, Vec3 offset, uint32_t rgb) {
    return mesh.Move(offset).Paint(Color::Hex(rgb));
}

Node& AddLimb(Node& body, Vec3 joint, uint32_t rgb) {
    Node& limb = body.AddChild("Limb");
    limb.SetLocalPosition(joint);
    // The box hangs from 0.02 above the joint to 0.38 below it, so turning the node swings it from
    // its upper end. The legs' joints are at 0.38, which puts the feet on the ground.
    limb.Add<MeshRenderer>(Painted(MeshShapes::Box({0.15f, 0.4f, 0.16f}), {0, -0.18f, 0}, rgb));
    return limb;
}

// The limbs swing with the speed. Standing, a person rests or waves.
void Pose(const Limbs& limbs, const Animator& animator, float phase) {
    const float speed = animator.GetFloat(CityBuilderNPC::kSpeed);
    const float swing = std::sin(phase * 2 * kPi);
    // Half speed swings up to 21 degrees. Each arm goes against the leg on its side.
    const Vec3 stride(swing * speed * kStrideDegrees, 0, 0);
    // Comparing floats exactly works here, because the pose was set from a small whole number.
    const bool waves = speed == 0 && animator.GetFloat(CityBuilderNPC::kIdlePose) == kWavingPose;
    limbs.leftLeg.SetLocalEuler(stride);
    limbs.rightLeg.SetLocalEuler(-stride);
    limbs.leftArm.SetLocalEuler(-stride);
    // The raised arm sways between 115 and 155 degrees.
    limbs.rightArm.SetLocalEuler(waves ? Vec3(0, 0, 135 + 20 * swing) : stride);
}

}  // namespace

void DressPerson(Node& node, int number) {
    // Lists of 5, 3 and 4 colours share no factor, so a combination returns only after 60 people.
    // Number 7 gets shirt 2, skin 1 and hair 3.
    const uint32_t shirt = kShirts[number % kShirts.size()];
    Mesh trunk = Painted(MeshShapes::Capsule(0.22f, 0.62f, 8), {0, 0.6f, 0}, shirt);
    trunk.Append(Painted(MeshShapes::Sphere(0.25f, 8), {0, 1.08f, 0.02f}, kSkins[number % kSkins.size()]));
    trunk.Append(Painted(MeshShapes::Sphere(0.255f, 8), {0, 1.15f, -0.07f}, kHairs[number % kHairs.size()]));
    Node& body = node.AddChild("Body");
    body.Add<MeshRenderer>(std::move(trunk));
    const Limbs limbs{AddLimb(body, {-0.1f, 0.38f, 0}, kTrousers), AddLimb(body, {0.1f, 0.38f, 0}, kTrousers),
                      AddLimb(body, {-0.28f, 0.8f, 0}, shirt), AddLimb(body, {0.28f, 0.8f, 0}, shirt)};

    Mesh shadow;
    AddPatch(shadow, Contours::Circle({}, 0.36f, 10), 0.01f, Color::White());
    // On the node and not on the body, so the shadow stays on the ground during the hop.
    node.Add<MeshRenderer>(std::move(shadow), BlockModel::ShadowMaterial());

    Animator& animator = node.Add<Animator>();
    const auto pose = [limbs, &animator](float phase) { Pose(limbs, animator, phase); };
    // The phase runs evenly from 0 to 1, one full wave, so the end of the loop meets its start
    // without a jerk.
    animator.Add(kLiveClip, kStrideSeconds).Loop().Value(body, 0, pose, {{0, 0}, {kStrideSeconds, 1, Ease::Linear}});
    animator.Add(CityBuilderNPC::kChangePose, 0.3f)
        .Then(kLiveClip)
        .Move(body, {{0, {0, 0}}, {0.15f, {0, 0.2f}}, {0.3f, {0, 0}}});
    animator.SetDefault(kLiveClip);
}
