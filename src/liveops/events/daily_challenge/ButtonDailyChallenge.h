// The daily challenge in the lobby: its button, and the dot on its tab.
#pragma once

#include "liveops/events/EngagementDot.h"

class Button;

namespace Nimbrel::Challenge::Monthly {

// 170 x 200.
class ButtonDailyChallenge : public Component {
public:
    // Shows the dot while a day of this month is open.
    void Init();

private:
    void Build() override;
    void Start() override;

    Ref<Button> m_button;
    Ref<Node> notification;
};

class NotificationDailyChallenge : public EngagementDot {
public:
    NotificationDailyChallenge();

private:
    DateTime LastStart() const override;
    void RecordStart() const override;
    bool IsClosed() const override;
};

}  // namespace Nimbrel::Challenge::Monthly
