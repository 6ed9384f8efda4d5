// The display over a running level: its number, the clock, the stage's dots, the star bar and the pause button.
#pragma once

#include "engine/scene/Component.h"
#include "progress/rewards/TypeGift.h"

class Button;
class ButtonPiggyBank;
class Canvas;
class StageProgress;
class StarProgress;
class Text;
class TimerTween;

class UILevelInfo : public Component {
public:
    void Show(bool isShow);
    bool IsShow() const;
    void Init();
    void UpdateTime(float timeLeft);
    // Shows added seconds flying into the clock.
    void PlayTweenTime(int timeBonus);

    // Whether that gift's one-time introduction was shown.
    static bool CheckIntroTypeGift(TypeGift type);
    static void SetIntroTypeGift(TypeGift type);

    Ref<Button> pauseButton;

private:
    void Build() override;
    void Start() override;
    Routine InitStarBar();

    Ref<Text> timeTxt;
    Ref<Text> levelTxt_;
    Ref<ButtonPiggyBank> btnPiggyBank;
    Ref<Canvas> canvas;
    Ref<StarProgress> starProgress;
    Ref<::StageProgress> StageProgress;
    Ref<TimerTween> timerTween;
};
