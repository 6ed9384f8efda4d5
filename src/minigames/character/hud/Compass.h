// A strip that shows where south lies from the camera, and which way each watched character faces.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"

class Character;
class Image;

// One marker.
class Observe : public Component {
public:
    Ref<::Image> Image() const;

    Ref<Character> character;
};

class Compass : public Component, public SceneInstance<Compass> {
public:
    void RegisterObserve(Observe& observe) { observes.push_back(observe); }
    void RemoveObserve(const Observe& observe) { std::erase(observes, &observe); }
    void ClearAllObserve();

    // The left and the right end.
    std::array<Ref<Node>, 2> boundaries;
    Ref<Node> SouthMark;
    Prefab observePfb;

private:
    void Build() override;
    void OnCreate() override { ClaimInstance(); }
    void Start() override;
    void LateUpdate() override;

    void Place(Node& mark, Vec2 direction) const;

    Ref<Node> target;
    std::vector<Ref<Observe>> observes;
    Vec2 targetForwardXY;
};
