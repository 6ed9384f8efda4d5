// Decides whether a break in play gets an interstitial, and runs the tea break that may come before it.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"

class Image;
class Text;

class InterIngame : public Component, public SceneInstance<InterIngame> {
public:
    static constexpr int kTeaBreakGold = 20;

    // Seconds; 0 or less means that there is no break.
    static int TeaBreakDuration();

    // True when an interstitial is on its way, at once or after the tea break.
    bool ShowInter(const std::string& placement);
    void CancelShowInter();
    void OnInterstitialDisplayedEvent() { panel->SetActive(false); }

private:
    void Build() override;
    void OnCreate() override { ClaimInstance(); }

    Routine TeaBreak(std::string placement, int duration);
    void ShowCountdown(float elapsed, int duration);

    Ref<Image> progress;
    Ref<Text> text;
    Ref<Node> reward;
    Ref<Node> panel;
    RoutineHandle teaBreak_;
};
