/*
 * Gives a plot its visible parts and hands it those it will drive. RisingBuilding cuts its model
 * at the height the work has reached, showing the lower part as built and the rest as a blueprint
 * on a separate node. PriceSign shows a price and a bar, and the finish clip squashes the building
 * and throws confetti. The building's meshes are empty until SetProgress is first called.
 */
#include "minigames/city/look/PlotLooks.h"

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/city/BuildingPlot.h"
#include "minigames/city/CityBuilderCamera.h"
#include "ui/kit/Palette.h"

namespace {

constexpr Color kBlueprintColour = Color::Hex(0xbfeaff, 0.3f);
// In front of the building, where it hides nothing of it.
const Vec3 kSignPosition{0, 0.5f, -2.2f};
const Vec2 kSignSize{3, 1.5f};
const Vec2 kBarSize{2.3f, 0.24f};
constexpr float kBarY = -0.36f;
constexpr int kSignOrder = 10;

// A template, so that callers get back the type they passed in and can store it.
template <class Flat>
Flat& OnTop(Flat& flat, int order, Vec2 position) {
    flat.alwaysOnTop = true;
    // The board gets 10, and the bar and the price 11, which keeps them in front of it.
    flat.sortingOrder = kSignOrder + order;
    flat.GetNode().SetLocalPosition({position, 0});
    return flat;
}

// Starts silent, and the finish clip sets off its single burst.
ParticleSystem& AddConfetti(Node& plot) {
    Node& node = plot.AddChild("Confetti");
    auto& confetti = node.Add<ParticleSystem>(
        ParticleSettings{.sprites = {"board/fx_star", "board/fx_paper"},
                         .colours = {kit::kGoldInk, kit::Light(kit::Pink), kit::Light(kit::Blue), Color::White()},
                         .burst = 44,
                         .life = {0.9f, 1.4f},
                         .direction = {30, 150},
                         .speed = {5, 12},
                         .gravity = {0, -11},
                         .drag = 1.2f,
                         .size = {0.35f, 0.7f},
                         .spin = {-300, 300},
                         .playOnEnable = false});
    confetti.billboard = true;
    return OnTop(confetti, 0, {0, 2});
}

}  // namespace

void RisingBuilding::Build() {
    solid_ = GetNode().Add<MeshRenderer>(Mesh(), BlockModel::SunlitMaterial());
    shadow_ = GetNode().Add<MeshRenderer>(Mesh(), BlockModel::ShadowMaterial());
    shadow_->sortingOrder = -1;
}

void RisingBuilding::SetProgress(float progress) {
    // Half the progress on a model 6 high cuts it at 3. At 0 nothing is built and the blueprint is
    // whole; at 1 the blueprint is empty.
    const float height = progress * model_.Height();
    const BlockModel built = model_.Below(height);
    solid_->mesh = std::make_shared<Mesh>(built.Sunlit());
    shadow_->mesh = std::make_shared<Mesh>(built.Shadow());
    BlockModel plan = model_.Unfinished(height);
    // Without their own colours the blocks keep only their light and shade, and the material gives
    // them the blueprint's tint.
    for (Mesh& block : plan.blocks) block.Paint(Color::White());
    blueprint_->mesh = std::make_shared<Mesh>(plan.Sunlit());
}

void PriceSign::Build() {
    Node& node = GetNode();
    OnTop(node.AddChild("Board").Add<SpriteRenderer>("city/sign", kSignSize), 0, {});
    progressDisplay = OnTop(node.AddChild("Bar").Add<SpriteRenderer>(kit::Piece("bar", kit::Green), kBarSize), 1, {});
    // Sets the sprite's scale so that its own height comes out as the bar's 0.24 units.
    progressDisplay->pixelsPerUnit = progressDisplay->sprite.Size().y / kBarSize.y;
    priceDisplay = OnTop(node.AddChild("Price").Add<TextRenderer>(), 1, {0.38f, 0.2f});
    priceDisplay->SetFontSize(0.62f);
    priceDisplay->paint.colour = kit::kBrownInk;
}

void PriceSign::Show(int price, float progress) {
    priceDisplay->SetText(std::to_string(price));
    // Hidden at 0, because even the shortest bar is as wide as it is high and would look like work
    // done.
    progressDisplay->SetEnabled(progress > 0);
    progressDisplay->size.x = Lerp(kBarSize.y, kBarSize.x, progress);
    // Moves the middle so that the left end stays put at -1.15. At half progress the bar is 1.27
    // wide and its middle lies at -0.515.
    progressDisplay->GetNode().SetLocalPosition({(progressDisplay->size.x - kBarSize.x) / 2, kBarY, 0});
}

void PlotLooks::Dress(BuildingPlot& plot, BlockModel building, const BlockModel& site, Node& blueprints) {
    Node& node = plot.GetNode();
    // Hung under the shared node instead of the plot, so that the blueprints of all plots can be
    // handled together.
    Node& plan = blueprints.AddChild(node.Name());
    // Only the position is copied, since the building's model already contains its turn.
    plan.SetPosition(node.Position());
    auto& blueprint = plan.Add<MeshRenderer>(Mesh(), Material{.colour = kBlueprintColour, .unlit = true});
    Node& body = node.AddChild("Building");
    // The blueprint's renderer has to exist by now, because the building draws its unfinished part
    // into it.
    plot.targetRenderer = body.Add<RisingBuilding>(std::move(building), blueprint);

    plot.plot = node.AddChild("Site");
    plot.plot->Add<MeshRenderer>(site.Sunlit(), BlockModel::SunlitMaterial());
    // A child of the site, so the sign goes wherever the site goes and disappears with it.
    Node& sign = plot.plot->AddChild("Sign");
    sign.SetLocalPosition(kSignPosition);
    sign.Add<CityBuilderFaceCam>();
    plot.sign = sign.Add<PriceSign>();

    plot.finishAnimation = node.Add<Animator>();
    // The building is pressed down, shoots up and settles within 0.6 seconds. The confetti bursts
    // at 0.12, when it is at its flattest.
    plot.finishAnimation->Add(kFinishClip, 0.6f)
        .Squash(body, {{0, {1, 1}}, {0.12f, {1.15f, 0.8f}}, {0.3f, {0.92f, 1.2f}}, {0.6f, {1, 1}, Ease::OutBack}})
        .At(0.12f, {&AddConfetti(node), &ParticleSystem::Play});
}
