// The city builder's maps: which are unlocked, and the way into and out of one. It lives from its first use on.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

class CityBuilderMapManager : public Component {
public:
    struct CityBuilderMap {
        Sprite icon;
        std::string name;
        // Empty: made from the name.
        std::string _saveName;
        std::string scene;

        // The map's preference. Absent, the map is locked; empty, it is unlocked and never played.
        std::string saveName() const;
        // The name in the player's language.
        std::string Title() const;
    };

    // A map's scene is this, followed by the name of its table in tables/city.
    static constexpr char kScenePrefix[] = "City/";

    static CityBuilderMapManager& Instance();

    std::vector<CityBuilderMap> maps;

    int CurrentMapIndex() const { return currentMapIndex; }
    const CityBuilderMap& CurrentMap() const { return maps.at(currentMapIndex); }
    bool IsUnlocked(int index) const;

    void LoadMap(int index);
    void ReturnToMenu();
    void UnlockNextMap();

private:
    void Build() override;

    int currentMapIndex = 0;
    // The main camera's pose in the menu, kept while the player is in any map.
    bool hasCamPose_ = false;
    Vec3 lastCamRotation;
    Vec3 lastCamPosition;
};
