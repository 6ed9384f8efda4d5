/*
 * Builds a screw from nested nodes and shows how far it is drawn out. The public nodes are there
 * to be animated from outside; LateUpdate reads the model's y each frame, turns it into a lift
 * from 0 to 1 and has ShowLift place and shade the parts by it. SetSkin and SetTint change
 * materials, and a skin also sets the head's angle. The meshes are shared by the screws, so they
 * must not be altered for one of them.
 */
#include "board/look/ScrewLook.h"

#include "board/look/DrawOrder.h"
#include "board/look/Effects.h"
#include "board/look/RenderController.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/Json.h"

namespace look {
namespace {

// The head's picture reaches a tenth beyond the head, and its alpha gives the head its shape.
constexpr float kHeadRadius = 0.212f;
constexpr float kPictureRadius = kHeadRadius * 1.1f;
constexpr float kDomeHeight = 0.085f;
constexpr float kFullLift = 0.5f;
constexpr float kSeated = 0.02f;
// A lifted screw rises further than its animation takes it, and grows as if it came nearer.
constexpr float kExtraLift = 0.34f;
constexpr float kLiftedScale = 1.18f;
constexpr float kShaftLength = 0.8f;
constexpr Color kSteel = Color::Hex(0xdbe4f0);
constexpr Color kRimShade = Color::Hex(0xb4b4c0);

struct ItemScrewData {
    std::string head;
    bool metal = false;

    void Fields(JsonFields& f) {
        f.Required("head", head);
        f("metal", metal);
    }
};

// The meshes are modelled as they are seen on the board: the head towards -z.
Mesh FacingViewer(Mesh standing) {
    return standing.Rotate({-90, 0, 0});
}

Mesh WithPicture(Mesh mesh) {
    return mesh.ProjectUv({Vec2(-kPictureRadius), Vec2(kPictureRadius)});
}

Mesh HeadMesh() {
    // The dome is flat in the middle and steep at the rim: 0.106 high at the centre, 0.084 at a
    // share of 0.55 and 0 at the edge.
    std::vector<Vec2> profile;
    for (float share : {0.0f, 0.3f, 0.55f, 0.75f, 0.88f, 1.0f})
        profile.emplace_back(kPictureRadius * share, kDomeHeight * (1 - std::pow(share, 2.6f)) * 1.25f);
    return WithPicture(FacingViewer(MeshShapes::Lathe(profile, 12)));
}

// Copies of the head's silhouette, one behind the other, which show as its side when the screw leans.
Mesh RimMesh() {
    Mesh rim;
    // Furthest first, as a transparent mesh is blended in the order of its triangles.
    for (float depth : {0.05f, 0.033f, 0.016f})
        rim.Append(MeshShapes::Quad(Vec2(2 * kPictureRadius)).Move({0, 0, depth}));
    return rim;
}

Mesh ShaftMesh() {
    constexpr float kRadius = 0.092f, kTipLength = 0.13f;
    const Vec2 profile[] = {{kRadius, -0.07f}, {kRadius, kTipLength - kShaftLength}, {0.02f, -kShaftLength}};
    Mesh shaft = MeshShapes::Lathe(profile, 12);
    // Runs from 0 at the tip to about 0.91 at the top. It has to be taken before the turn, while y
    // is still the shaft's length.
    for (MeshVertex& vertex : shaft.vertices) vertex.uv.y = 1 + vertex.position.y / kShaftLength;
    return FacingViewer(shaft);
}

struct ScrewData {
    std::vector<ItemScrewData> Datas = Json::LoadAsset("tables/screw_skins.json").As<std::vector<ItemScrewData>>();
    std::shared_ptr<const Mesh> head = std::make_shared<Mesh>(HeadMesh());
    std::shared_ptr<const Mesh> rim = std::make_shared<Mesh>(RimMesh());
    std::shared_ptr<const Mesh> shaft = std::make_shared<Mesh>(ShaftMesh());
};

SpriteRenderer& AddDecal(Node& parent, const char* name, Sprite sprite, float size, int order) {
    return parent.AddChild(name).Add<SpriteRenderer>(sprite, Vec2(size), order);
}

}  // namespace

void ScrewLook::Build() {
    Node& node = GetNode();
    shadow_ = AddDecal(node, "Shadow", "board/soft_shadow", 0.56f, order::kScrewShadow);
    glow_ = AddDecal(node, "Glow", "kit/glow", 1.1f, order::kScrewShadow);
    glow_->GetNode().SetLocalPosition({0, 0.5f, 0.05f});
    outline_ = AddDecal(node, "Outline", "board/ring", 0.6f, order::kScrewShadow);

    // Local +y points into the board, and a lean about -x takes the head up the screen.
    const Quat intoBoard = Euler({0, 0, 180}) * Euler({90, 0, 0});
    Node& axis = node.AddChild("Axis");
    axis.SetLocalRotation(intoBoard);
    tilt = axis.AddChild("Tilt");
    spin = tilt->AddChild("Spin");
    model = spin->AddChild("Model");
    body_ = model->AddChild("Body");
    // Undoes the axis's turn, so that at rest the meshes stand as modelled, while the nodes
    // between turn in the screw's own axes.
    body_->SetLocalRotation(glm::inverse(intoBoard));

    const ScrewData& data = PerRun<ScrewData>();
    shaft_ =
        body_->Add<MeshRenderer>(data.shaft, Material{.texture = "screws/thread", .gloss = 0.3f, .metallic = 0.7f});
    shaft_->outlineWidth = 0.018f;
    shaft_->outlineColour = Color::Hex(0x414d63);
    rim_ = body_->Add<MeshRenderer>(data.rim, Material{.unlit = true, .transparent = true});
    // One below the lifted head, so the head is drawn over its side; the rim is enabled only while
    // the head has that order.
    rim_->sortingOrder = order::kLiftedHead - 1;
    head_ = body_->AddChild("Head").Add<MeshRenderer>(data.head, Material{.transparent = true});
    SetSkin(kDefaultSkin);
    // Comes after SetSkin, which replaces the whole head material and with it the emission that
    // ShowLift writes.
    ShowLift(0);
    outline_->SetEnabled(false);
}

// A metal head is turned by its slot: slot 3 by 3 * 37 % 90 = 21 degrees.
void ScrewLook::SetSkin(int id) {
    const std::vector<ItemScrewData>& skins = PerRun<ScrewData>().Datas;
    skin_ = id >= 0 && id < std::ssize(skins) ? id : kDefaultSkin;
    // The default is row 39, so a table of fewer than 40 rows makes `at` throw.
    const ItemScrewData& skin = skins.at(skin_);
    head_->material = {.texture = skin.head, .gloss = 0.28f, .metallic = skin.metal ? 0.6f : 0, .transparent = true};
    rim_->material.texture = head_->material.texture;
    rim_->material.colour = kRimShade;
    shaft_->material.colour = kSteel;
    // Slots stand at whatever angle the screw was tightened to; pictures stand upright.

    head_->GetNode().SetLocalEuler({0, 0, skin.metal ? static_cast<float>(Id().slot * 37 % 90) : 0});
}

// Leaves skin_ and the head's angle alone, so Skin() still gives the last skin.
void ScrewLook::SetTint(Color colour) {
    head_->material = {.colour = colour, .texture = "screws/head_plain", .gloss = 0.45f, .transparent = true};
    rim_->material.texture = head_->material.texture;
    rim_->material.colour = colour * kRimShade;
    shaft_->material.colour = Lerp(colour, kSteel, 0.4f);
}

void ScrewLook::ShowLift(float lift) {
    lift_ = lift;
    const bool lifted = lift > kSeated;
    shaft_->SetEnabled(lifted);
    rim_->SetEnabled(lifted);
    glow_->SetEnabled(lifted);
    glow_->colour = Color::Hex(0xfff3a8, 0.85f * lift);
    head_->sortingOrder = lifted ? order::kLiftedHead : order::kScrewHead;
    // The lean turns the head to the light, which would wash it out.
    head_->material.emission = Color::White() * (-0.16f * lift);
    // Local -y points at the viewer. At full lift this adds to the model's own 0.5, for 0.84 in
    // all.
    body_->SetLocalPosition({0, -kExtraLift * lift, 0});
    body_->SetLocalScale(Lerp(1.0f, kLiftedScale, lift));
    // The shadow hangs on the screw's node, not on the axis, so it neither leans nor spins.
    shadow_->GetNode().SetLocalPosition(Lerp(Vec3(0.012f, -0.04f, 0.04f), Vec3(0.14f, 0.1f, 0.04f), lift));
    shadow_->colour.a = Lerp(0.5f, 0.18f, lift);
}

void ScrewLook::LateUpdate() {
    // A model drawn out by 0.25 gives a lift of 0.5; from 0.5 on the lift stays at 1.
    const float lift = Clamp01(-model->LocalPosition().y / kFullLift);
    // Compares with the lift last shown, so it must run before ShowLift overwrites lift_. The dust
    // flies once, as the screw comes down past the seated mark.
    if (lift <= kSeated && lift_ > kSeated) PlayEffect(GetNode(), Effect::ScrewDust, GetNode().Position());
    if (lift != lift_) ShowLift(lift);

    const auto controller = RenderController::Instance();
    outline_->SetEnabled(controller && controller->BoltSelectFeatures.active);
    if (!outline_->Enabled()) return;
    outline_->colour = controller->BoltSelectFeatures.colour;
    outline_->GetNode().SetLocalScale(0.94f + 0.12f * RenderController::Pulse());
}

}  // namespace look
