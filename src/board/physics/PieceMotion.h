// How a bar or chain moves: lively while it swings or falls, quick to come to rest, and still once out of sight.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Rigidbody2D;
class Screw;

// On a piece's root.
class PieceMotion : public Component {
public:
    bool IsPinned() const;
    // It has hardly moved for a moment.
    bool IsAtRest() const;

private:
    void Start() override;
    void FixedUpdate() override;

    float Speed() const;

    std::vector<Ref<Rigidbody2D>> bodies_;
    float stillSeconds_ = 0;
};

// Holds its body fast until the one bolt that pins it leaves.
class ReleasePhysic : public Component {
public:
    Ref<Screw> _screw;

private:
    void Start() override;

    Ref<Rigidbody2D> _rigidbody2D;
};
