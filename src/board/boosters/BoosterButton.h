// One button of the booster bar, with its colour states and the rule that greys the undo button.
#pragma once

#include "board/boosters/Booster.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class Button;
class Graphic;
class Image;
class Text;

class SetupColorButton : public Component {
public:
    // Init dims the picture further than SetDisable does: it is for a booster that was never usable yet.
    void Init(bool isDisabled);
    void SetDisable(bool isDisabled);
    void ShowtutDaily();
    void ShowOff();
    void Apply();

    Ref<Node> hintMessage;
    Ref<Button> btnBooster;
    Ref<Image> mainImage;
    Ref<Image> bgCount;
    Ref<Image> plusImage;
    Ref<Text> txtCount;

private:
    static constexpr Color disableColor = Color::Hex(0xb9bec8);
    static constexpr Color disableColorMain = Color::Hex(0xb9bec8, 0.55f);
    static constexpr Color enableColor = Color::Hex(0xffffff);

    Tween sequence;
};

class BoosterButton : public Component {
public:
    static constexpr float kSide = 184;

    // Its bubbles are moved sideways by bubbleShift, to stay on the screen.
    BoosterButton(::Booster kind, float bubbleShift) : booster(kind), bubbleShift_(bubbleShift) {}

    ::Booster Booster() const { return booster; }
    SetupColorButton& ColorButton() const { return *colorButton; }
    bool IsLock() const { return isLock; }
    // Whether it is saying when it unlocks.
    bool IsLockMessageShown() const { return lockMessage->ActiveInHierarchy(); }
    // What the lock hides.
    Node& Content() const { return *content; }

    void Apply();
    void Activate();
    void SetLock(bool locked);
    // The stage that the lock names.
    void SetUnlockStage(int stage);
    // Unlocks it, with its icon flying in from tweenFrom.
    void PlayTween();
    void PlaySuggestion();
    void StopSuggestion();
    void UpdateSkillTurn();
    void SetDisable(bool isDisabled) { colorButton->SetDisable(isDisabled); }
    void InitDaily(bool isDisabled) { colorButton->Init(isDisabled); }

    Event<> OnSetLock;
    Ref<Image> tweenFrom;

private:
    void Build() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void ActivateBoosterHandler(::Booster activated);
    void ShowLockMessage();

    ::Booster booster;
    float bubbleShift_;
    Ref<Button> button;
    Ref<Node> content;
    Ref<Node> m_lock;
    Ref<Node> lockMessage;
    Ref<Text> lockText_;
    Ref<Text> unlockStage_;
    Ref<Node> videoIcon;
    Ref<Node> turnSection;
    Ref<Text> turnTxt;
    Ref<Node> mask;
    Ref<Image> tweenIcon;
    Ref<SetupColorButton> colorButton;
    Ref<Image> icon;
    Quat defaultRotation{1, 0, 0, 0};
    Tween suggestionTween;
    Tween sequence;
    bool isLock = false;
};

// Disables an undo button while there is no move to take back.
class CommandStackBoosterUpdater : public Component {
private:
    void Build() override;
    void OnEnable() override { Refresh(); }
    void Start() override;

    void OnActivateBooster(Booster booster);
    void Refresh();

    Ref<BoosterButton> boosterButton;
};
