// The knocks of pieces against bolts. Each listens to the collider of its node.
#pragma once

#include "engine/scene/Component.h"

struct Contact2D;

class HitSound : public Component {
protected:
    virtual void OnHit(const Contact2D& contact) = 0;

private:
    void Build() override;
};

class ScrewSound : public HitSound {
    void OnHit(const Contact2D& contact) override;
};

class BarSound : public HitSound {
    void OnHit(const Contact2D& contact) override;
};

class WeighSound : public HitSound {
    void OnHit(const Contact2D& contact) override;
};
