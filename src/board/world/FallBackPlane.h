// The win rule: counts each piece that has left the board, and takes the count back on an undo.
#pragma once

#include <memory>
#include <vector>

#include "board/boosters/Booster.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"

class Collider;
class Collider2D;
class ICommand;
class ParticleSystem;
class WorldAPI;

// It lives across levels; each level brings trigger volumes to suit its size.
class FallBackPlane : public Component, public SceneInstance<FallBackPlane> {
public:
    // One below the board, and one above it for the pieces that float.
    static void AddVolumes(Node& level, float zoom);
    // Below a board of 3D pieces.
    static void AddVolume3D(Node& level);

private:
    void Build() override;
    void OnCreate() override { ClaimInstance(); }
    void Start() override;

    void CountFall(Collider2D& part);
    void CountFall3D(Collider& part);
    void Splash(Vec2 where, float zoom);
    void CheckEndgameWin();
    void CommandHandler(std::shared_ptr<ICommand> cmd);
    void UndoChainHandler(Booster booster);
    void Clear();
    bool HasFallen(const Ref<Node>& piece) const;

    std::vector<Ref<Node>> falledChains;
    std::vector<std::vector<Ref<Node>>> falledChainStack;
    Ref<ParticleSystem> m_particle;
};
