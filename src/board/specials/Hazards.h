// The bomb that no piece may touch, and the force that makes a piece fall upwards.
#pragma once

#include "engine/scene/Component.h"

class Rigidbody2D;

class Bomb : public Component {
public:
    Event<Vec3> OnHitBomb;

private:
    void Build() override;
    void Explode();
};

class AntiGravity : public Component {
    void Start() override;
    void FixedUpdate() override;

    Ref<Rigidbody2D> rb;
};
