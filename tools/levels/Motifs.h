// Symmetric ornaments, for the boards that are not drawn by hand.
#pragma once

#include <cstdint>

#include "platform/Json.h"

namespace levels {

struct MotifOptions {
    // Give or take a sixth.
    int pieces = 12;
    bool shapes = false;
    bool chains = false;
    bool antiGravity = false;
};

// A drawing in the level format: screws and pieces only. Throws when no ornament of that size comes out.
Json DrawOrnament(const MotifOptions& options, uint64_t seed);

}  // namespace levels
