// The art of the special pieces and the boosters' tools. Each dresses a node, and returns the parts that move.
#pragma once

#include <array>

#include "engine/scene/Component.h"

class SpriteRenderer;
class TextRenderer;

namespace look {

// One of the three shards that together bury a screw. Each has its own node, all three at the screw's centre.
enum class IceShard { Left, Right, Bottom };
void DressIceShard(Node& node, IceShard shard);

// A cap over a screw with a number on it. Returns the number, which has a node of its own.
TextRenderer& DressCountdown(Node& node);
// The cap's rattle when it reaches zero, half a second long.
void PlayCountdownUnlock(Node& node);

// A cracked collar around a screw, with the moves left on a badge. Returns the number.
TextRenderer& DressWeakScrew(Node& node);

// A ring around a screw whose shutters close over it.
class SwitchLockLook : public Component {
public:
    // From 0, shut, to 1.
    void SetOpening(float opening);

private:
    void Build() override;

    std::array<Ref<SpriteRenderer>, 2> doors_;
    Ref<SpriteRenderer> lamp_;
};

// `pair` picks the colour that shows which key opens which lock.
void DressKey(Node& node, int pair = 0);
void DressLock(Node& node, int pair = 0);
void DressBomb(Node& node);
// A badge for a piece that floats upwards.
void DressAntiGravity(Node& node);
// An iron weight, `radius` wide from its middle.
void DressWeight(Node& node, float radius);

// The head strikes the node's origin. Returns the pivot at the grip: -40 degrees about x raises the head.
Node& DressHammer(Node& node, bool thunder);
// The tip is at the node's origin and the handle along +y. Returns the part to spin about y.
Node& DressScrewdriver(Node& node);

}  // namespace look
