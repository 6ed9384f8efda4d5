/*
 * Drives one walker with two loops that run side by side. Start chooses an action, and each
 * action's routine waits a random time and then chooses again, so one routine is always followed
 * by the next. Update feeds the animator with the pace and, now and then, a new idle pose.
 */
#include "minigames/city/CityBuilderNPC.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "minigames/city/CityBuilderManager.h"
#include "platform/Random.h"

namespace {

// Nearer than this to its destination, a walker picks another.
constexpr float kArrivalDistance = 5;

float SecondsWithin(Vec2 interval) {
    return Random::Range(interval.x, interval.y);
}

}  // namespace

void CityBuilderNPC::Start() {
    agent = GetNode().Get<NavMeshAgent>();
    animator = GetNode().Get<Animator>();
    ChooseAction();
}

void CityBuilderNPC::ChooseAction() {
    StartRoutine(Random::Pick(actions) == Action::Wander ? Wander() : Idle());
}

Routine CityBuilderNPC::Wander() {
    agent->isStopped = false;
    // A destination still far off is kept, so standing about in between does not cut a trip short.
    if (glm::distance(GetNode().Position(), currentDestination) <= kArrivalDistance)
        currentDestination = Random::Pick(CityBuilderManager::Instance()->waypoints);
    agent->SetDestination(currentDestination);
    co_await Seconds(SecondsWithin(actionInterval));
    ChooseAction();
}

Routine CityBuilderNPC::Idle() {
    agent->isStopped = true;
    co_await Seconds(SecondsWithin(actionInterval));
    ChooseAction();
}

void CityBuilderNPC::Update() {
    const float pace = glm::length(agent->Velocity());
    // The share of the agent's full speed: a pace of 0.7 at a speed of 1.4 gives 0.5.
    animator->SetFloat(kSpeed, pace / agent->speed);
    // Walking pushes the deadline back by each frame's time, so the countdown to the next pose
    // runs only while standing.
    if (pace > 0) poseChangeTime += Time::Delta();
    if (poseChangeTime >= Time::Now()) return;
    poseChangeTime = Time::Now() + SecondsWithin(poseChangeInterval);
    animator->SetFloat(kIdlePose, static_cast<float>(Random::Range(0, idlePoseCount)));
    animator->SetTrigger(kChangePose);
}
