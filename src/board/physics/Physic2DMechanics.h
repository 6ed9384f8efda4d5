// Keeps the board's rule true around every move: a ring is held exactly while a bolt passes through it.
#pragma once

#include <map>
#include <vector>

#include "board/physics/IPhysicMechanic.h"
#include "engine/scene/Component.h"

class Collider2D;

class Physic2DMechanics : public Component, public IPhysicMechanic {
public:
    bool IsLevelStuck() const override;
    void CompleteCommandHandler(std::shared_ptr<ICommand> cmd) override;
    void UndoCommandHandler(std::shared_ptr<ICommand> cmd) override;
    void CheckReleaseRing(Vec3 position) override;
    void CheckFixedRing(Vec3 position) override;
    bool Raycast(const Ray& ray, Ref<Node>& hitObject, float distance, LayerMask mask) const override;
    bool SphereCheck(Vec3 position, Ref<Node>& hitObject, float radius, LayerMask mask) const override;
    bool CheckHole(Vec3 position) const override;

    // Occupied, covered, locked, or behind a piece.
    static bool CheckHolesStuck(Vec3 position);
    // The same for a hole, which is also stuck while it is a secret.
    static bool IsHoleStuck(const Node& hole);
    // A move's stand-in for its flying bolt.
    static Prefab VirtualScrewPrefab();

private:
    using VirtualScrews = std::map<const ICommand*, Ref<Node>>;

    void Start() override;
    void Update() override;

    void InvokeCommandHandler(std::shared_ptr<ICommand> cmd);
    void ReturnAllVirtualScrews();

    VirtualScrews DicEndVirtualScrew;
    VirtualScrews DicBeginVirtualScrew;
    std::vector<Ref<Node>> holes;
    std::vector<bool> checkHoleStuckValues;
};
