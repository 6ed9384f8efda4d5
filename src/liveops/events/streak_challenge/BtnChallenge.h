// The streak challenge in the lobby: its button with the time to the next day, and its dot.
#pragma once

#include "liveops/events/EngagementDot.h"

class Button;
class Image;
class Text;

namespace Nimbrel::Challenge::Streak {

// 170 x 200.
class BtnChallenge : public Component {
public:
    // Hides it until the challenge is unlocked.
    void Init();

private:
    void Build() override;
    void Start() override;
    void Update() override;

    void Refresh();
    void OnClickOpenLiveopsChallenge();

    Ref<Button> m_button;
    Ref<Text> txtTimeReset;
    Ref<Image> imgTimeReset;
};

class NotificationLiveOpsChallenge : public EngagementDot {
public:
    NotificationLiveOpsChallenge();

private:
    DateTime LastStart() const override;
    void RecordStart() const override { OnPlayStreakChallenge(); }
    bool IsClosed() const override;
    static void OnPlayStreakChallenge();
};

}  // namespace Nimbrel::Challenge::Streak
