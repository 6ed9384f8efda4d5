// The controller in every level scene: reports that the level is loaded, starts it, and decides it once.
#pragma once

#include "core/flow/GameState.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"

class IPhysicMechanic;
class WorldAPI;

class LevelManager : public Component, public SceneInstance<LevelManager> {
public:
    // Set by the level's builder.
    Ref<::WorldAPI> worldAPI;
    // A component of the same node, found at the start.
    IPhysicMechanic* physicMechanics = nullptr;

    Ref<::WorldAPI> WorldAPI() const { return worldAPI; }
    IPhysicMechanic* PhysicMechanics() const { return physicMechanics; }
    LevelResult Result() const { return result_; }

    virtual void SetUpLevelEnvironment();
    virtual void StartLevel();
    // The first decision stands.
    virtual void EndGame(LevelResult levelResult);
    // Both make the level undecided again.
    void ResetLevelState();
    void Revive();

protected:
    void OnCreate() override;
    void Start() override;

private:
    static void LogEventStartLevel();

    LevelResult result_ = LevelResult::NotDecided;
};
