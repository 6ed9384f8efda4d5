// The scripted tutorial: a hand that goes down a list of holes, one step for each pull and each drop of a screw.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

class SpriteRenderer;

// Gives the node a hand whose fingertip is at the node's origin.
SpriteRenderer& AddHandSprite(Node& node);
// Where the hands lie: in front of all that is on the board.
inline constexpr float kHandDepth = 2;

// One showing of the hand. It fades in by itself, and is destroyed once it has faded out.
class TutorialPointer : public Component {
public:
    void FadeIn();
    void FadeOut();

private:
    void Build() override;
    void OnEnable() override;

    Ref<SpriteRenderer> img;
};

class TutorialController : public Component {
public:
    std::vector<Ref<Node>> holesList;

    // Empty after the last step.
    Ref<TutorialPointer> Pointer() const { return _tutorialPointer; }
    // Whether the target is in the column of the hand's step.
    bool IsFollowingTutorial(const Node& target) const;

private:
    void Start() override;

    void TutorialActionPullOut();
    void TutorialActionPullIn();
    void ShowHand(Vec3 position);
    // Takes the next step.
    Vec3 GetPos();
    Vec3 CurrentPos() const;

    const Prefab handTut{"Pointer", [](Node& node) { node.Add<TutorialPointer>(); }};
    Ref<TutorialPointer> _tutorialPointer;
    size_t currentPosIndex = 0;
};
