// The master scene while it is put together. Each subsystem adds its managers and screens in a file of its own.
#pragma once

#include "core/flow/GameManager.h"
#include "core/save/PlayerDataManager.h"
#include "core/scene/PrefabStorage.h"
#include "engine/ui/UiElement.h"
#include "ui/shell/UiController.h"

// Creation hooks, and later start hooks, run in the order in which things are added.
struct MasterScene {
    explicit MasterScene(Node& root);

    template <class T>
    T& AddManager() {
        return Named(root.AddChild("Manager").Add<T>());
    }
    // It fills its layer, and is inactive until it is shown.
    template <class T, class... Args>
    T& AddScreen(Node& layer, Args&&... args) {
        return Named(Stretch(layer.AddChild("Screen", false)).Add<T>(std::forward<Args>(args)...));
    }
    // The same, but running from the start.
    template <class T, class... Args>
    T& AddActive(Node& layer, Args&&... args) {
        T& added = AddScreen<T>(layer, std::forward<Args>(args)...);
        added.SetActive(true);
        return added;
    }

    Node& root;
    PlayerDataManager& store;
    PrefabStorage& prefabs;
    GameManager& game;
    UiController& ui;

    // The canvas's layers, back to front. A screen that is shown comes to the front of its own.
    Node& hud;
    // The lobby and its tabs
    Node& lobby;
    // The currency bar and the task bar
    Node& bars;
    Node& popups;
    // The curtain, and what must show over every popup
    Node& overlay;

private:
    template <class T>
    static T& Named(T& component) {
        component.GetNode().SetName(component.ClassName());
        return component;
    }
};

void AssembleCore(MasterScene& scene);
void AssembleServices(MasterScene& scene);
void AssembleStore(MasterScene& scene);
void AssembleProgress(MasterScene& scene);
void AssembleBoard(MasterScene& scene);
void AssembleLevelScreens(MasterScene& scene);
void AssembleLobby(MasterScene& scene);
void AssembleRace(MasterScene& scene);
void AssembleSoloEvents(MasterScene& scene);
void AssembleChallenges(MasterScene& scene);
void AssembleRewards(MasterScene& scene);
