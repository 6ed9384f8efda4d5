// The piggy bank's button, in the lobby and in a level, and the token that flies to it.
#pragma once

#include "engine/scene/Component.h"

class Button;
class Image;
class Text;

// When a reward has added to the bank.
class FXEarnPiggyBank : public Component {
public:
    Event<> OnCompleteFX;

private:
    static constexpr float duration = 0.9f;

    void Build() override;
    void Start() override;
    void Fly();

    Ref<Node> ticket;
};

// 170 x 200.
class ButtonPiggyBank : public Component {
public:
    // Hides it until the bank is unlocked.
    void Init();
    // The pig flies in from the middle of the screen, where its introduction showed it.
    void PlayTween();

private:
    void Build() override;
    void Start() override;
    void OnClick();
    void SetLock(bool isLock);

    Ref<Button> btnPiggyBank;
    Ref<Node> bar_;
    Ref<Image> progressBarImg;
    Ref<Text> txtCoin;
    Ref<Node> Notification;
    Ref<Node> tweenIcon;
};
