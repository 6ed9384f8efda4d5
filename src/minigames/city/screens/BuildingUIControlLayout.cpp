/*
 * Builds the widgets of a map's screens from kit pieces and keeps references to those that the
 * behaviour code needs later. BuildingUIControl::Build makes the other screens as parts of its own
 * layer, then links the tutorial and the carousel to buttons that belong to that layer. The
 * tutorial and the unlock popup start hidden.
 */
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "minigames/city/screens/BuildingUIControl.h"
#include "minigames/city/screens/CityBuilderTutorial.h"
#include "minigames/city/screens/MapSelectUI.h"
#include "ui/kit/Kit.h"

void MapInfoUI::Build() {
    auto card = kit::Box(*this).Card(GetNode().Size());
    nameDisplay = card.Text("", {.size = 50, .width = 420}).Top(58);
    auto progress = card.Row(14).Bottom(66);
    progress.Icon("city/house", 66);
    buildingProgressDisplay = progress.Text("", {.size = 52});
}

void MapUnlockAnnouncement::Build() {
    auto popup = kit::Popup(*this, {.title = "City/NewMap", .height = 1120, .close = "closeBtn"});
    closeBtn = popup.close;
    auto column = popup.Column(24);
    auto stage = column.Group("Stage", {540, 540});
    stage.Rays(780, kit::kGoldInk.WithAlpha(0.5f));
    icon = stage.Icon({}, 520);
    mapName = column.Text("", {.size = 68});
    enterBtn = column.Button("enterBtn", {.label = "City/Enter"});

    anim = GetNode().Add<Animator>();
    // Open plays this clip by the same name. The confetti bursts at 0.25 s, while the icon is
    // still growing (until 0.6 s) and turning upright (until 0.7 s).
    anim->Add("Reveal", 0.7f)
        .Scale(icon->GetNode(), {{0, 0.2f}, {0.6f, 1, Ease::OutBack}})
        .Rotate(icon->GetNode(), {{0, -25}, {0.7f, 0, Ease::OutBack}})
        .At(0.25f, {&*popup.screen.Confetti(), &ParticleSystem::Play});
}

void CityGoldCounter::Build() {
    amount_ = kit::Box(*this).Counter("icons/coin", "", GetNode().Size());
}

void BuildingUIControl::Build() {
    const kit::Box hud = kit::Layer(*this);
    mapInfo = hud.Add<MapInfoUI>("MapInfo", {470, 190}).Top(125);
    hud.Add<CityGoldCounter>("Gold", {230, 76}).TopRight(140, 95);
    backButton = hud.IconButton("backButton", "icons/home").TopLeft(105, 105);
    auto maps = hud.FeatureButton("openBtn", {.icon = "city/map", .label = "City/Maps"}).BottomRight(115, 305);

    tutorial = hud.Add<CityBuilderTutorial>("Tutorial").Hidden();
    // The nodes that ShowInteraction switches on and off together.
    tutorial->hideElement = {backButton->GetNode(), maps};
    mapSelection = hud.Add<MapSelectUI>("MapSelection");
    // Must be set before MapSelectUI::Start, which binds Open to this button.
    mapSelection->openBtn = maps;
    mapSelection->openBtn->Identify(*mapSelection, "openBtn");
    mapUnlockAnnouncement = hud.Add<MapUnlockAnnouncement>("MapUnlockAnnouncement").Hidden();
}
