// The display over a running level: its number, the clock, the stage's dots, the star bar and the pause button.
#pragma once

#include "engine/scene/Component.h"
#include "progress/rewards/TypeGift.h"

class Button;
class Canvas;
class StageProgress;
class Text;

class UILevelInfo : public Component {
public:
    void Show(bool isShow);
    bool IsShow() const;
    void Init();
    void UpdateTime(float timeLeft);

    // Whether that gift's one-time introduction was shown.
    static bool CheckIntroTypeGift(TypeGift type);
    static void SetIntroTypeGift(TypeGift type);

    Ref<Button> pauseButton;

private:
    void Build() override;
    void Start() override;

    Ref<Text> timeTxt;
    Ref<Text> levelTxt_;
    Ref<Canvas> canvas;
    Ref<::StageProgress> StageProgress;
};
