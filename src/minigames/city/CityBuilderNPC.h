// One of a map's people: wanders between its waypoints, and stands about. Its node has an agent and an animator.
#pragma once

#include <array>

#include "engine/scene/Component.h"

class Animator;
class NavMeshAgent;

class CityBuilderNPC : public Component {
public:
    // What it tells its animator
    static constexpr char kSpeed[] = "Speed";
    static constexpr char kIdlePose[] = "IdlePose";
    static constexpr char kChangePose[] = "ChangePose";

    // The least and the most seconds
    Vec2 actionInterval{2, 5};
    Vec2 poseChangeInterval{2, 4};
    int idlePoseCount = 2;
    Vec3 currentDestination;

private:
    enum class Action { Wander, Idle };
    static constexpr std::array actions{Action::Wander, Action::Idle};

    void Start() override;
    void Update() override;
    void ChooseAction();
    Routine Wander();
    Routine Idle();

    Ref<NavMeshAgent> agent;
    Ref<Animator> animator;
    double poseChangeTime = 0;
};
