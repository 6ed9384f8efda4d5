// The special pieces that sit on a screw and keep taps from it. Adding one to a node makes the whole piece.
#pragma once

#include <memory>
#include <vector>

#include "board/boosters/Booster.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class Collider2D;
class ICommand;
class MoveCommand;
class Rigidbody2D;
class Screw;
class TextRenderer;
struct Contact2D;
namespace look {
class SwitchLockLook;
}

// Ignores what would set it off for a moment after the Undo booster.
class PausedByUndo : public Component {
protected:
    // `resume` is called when the pause is over.
    void PauseFor(Booster booster, Callback<> resume);

    bool isPause = false;

private:
    Tween resuming_;
};

// Frees its screw when enough pieces have fallen.
class CountDownScrew : public PausedByUndo {
public:
    explicit CountDownScrew(int falls) : countDown(falls) {}

private:
    void Build() override;
    void Start() override;

    void CountDown();
    void CountDownAll(Vec3 point);
    void PauseCountDown(Booster booster) { PauseFor(booster, {this, &CountDownScrew::ResumeCountDown}); }
    void ResumeCountDown() { isPause = false; }
    void ShowCount();

    int countDown;
    Ref<TextRenderer> textCountDown;
    Ref<Collider2D> circleCollider;
    Ref<Rigidbody2D> rigid;
    Ref<Node> animUnlock;
};

class IcePiece : public Component {
public:
    enum class TypePiece { Left = 0, Right = 1, Bottom = 3 };

    explicit IcePiece(TypePiece type) : pieceType(type) {}
    void ActivePiece();

private:
    void Build() override;
    Vec2 GetVelocity() const;

    TypePiece pieceType;
    Ref<Rigidbody2D> rigid;
    float velocityFly = 1;
};

// Loses one piece of its ice to every hard hit.
class IceScrew : public PausedByUndo {
public:
    // One to three.
    explicit IceScrew(int hits) : hits_(hits) {}

private:
    void Build() override;
    void Start() override;

    void OnHit(const Contact2D& contact);
    void BreakOff(bool isBreakAll);
    void BreackOffAll(Vec3 point);
    void PauseBreakIce(Booster booster) { PauseFor(booster, {this, &IceScrew::ResumeBreakIce}); }
    void ResumeBreakIce() { isPause = false; }
    bool CanBreak() const { return index < icePieces.size() && !isPause; }

    int hits_;
    std::vector<Ref<IcePiece>> icePieces;
    Ref<Collider2D> circleCollider;
    AudioClip effectIce;
    size_t index = 0;
};

// Opens or shuts with every move, and drops off when its own screw leaves.
class SwitchLock : public Component {
public:
    explicit SwitchLock(bool locked) : isLock(locked) {}

private:
    static constexpr float INT_FILL_TRAP = 0.2f;

    void Build() override;
    void OnCreate() override;
    void Start() override { InitPropBlock(); }

    void InitPropBlock();
    void ChangeStatusLock(Vec3 point);
    void UnLockTrap(Vec3 point);
    void AnimationFill();
    void SetFill(float clamp);
    void Drop();

    Ref<look::SwitchLockLook> doorsMeshRenderer;
    Ref<Collider2D> circleCollider;
    Ref<Rigidbody2D> rigid;
    float durationFade = 0.3f;
    bool isLock;
    bool isKill = false;
    float fill_ = 0;
};

// On a child of a bolt: lets it be moved only so often.
class WeakScrew : public Component {
public:
    WeakScrew(Screw& screw, int moves);

private:
    void Build() override;
    void Start() override;

    void CompleteCommandHandler(std::shared_ptr<ICommand> cmd);
    void UndoCommandHandler(std::shared_ptr<MoveCommand> move);
    void UpdateTextTurn();

    Ref<Screw> m_screw;
    Ref<Collider2D> m_collider;
    Ref<TextRenderer> txtTurn;
    int turn;
};
