// The lobby's daily-quest button. Until the quests open it is locked, and says when they will.
#pragma once

#include "engine/scene/Component.h"
#include "ui/kit/Widgets.h"

class UIButtonDailyMission : public Component {
public:
    void Init();
    // The quest screen switches it.
    Ref<Node> Mark() const { return mainButton->dot; }

private:
    void Build() override;
    void OnCreate() override;
    void DailyQuestButtonOnClick();
    void LockButtonOnClick();

    Ref<kit::KitButton> mainButton;
    Ref<Button> lockButton;
    Ref<Node> lockMessage;
    Ref<Text> txtLock_;
};
