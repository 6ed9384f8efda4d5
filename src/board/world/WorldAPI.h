// The board of one level: what is on it, and the changes to it other than a move.
#pragma once

#include <memory>
#include <vector>

#include "board/physics/PhysicHelper.h"
#include "engine/scene/Component.h"

class CircleCollider2D;
class ICommand;
struct LevelData;
namespace Nimbrel::Screw::Mechanics {
class Lock;
}

class WorldAPI : public Component {
public:
    using Nodes = std::vector<Ref<Node>>;

    // Filled by the level's builder
    std::shared_ptr<const LevelData> level;
    Nodes AllPins;
    // Every piece that must fall for a win.
    Nodes AllChains;
    Nodes allPhysicChains;
    // In the order of the level's data, the hidden ones included.
    Nodes holes;
    Nodes hidingHoles;
    Nodes AllIces;
    Nodes AllCountDownScrew;
    Nodes AllSwitchLock;
    std::vector<Ref<Nimbrel::Screw::Mechanics::Lock>> AllLocks;
    Ref<Node> oldTutorial;
    Ref<Node> newTutorial;

    // Those of AllChains that have not fallen yet.
    Nodes AllAvailableChains;

    int ChainCount() const { return static_cast<int>(AllChains.size()); }
    // A bomb has gone off: there is no board left to play on.
    bool IsBlownUp() const { return isBlownUp_; }
    static float GetDepthOfLayer(LinkLayer layer);

    void RemoveBolt(Node& bolt);
    void RemoveBarChain(Node& barchain, bool spawnClone);
    // The thunder hammer takes that many random bars, or all there are.
    void RemoveRandomBar(int count);
    void RemoveBarThunder(Node& barchain);

    // Moves every hole whose name contains "SecretHole" into hidingHoles, and hides it.
    void BakeHidingHole();
    void ActivateHidingHole();
    void MoveAllBoltsToTransform(Node& destination, float duration);
    void HideAllScrews();
    // For a 3D board: gives each hole a capsule, which is enabled while a bolt sits in it.
    void SetupHoles();

private:
    void Start() override;

    void SetupHoles2D();
    void SetupChains2D();
    static void IgnoreCollisionChain(const Node& chainA, const Node& chainB);
    void OnUndoCommand();
    Routine DelaySetupHoles2D();
    void EnlargeHoleCollider();
    void ReduceHoleCollider();
    void ChangeTutorial();
    void DisableAll();

    void AutoBreakOffAtStartLevel();
    void Forget(Node& barchain);
    void SpawnCloneParticle(const Node& link);
    Routine TweenAllBoltsTo(Ref<Node> destination, float duration);

    std::vector<Ref<CircleCollider2D>> holeColliders;
    bool isBlownUp_ = false;
};
