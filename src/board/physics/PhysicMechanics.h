// The physics of a board of 3D pieces. It has no hole test, so such a board takes no moves from the touch input.
#pragma once

#include "board/physics/IPhysicMechanic.h"
#include "engine/scene/Component.h"

class PhysicMechanics : public Component, public IPhysicMechanic {
public:
    bool IsLevelStuck() const override { return false; }
    void CompleteCommandHandler(std::shared_ptr<ICommand> cmd) override;
    void UndoCommandHandler(std::shared_ptr<ICommand> cmd) override;
    void CheckReleaseRing(Vec3 position) override;
    void CheckFixedRing(Vec3 position) override;
    bool Raycast(const Ray& ray, Ref<Node>& hitObject, float distance, LayerMask mask) const override;
    // Ignores the radius: it probes a thin capsule that leads away from the viewer.
    bool SphereCheck(Vec3 position, Ref<Node>& hitObject, float radius, LayerMask mask) const override;
    // Throws std::logic_error.
    bool CheckHole(Vec3 position) const override;

private:
    void Start() override;
};
