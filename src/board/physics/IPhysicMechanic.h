// What the rest of the game asks of a level's physics.
#pragma once

#include <memory>

#include "engine/scene/Node.h"

class ICommand;

class IPhysicMechanic {
public:
    // No hole can take a bolt.
    virtual bool IsLevelStuck() const = 0;
    virtual void CompleteCommandHandler(std::shared_ptr<ICommand> cmd) = 0;
    virtual void UndoCommandHandler(std::shared_ptr<ICommand> cmd) = 0;
    // Frees, or pins, the rings at a hole.
    virtual void CheckReleaseRing(Vec3 position) = 0;
    virtual void CheckFixedRing(Vec3 position) = 0;
    virtual bool Raycast(const Ray& ray, Ref<Node>& hitObject, float distance, LayerMask mask) const = 0;
    virtual bool SphereCheck(Vec3 position, Ref<Node>& hitObject, float radius, LayerMask mask) const = 0;
    // Whether the held bolt may go into the hole there.
    virtual bool CheckHole(Vec3 position) const = 0;

protected:
    ~IPhysicMechanic() = default;
};
