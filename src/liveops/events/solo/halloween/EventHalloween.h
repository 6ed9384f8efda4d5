// The Halloween event: stars climb a ladder of milestones, which the lobby's bar pays as they are passed.
#pragma once

#include "liveops/events/solo/EventSoloManager.h"
#include "liveops/events/solo/UIEventSolo.h"

class ScrollView;

namespace Nimbrel::Event::Solo {

class UILobbyProgress;

class ButtonEventHalloween : public ButtonEventSolo {
public:
    using ButtonEventSolo::ButtonEventSolo;

    void Init() override;
    // In a run without progress, the first tap of a session opens the introduction.
    void OnClickBtnEventSolo() override;
    void CheckShowNotification();

private:
    void Build() override;
    void Start() override;

    Ref<Node> notification;
    bool showPopupIntro = false;
};

class EventHalloweenManager : public EventSoloManager {
public:
    Ref<Solo::UILobbyProgress> UILobbyProgress;
    Ref<PopupIntroEventSolo> PopupIntro;

    void Init() override;
    void OpenPopupIntro();
    // For a lobby that greets the player with the event. Ours leaves it to the button.
    void AutoShowPopupIntro();

private:
    void Start() override;

    bool showPopupIntro = false;
};

class PopupIntroHalloween : public PopupIntroEventSolo {
public:
    using PopupIntroEventSolo::PopupIntroEventSolo;

private:
    void Build() override;
};

class UIEventHalloween : public UIEventSolo {
public:
    using UIEventSolo::UIEventSolo;

    void Init() override;

private:
    void Build() override;
    void BuildLadder(const kit::Box& page);
    void InitProgressBars();
    void AutoSizeProgressBar();
    void AutoScroll();

    Ref<ScrollView> scrollRect;
    // How many milestones fewer than all the scroll range counts, along each axis.
    Vec2 scrollViewModifier{1, 1};
    Ref<Text> txtCurrentMilestoneProgress;
    Ref<Node> conquered_;
};

}  // namespace Nimbrel::Event::Solo
