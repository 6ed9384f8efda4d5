#include "engine/render/ParticleSystem.h"
#include "ui/effects/Decorations.h"
#include "ui/kit/Kit.h"
#include "ui/map/LevelMap2D.h"

namespace Nimbrel::Lobby::LevelMap {
namespace {

constexpr int kNodeCount = 28;
// From the top of the content to the first node: enough to scroll it clear of the top bar.
constexpr float kHeadroom = 480;
// The road ends behind the hedge.
constexpr float kViewBottom = 150;
// The end of a level shows its title over the map: stages that scroll up go behind it, and none shows above it.
constexpr float kViewTopAtTheEnd = 250;

// From side to side along the parent's bottom edge (0) or top edge (1).
kit::Item<Image> AddBand(const kit::Box& map, Sprite sprite, float edge, float height) {
    const auto band = map.Image(sprite);
    band.GetNode().SetAnchors({0, edge}, {1, edge});
    band.GetNode().SetPivot({0.5f, edge});
    band.GetNode().SetSizeDelta({0, height});
    return band;
}

void AddCloud(const kit::Box& map, float x, float down, float scale, float drift) {
    const auto cloud = map.Image("map/cloud").Top(down, x).Scale(scale);
    Tweens::AnchorMoveX(cloud.GetNode(), x + drift, 9).SetEase(Ease::InOutSine).Loops(Tween::kForever, LoopType::Yoyo);
}

ParticleSettings Snowfall() {
    return {.sprites = {"kit/circle"},
            .rate = 9,
            .loop = true,
            .life = {5, 8},
            .area = {1200, 1500},
            .direction = {250, 285},
            .speed = {70, 150},
            .size = {10, 24},
            .fadeIn = 0.15f};
}

}  // namespace

void LevelMap2D::Build() {
    const kit::Box map(*this);
    BuildScenery(map);
    BuildRoad(map);
    AddBand(map, "map/haze", 1, 390);
    AddBand(map, "map/hedge", 0, 260);

    auto& wind = GetNode().Add<LeafWindEffect>();
    wind.duration = 3.2f;
    wind.rotationAmount = 7;
    wind.movementAmount = 5;
    for (const float x : {-410.f, 420.f}) {
        const auto fern = map.Icon("map/fern", 130).Bottom(-6, x);
        fern.GetNode().SetPivot({0.5f, 0});
        wind.leaves.push_back(fern);
    }

    decorations.push_back(AddBand(map, "map/hedge_snow", 0, 260).Hidden());
    decorations.push_back(map.Add<ParticleSystem>("Snow", Vec2(1), Snowfall()).At(0, 200).Hidden());
}

void LevelMap2D::BuildScenery(const kit::Box& map) {
    map.Image("map/sky").Fill();
    AddCloud(map, -290, 420, 0.9f, 60);
    AddCloud(map, 330, 380, 0.62f, -50);
    AddCloud(map, 250, 600, 0.45f, 40);
    AddBand(map, "map/hills", 0, 1200);
    decorations.push_back(AddBand(map, "map/hills_snow", 0, 1200).Hidden());

    const Vec3 pines[] = {{-300, 850, 0.5f},  {-440, 740, 0.62f}, {400, 800, 0.56f}, {290, 620, 0.74f},
                          {-280, 560, 0.72f}, {-440, 390, 1.1f},  {440, 400, 1.f}};
    for (const Vec3& pine : pines) map.Image("map/pine").Bottom(pine.y, pine.x).Scale(pine.z);
    map.Image("map/logs").Bottom(350, 290).Scale(0.66f);
    decorations.push_back(map.Image("map/pine_festive").Bottom(406, -440).Scale(1.1f).Hidden());
    decorations.push_back(map.Image("map/snowman").Bottom(400, -250).Scale(0.62f).Hidden());
}

void LevelMap2D::BuildRoad(const kit::Box& map) {
    view_ = map.Add<ScrollView>("View").Fill({.top = isEndGameLevelMap ? kViewTopAtTheEnd : 0, .bottom = kViewBottom});
    mapContent = view_->Content();
    // Measured from the bottom, so that the current stage keeps its place above the play button on any screen.
    mapContent->SetAnchors({0, 0}, {1, 0});

    const kit::Box content(*this, *mapContent);
    imgBarOff = content.Image("map/road").Top(kHeadroom);
    imgBarOn = content.Image("map/road_lit").Top(kHeadroom);
    imgBarOn->SetFillMethod(FillMethod::Vertical);
    for (const auto& bar : {imgBarOff, imgBarOn}) bar->GetNode().SetPivot({0.5f, 1});

    for (int i = 0; i < kNodeCount; ++i)
        _stageItems.push_back(content.Add<StageItem>("Stage", Vec2(200)).Top(kHeadroom + distance * i).Hidden());
}

void LevelMap2D::KeepTopClear(float height) {
    clearTop_ = height;
    Stretch(view_->GetNode(),
            {.top = std::max(height, isEndGameLevelMap ? kViewTopAtTheEnd : 0), .bottom = kViewBottom});
    if (_currentStageItem && !isPlayingAnimation) SetContentPosition();
}

}  // namespace Nimbrel::Lobby::LevelMap
