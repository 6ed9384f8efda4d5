/*
 * Keeps a full-screen picture behind the board and swaps it on events. Build loads the sprites and
 * makes the canvas nodes, OnCreate hooks LoadBG to level loads and skin changes, and LateUpdate
 * refits the size, so code that swaps the sprite needn't touch it.
 */
#include "board/look/BGController.h"

#include "core/config/Constants.h"
#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "core/save/PlayerDataManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace {

constexpr int kBackgroundCount = 14;
constexpr int kFirstShown = 11;

Node& AddGarland(Node& canvas) {
    Node& garland = canvas.AddChild("Garland", false);
    garland.SetAnchors({0, 1}, {1, 1});
    garland.SetPivot({0.5f, 1});
    // With both anchors on the top edge, a width delta of 0 spans the canvas, while the height is
    // the sprite's own.
    garland.SetSizeDelta({0, garland.Add<Image>(Sprite("backgrounds/garland")).GetSprite().Size().y});
    return garland;
}

Node& AddSnowfall(Node& canvas) {
    Node& snow = canvas.AddChild("Snowfall", false);
    snow.Add<ParticleSystem>(ParticleSettings{.sprites = {"kit/circle"},
                                              .rate = 14,
                                              .loop = true,
                                              .life = {4, 6},
                                              .area = {1400, 2400},
                                              .direction = {255, 285},
                                              .speed = {50, 130},
                                              .size = {8, 20},
                                              .fadeIn = 0.2f});
    return snow;
}

}  // namespace

void BGController::Build() {
    for (int id = 0; id < kBackgroundCount; ++id) backGround.emplace_back(fmt::format("backgrounds/bg_{}", id));
    Node& canvas = GetNode().AddChild("Backdrop");
    canvas.Add<Canvas>().SetBackground(true);
    rd = canvas.AddChild("Picture").Add<Image>(backGround[kFirstShown]);
    noelDecorations = {AddGarland(canvas), AddSnowfall(canvas)};
}

void BGController::OnCreate() {
    EventBroker::Instance()->OnLoadNewLevel.Add(this, &BGController::LoadBG);
    EventBroker::Instance()->OnPlayerEquipSkin.Add(this, &BGController::LoadBG);
}

// The picture fills a screen of any shape without being stretched.
void BGController::LateUpdate() {
    const Vec2 picture = rd->GetSprite().Size();
    // The larger ratio covers both sides: a 1000 by 2000 picture on a 1200 by 2000 canvas grows to
    // 1200 by 2400 and overhangs in height.
    const Vec2 scale = Canvas::Size() / picture;
    rd->GetNode().SetSizeDelta(picture * std::max(scale.x, scale.y));
}

void BGController::LoadBG() {
    const int count = static_cast<int>(backGround.size());
    int id = PlayerDataManager::Instance()->GetIdEquip(TypeEquipment::BG);
    // An id outside the list falls back to cycling with the play count: with 14 pictures, counts 1
    // and 15 both give 0. Adding the size before the second modulo is for a count of 0, where -1 %
    // 14 is -1; it becomes 13.
    if (id < 0 || id >= count) id = ((GameManager::Instance()->PlayTimes - 1) % count + count) % count;
    SetImage(id);
    for (const Ref<Node>& decoration : noelDecorations) decoration->SetActive(Constants::ACTIVATE_EVENTS_CHRISTMAS());
}

void BGController::SetImage(int i) {
    // Throws on an index outside the list.
    rd->SetSprite(backGround.at(i));
}
