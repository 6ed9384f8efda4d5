// The prefabs that several features share. Its node is the parent of every pooled instance.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"

struct MapEnvironment {
    // An art key.
    std::string skybox;
};

class PrefabStorage : public Component, public SceneInstance<PrefabStorage> {
public:
    // Set by the master scene's assembly.
    Prefab fxDisappear;
    Prefab fxCoinSplash;
    Prefab Hammer;
    Prefab HammerThunder;
    Prefab Screwdrivers;
    Prefab VirtualScrew2D;

    // For the character game
    std::vector<Prefab> Hats;
    std::vector<MapEnvironment> MapEnvironments;
    std::vector<Prefab> Pets;

private:
    void OnCreate() override { SetInstance(this); }
};
