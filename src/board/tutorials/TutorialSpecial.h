// The self-guiding tutorial: a hand that works out which screw to pull and which hole is free.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class Screw;
class SpriteRenderer;

// The hand's tapping, about its parent's origin.
class AnimationTutorial : public Component {
public:
    void SetHand();
    void ResetHand();
    void Animation();

private:
    static constexpr float duration = 0.4f;
    static constexpr float delayLoop = 0.1f;
    static constexpr Ease curveStart = Ease::InQuad;
    static constexpr Ease curveEnd = Ease::OutQuad;

    void Build() override;

    Ref<SpriteRenderer> spriteIcon;
    Vec3 positionStart{0.1f, -0.2f, 0};
    Vec3 positionEnd{0.01f, -0.02f, 0};
    Vec3 eulerStart{0, 0, 12};
    Vec3 eulerEnd{0, 0, 26};
    Tween sequence;
    Tween targetFade;
};

class TutorialSpecial : public Component {
public:
    // The moves that it still helps with.
    int countTurn = 1;
    // Optional: the first target.
    Ref<Node> pointStart;
    std::vector<Ref<Node>> listHole;
    bool isHasSpecialScrew = false;
    Ref<Node> handTutorial;

private:
    void Build() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    // Whether it holds a screw that pins a piece and can be pulled.
    bool GetScrewInHole(const Node& hole) const;
    static bool CheckHoleNothing(const Node& hole);
    void SetPosHand(Vec3 position);
    void UpdateStatusHand(bool isStuck);
    void PointAtAScrew(std::optional<Vec2> except = {});

    void PullOutScrew(Ref<Screw> screw);
    void PullInScrew(Vec3 oldHole);
    void RemovePin(Vec3 position);
    void CheckTutorialWithSpecialScrew();

    Ref<AnimationTutorial> animationTutorial;
    Ref<Screw> curScrewPullOut;
    // A screw is in hand, and no hole is free.
    bool isWait = false;
};
