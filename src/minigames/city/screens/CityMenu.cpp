/*
 * Lays out the title screen around the current map's picture and name, and loads that map when
 * play is pressed. On the first start it also adds the opening gold to the profile.
 */
#include "minigames/city/screens/CityMenu.h"

#include "core/flow/GameManager.h"
#include "core/sound/SoundManager.h"
#include "engine/ui/Canvas.h"
#include "minigames/city/CityBuilderMapManager.h"
#include "minigames/city/screens/BuildingUIControl.h"
#include "platform/Prefs.h"
#include "ui/kit/Kit.h"

namespace {

// Nothing earns gold in this program, so a new player is given enough for every map.
constexpr int kStartingPurse = 6000;
constexpr char kPurseGivenKey[] = "CityBuilderPurse";

}  // namespace

void CityMenu::Build() {
    // Picture and title are read once, as the screen is built.
    const auto& map = CityBuilderMapManager::Instance().CurrentMap();
    Node& canvas = GetNode().AddChild("Screens");
    canvas.Add<Canvas>(-1);
    const kit::Box screen(*this, canvas, kit::Blue);
    screen.Image(kit::Piece("backdrop", kit::Blue)).Fill();
    screen.Add<CityGoldCounter>("Gold", {230, 76}).TopRight(140, 95);
    auto stage = screen.Group("Stage", {860, 860}).At(0, 60);
    stage.Rays(1500);
    stage.Icon(map.icon, 860).Bob();
    screen.Ribbon("City/Title").At(0, 620);
    screen.Text(map.Title(), {.size = 76}).At(0, -430);
    btnPlay = screen.Button("btnPlay", {.label = "Common/Play"}).At(0, -620).Pulse();
}

void CityMenu::Start() {
    LevelManager::Start();
    if (!Prefs::GetBool(kPurseGivenKey)) {
        // The stored flag makes the gift a single one: later starts find it and skip the block.
        Prefs::SetBool(kPurseGivenKey, true);
        GameManager::Instance()->Profile().AddGold(kStartingPurse, "city_purse");
    }
    btnPlay->OnClick(this, [] {
        // The index is asked for at the press, not at Start, so the button loads whichever map is
        // current by then.
        CityBuilderMapManager& manager = CityBuilderMapManager::Instance();
        manager.LoadMap(manager.CurrentMapIndex());
    });
    SoundManager::Instance()->PlayFxSound(SoundManager::GameSound::Lobby);
}
