// Values that change over time: Tweens::Scale(node, 1.2f, 0.3f).SetEase(Ease::OutBack).Unscaled().OnComplete(...).
//
// A tween takes its first step in the next Phase::Tweens, and reads its start value when its delay is over. Unless
// told otherwise it eases out-quad, runs on scaled time, and is killed when it completes. It goes on while its node is
// inactive, and dies, without any callback, with its owner.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Event.h"
#include "engine/tween/Ease.h"

class Node;
class TweenState;

enum class LoopType { Restart, Yoyo, Incremental };
enum class RotateMode { Shortest, Beyond360 };

// A copyable handle. Every call on an empty or killed one does nothing.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

    // Settings, given before the first step
    Tween SetEase(Ease ease, float overshoot = kDefaultOvershoot) const;
    Tween SetEase(Curve curve) const;
    // Waited once, not for each loop.
    Tween Delay(float seconds) const;
    // A sequence cannot be incremental: it restarts.
    Tween Loops(int count, LoopType type = LoopType::Restart) const;
    // Jumps to the given value at once and runs from there to the present one.
    Tween From() const;
    // The given value is an offset from the start value.
    Tween Relative() const;
    // The duration is a speed, in units per second.
    Tween SpeedBased() const;
    Tween Unscaled(bool unscaled = true) const;
    Tween Id(std::string id) const;
    // What Tweens::Kill(target) finds it by, in place of its node or owner.
    Tween Target(Owner target) const;
    // A further owner to die with: for callbacks that use an object which the tweened node may outlive.
    Tween OwnedBy(Owner owner) const;
    // With false it stays after completing, to be restarted or rewound.
    Tween AutoKill(bool autoKill) const;

    // One slot each. An exception ends only that callback.
    Tween OnStart(Callback<> callback) const;
    Tween OnUpdate(Callback<> callback) const;
    // After each loop.
    Tween OnStepComplete(Callback<> callback) const;
    Tween OnComplete(Callback<> callback) const;
    Tween OnKill(Callback<> callback) const;

    // Control
    Tween Pause() const;
    Tween Play() const;
    // Both go back to the start value and before the delay; Rewind then pauses.
    void Restart() const;
    void Rewind() const;
    // Jumps to the end and runs OnComplete; a sequence skips the callbacks inside it. An endless tween ignores this.
    void Complete() const;
    void Kill(bool complete = false) const;

    // Not yet killed.
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    bool IsPlaying() const;
    bool IsComplete() const;
    // Of all loops, without the delay.
    float Duration() const;

    // Of a sequence. It takes the child over: the child keeps its ease, delay, finite loops and callbacks, follows
    // the sequence's clock, and can no longer be controlled or killed by itself.
    Tween Append(const Tween& child) const;
    // Starts together with what was last appended.
    Tween Join(const Tween& child) const;
    Tween Insert(float atSeconds, const Tween& child) const;
    Tween AppendInterval(float seconds) const;
    Tween PrependInterval(float seconds) const;
    Tween AppendCallback(Callback<> callback) const;
    Tween InsertCallback(float atSeconds, Callback<> callback) const;

private:
    std::weak_ptr<TweenState> state_;
};

namespace Tweens {

// Linear unless given an ease. The owner is its target.
Tween Sequence(Owner owner);
// On unscaled time; .Unscaled(false) makes it wait out a pause. It has no target, so Kill(owner) spares it.
Tween DelayedCall(Owner owner, float seconds, Callback<> callback);

// Each returns how many it killed. A node and its components are different targets.
int Kill(Owner target, bool complete = false);
int KillId(std::string_view id, bool complete = false);
int KillAll();
bool IsTweening(Owner target);

// Values. The owner is the target. `To` reads its start value through the getter when it starts.
Tween Float(Owner owner, float from, float to, float seconds, std::function<void(float)> set);
Tween Int(Owner owner, int from, int to, float seconds, std::function<void(int)> set);
Tween Vector(Owner owner, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> set);
Tween Colour(Owner owner, Color from, Color to, float seconds, std::function<void(Color)> set);
Tween To(Owner owner, std::function<float()> get, std::function<void(float)> set, float to, float seconds);
Tween To(Owner owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float seconds);
Tween To(Owner owner, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float seconds);
Tween To(Owner owner, std::function<Color()> get, std::function<void(Color)> set, Color to, float seconds);

// Nodes. The node is the owner and the target.
Tween Move(Node& node, Vec3 to, float seconds);
Tween MoveX(Node& node, float to, float seconds);
Tween MoveY(Node& node, float to, float seconds);
Tween MoveZ(Node& node, float to, float seconds);
Tween LocalMove(Node& node, Vec3 to, float seconds);
Tween LocalMoveX(Node& node, float to, float seconds);
Tween LocalMoveY(Node& node, float to, float seconds);
Tween LocalMoveZ(Node& node, float to, float seconds);
Tween AnchorMove(Node& node, Vec2 to, float seconds);
Tween AnchorMoveX(Node& node, float to, float seconds);
Tween AnchorMoveY(Node& node, float to, float seconds);
Tween Scale(Node& node, Vec3 to, float seconds);
Tween Scale(Node& node, float to, float seconds);
Tween ScaleX(Node& node, float to, float seconds);
Tween ScaleY(Node& node, float to, float seconds);
Tween SizeDelta(Node& node, Vec2 to, float seconds);
// A relative turn is always taken in full.
Tween Rotate(Node& node, Vec3 degrees, float seconds, RotateMode mode = RotateMode::Shortest);
Tween LocalRotate(Node& node, Vec3 degrees, float seconds, RotateMode mode = RotateMode::Shortest);
Tween Rotate(Node& node, Quat to, float seconds);
Tween LocalRotate(Node& node, Quat to, float seconds);

// Out by `punch` and swinging back to rest, `vibrato` swings a second; elasticity is how far it swings the other way.
// Punches and shakes act on the local transform.
Tween PunchPosition(Node& node, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Node& node, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Node& node, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);

// Each swing goes roughly opposite to the last, off by up to `randomness` degrees. It ends where it began.
struct Shake {
    Vec3 strength{1};
    int vibrato = 10;
    float randomness = 90;
    bool fadeOut = true;
};
Tween ShakePosition(Node& node, float seconds, const Shake& shake = {});
Tween ShakeScale(Node& node, float seconds, const Shake& shake = {});
Tween ShakeRotation(Node& node, float seconds, const Shake& shake = {});

// Arcs of height `power` on the way. Linear unless given an ease.
Tween Jump(Node& node, Vec3 to, float power, int jumps, float seconds);
Tween LocalJump(Node& node, Vec3 to, float power, int jumps, float seconds);

// From where the node is through each point, at an even speed before easing.
enum class PathType { Linear, Smooth };
Tween Path(Node& node, std::vector<Vec3> points, float seconds, PathType type = PathType::Linear);
Tween LocalPath(Node& node, std::vector<Vec3> points, float seconds, PathType type = PathType::Linear);

}  // namespace Tweens
