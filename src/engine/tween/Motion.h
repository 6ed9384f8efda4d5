// What a tween changes, and the way the value takes. Every kind of value travels as four floats.
#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Tween.h"

class Motion {
public:
    struct Property {
        std::function<Vec4()> get;
        std::function<void(Vec4)> set;
    };

    Motion(Property property, Vec4 given) : property_(std::move(property)), given_(given) {}
    virtual ~Motion() = default;

    void MakeRelative();
    void Reverse();
    // Reads the start value.
    void Begin();
    // `laps` whole changes are added, for incremental loops.
    void Apply(float progress, int laps) const;
    virtual float Distance() const { return glm::length(end_ - start_); }

protected:
    // Once start and end are known.
    virtual void Prepare() {}
    virtual Vec4 At(float progress) const { return start_ + (end_ - start_) * progress; }

    Vec4 start_;
    Vec4 end_;
    bool relative_ = false;

private:
    void JumpToGiven();

    Property property_;
    Vec4 given_;
    bool reversed_ = false;
};

namespace Tweens {
Tween Run(Owner owner, std::unique_ptr<Motion> motion, float seconds);
}
