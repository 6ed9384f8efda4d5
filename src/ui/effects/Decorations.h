// Small self-starting animations for buttons, chests and scenery. Set the fields when adding one.
#pragma once

#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class AudioSource;
class Image;

// The measures of a chest that squashes, stretches and bobs.
class SquashAndBob : public Component {
public:
    Ref<Image> imgChest;
    float timeScale = 0.14f;
    // The pause for each bob; a quarter of it is also the bob's speed.
    float timeMoveUpDown = 2;
    float moveUpTarget = 0.2f;
    float moveDownTarget = 0.2f;
    float numberOfMove = 1;
    Vec3 scaleVertical{0.9f, 1.12f, 1};
    Vec3 scaleHorizontal{1.1f, 0.9f, 1};
    Vec3 scaleLast{0.97f, 1.04f, 1};

    Node& rectChest() const;

protected:
    // An endless loop, to which the caller adds its pause.
    Tween Squash();
    void Bob(float restY);
};

class FreeDailyButtonAnimation : public SquashAndBob {
public:
    void StartAnimtion();
    virtual void MoveUpDown() { Bob(defaultPos.y); }

private:
    void Start() override;

    Vec2 defaultPos;
};

// Bobs about wherever the chest is at that moment.
class Testtt : public FreeDailyButtonAnimation {
public:
    void MoveUpDown() override { Bob(rectChest().AnchoredPosition().y); }
};

// Driven by its screen.
class ChestAnimation : public SquashAndBob {
public:
    Ref<Image> imgBubbleChest;
    Vec3 scaleDown{0.85f};
    Vec3 scaleUp{1.15f};
    float scaleTime = 0.1f;
    float scaleTime1 = 0.12f;

    void Shake();
    void ClaimableAnimation();
    void ClaimableAnimationMoveUpDown();
    void MoveUpDown() { Bob(defaultPos.y); }
    void ResetAnimation();
    // Also ends the squash of every other chest.
    void ResetAnimationScale();

private:
    void OnCreate() override;
    void Start() override;
    void RestorePose();

    Vec3 defaultScale{1};
    Vec2 defaultBubblePosition;
    Vec2 defaultPos;
    Tween claimableSequence;
};

class NoadsButtonAnimation : public Component {
public:
    Ref<Image> bg;
    Ref<Image> text;

    void ResetTransform();

private:
    void Start() override;

    Vec3 bgDefaultScale{1};
    Vec3 textDefaultScale{1};
    Vec3 textDefaultRotation;
};

class LeafWindEffect : public Component {
public:
    std::vector<Ref<Node>> leaves;
    float duration = 1;
    float rotationAmount = 15;
    float movementAmount = 10;

private:
    void Start() override;
};

// Shows its sprites in turn.
class Switching : public Component {
public:
    std::vector<Sprite> switchSprites;
    Ref<Image> imgSprite;
    float timeToSwitch = 3;

    void Switch();

private:
    void Update() override;

    float timeCount = 0;
    int currentIndex = 0;
};

// Plays its sound about once a minute.
class ToiletFlush : public Component {
public:
    Ref<AudioSource> audioSource;

private:
    void Start() override;
    Routine FlushNowAndThen();
};
