// The race's lobby button, and its mark for a player who has never raced.
#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;
namespace kit {
class KitButton;
}

namespace Nimbrel::Challenge::Race {

class NotificationRace : public Component {
    void OnEnable() override;
    void Start() override;
};

// 170 x 200.
class BtnRace : public Component {
public:
    // Opens the race's popup when the race is over.
    void Init();
    void OnClickBtnRace();
    void SetTextTime(int seconds);
    void SetTextWaitTime(int seconds);

private:
    void Build() override;
    void Start() override;
    void Update() override;
    void ShowClock();

    Ref<Node> enterObj;
    Ref<Node> inRaceObj;
    Ref<Node> waitObj;
    Ref<Image> imgTimeProgress;
    Ref<Text> txtTime;
    Ref<Text> txtTimeWaits;
    Ref<kit::KitButton> m_button;
    bool inRace = false;
    bool isWaiting = false;
    // Gone by, of the race or of the wait; and the fraction of the next one.
    int second = 0;
    float timeCounter = 0;
};

}  // namespace Nimbrel::Challenge::Race
