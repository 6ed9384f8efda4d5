/*
 * Turns one given value into a start and an end, and writes the value between them to the
 * property.
 */
#include "engine/tween/Motion.h"

void Motion::MakeRelative() {
    relative_ = true;
    if (reversed_) JumpToGiven();
}

void Motion::Reverse() {
    if (reversed_) return;
    reversed_ = true;
    end_ = property_.get();
    JumpToGiven();
}

void Motion::JumpToGiven() {
    start_ = relative_ ? end_ + given_ : given_;
    property_.set(start_);
}

void Motion::Begin() {
    if (!reversed_) {
        start_ = property_.get();
        end_ = relative_ ? start_ + given_ : given_;
    }
    Prepare();
}

// From 0 to 10, progress 0.5 with two laps gives 5 + 20 = 25.
void Motion::Apply(float progress, int laps) const {
    // The end value is set as given, free of rounding.
    const Vec4 value = progress == 1 ? end_ : At(progress);
    property_.set(value + (end_ - start_) * static_cast<float>(laps));
}
