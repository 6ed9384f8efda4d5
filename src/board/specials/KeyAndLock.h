// A key that a piece collects by touching it, and the lock that it then flies to and opens.
#pragma once

#include "engine/scene/Component.h"

class Collider2D;
class Rigidbody2D;

namespace Nimbrel::Screw::Mechanics {

// `pair` picks the colour that a key shares with its locks.
class Key : public Component {
public:
    explicit Key(int pair) : pair_(pair) {}

    Event<Vec3> OnCollectKey;

private:
    void Build() override;
    void Collect();

    int pair_;
};

class Lock : public Component {
public:
    explicit Lock(int pair) : pair_(pair) {}

    void Open(Vec3 keyPos);

private:
    void Build() override;

    int pair_;
    Prefab keyPfb;
    Ref<Rigidbody2D> m_rigidbody;
    Ref<Collider2D> collider_;
};

}  // namespace Nimbrel::Screw::Mechanics
