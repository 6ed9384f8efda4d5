/*
 * Keeps the list of city maps and takes the player between the menu and a map's scene. The
 * preferences record what is unlocked: a map after the first is unlocked as soon as its key
 * exists. LoadMap and ReturnToMenu work as a pair that stores and restores the menu camera's pose.
 * UnlockNextMap writes the next map's key and then tells the screens of the running map, so it
 * needs a live CityBuilderManager.
 */
#include "minigames/city/CityBuilderMapManager.h"

#include "core/flow/GameManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "minigames/city/CityBuilderManager.h"
#include "minigames/city/screens/BuildingUIControl.h"
#include "minigames/city/screens/MapSelectUI.h"
#include "platform/Prefs.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/shell/UiController.h"

namespace {

struct MapManagerSlot {
    Ref<CityBuilderMapManager> _instance;
};

// A map named "Old Harbour" gets the key "OldHarbourSave", unless the table sets one, and the text
// key "City/OldHarbour".
std::string WithoutBlanks(std::string text) {
    std::erase(text, ' ');
    return text;
}

}  // namespace

std::string CityBuilderMapManager::CityBuilderMap::saveName() const {
    return _saveName.empty() ? WithoutBlanks(name) + "Save" : _saveName;
}

std::string CityBuilderMapManager::CityBuilderMap::Title() const {
    return LocalizationHelper::LocalizedString("City/" + WithoutBlanks(name));
}

CityBuilderMapManager& CityBuilderMapManager::Instance() {
    Ref<CityBuilderMapManager>& instance = PerRun<MapManagerSlot>()._instance;
    if (!instance) instance = Scenes::Persistent().AddChild("System/PfCBMapManager").Add<CityBuilderMapManager>();
    return *instance;
}

// The current map becomes the last in the unbroken run of existing keys from the first map on.
// With keys for maps 0, 1 and 3 it is map 1; with no key for map 0 it stays 0.
void CityBuilderMapManager::Build() {
    for (const Json& map : Json::LoadAsset("tables/city/maps.json").Items())
        maps.push_back({.icon = Sprite(map["icon"].AsString()),
                        .name = map["name"].AsString(),
                        ._saveName = map.Get<std::string>("saveName", ""),
                        .scene = kScenePrefix + map["table"].AsString()});
    // Here and not at activation: the menu that first asks for the manager reads the current map while its own
    // scene is still being assembled, before any creation hook runs.
    for (int i = 0; i < std::ssize(maps) && Prefs::HasKey(maps[i].saveName()); ++i) currentMapIndex = i;
}

bool CityBuilderMapManager::IsUnlocked(int index) const {
    return index == 0 || Prefs::HasKey(maps.at(index).saveName());
}

void CityBuilderMapManager::LoadMap(int index) {
    // Only the first load after the menu stores the pose. Going from one map straight to another
    // must not overwrite it with a map's own camera.
    if (!std::exchange(hasCamPose_, true)) {
        const Node& camera = Camera::Main()->GetNode();
        lastCamRotation = camera.EulerAngles();
        lastCamPosition = camera.Position();
    }
    currentMapIndex = index;
    GameManager::Instance()->LoadScene(CurrentMap().scene);
}

void CityBuilderMapManager::ReturnToMenu() {
    // Clearing the flag lets the next LoadMap store a fresh pose. Without a stored pose the camera
    // stays as it is.
    if (std::exchange(hasCamPose_, false)) {
        Node& camera = Camera::Main()->GetNode();
        camera.SetEulerAngles(lastCamRotation);
        camera.SetPosition(lastCamPosition);
    }
    GameManager& game = *GameManager::Instance();
    game.uiController->OpenLoading(true, false);
    game.LoadLevel();
}

void CityBuilderMapManager::UnlockNextMap() {
    const int next = currentMapIndex + 1;
    // An existing key also ends it here, so a map is announced only once and its save is not
    // overwritten.
    if (next >= std::ssize(maps) || IsUnlocked(next)) return;
    // Written before the screens are told, so that IsUnlocked already agrees with what they show.
    Prefs::SetString(maps[next].saveName(), "");
    const BuildingUIControl& ui = *CityBuilderManager::Instance()->UIControl;
    ui.mapSelection->UnlockMap(next);
    ui.mapUnlockAnnouncement->Open(next);
}
