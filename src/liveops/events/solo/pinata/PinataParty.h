// The pinata party: candies fill one pinata after another, and the player breaks each full one.
#pragma once

#include "liveops/events/solo/EventSoloManager.h"
#include "liveops/events/solo/UIEventSolo.h"

class ParticleSystem;
class TapHammer;

namespace Nimbrel::Event::Solo {

// Swings its node about its pivot, widely at first.
class Oscillation : public Component {
public:
    // In degrees, half turns a second, and seconds.
    float amplitude = 3;
    float startRotation = 18;
    float speed = 1;
    float dampingTime = 3;

private:
    void OnEnable() override;
    void Update() override;

    float m_amplitude = 0;
};

// 170 x 250.
class ButtonPinataParty : public ButtonEventSolo {
public:
    using ButtonEventSolo::ButtonEventSolo;

    void Init() override;
    void ChangeStatusIconX2Candy();
    void ScaleIconX2Candy(bool isUp, bool isDisableAnim);
    void PlayEarnAnimationJump(Vec3 position);

private:
    void Build() override;
    void Start() override;

    Ref<Image> currentMilestoneProgress;
    Ref<Text> txtCurrentProgress;
    Ref<Text> txtTimeLeft;
    Ref<Image> imgEarnObject;
    Ref<Node> notification;
    // A hard stage pays two candies.
    Ref<Node> iconX2Candy;
};

class EventPinataPartyManager : public EventSoloManager {};

class PopupClaimPinata : public UICanvas {
public:
    explicit PopupClaimPinata(const EventSoloData& event) : data(event) {}

    // Shows that milestone's pinata, unbroken.
    void Init(int milestone);
    void ShakeIcon();

private:
    static constexpr float breakAnimTime = 0.6f;

    void Build() override;
    void Start() override;
    void OnTapPiggyBank();
    void OnClickBtnClaim();
    Routine Break();
    void SetLayout(const InfoPackage& reward);

    Ref<Node> initGo;
    Ref<Node> resultGo;
    Ref<Image> pinataIcon;
    std::vector<Sprite> pinataSprites;
    Ref<TapHammer> hammer;
    Ref<Node> txtTap;
    Ref<Button> btnTapPiggyBank;
    Ref<Button> btnClaim;
    Ref<Node> layoutTop;
    Ref<Node> layoutBottom;
    Ref<Node> layoutMiddle;
    std::vector<Ref<UiChestItem>> itemsTop;
    std::vector<Ref<UiChestItem>> itemsBot;
    std::vector<Ref<UiChestItem>> itemsMid;
    std::vector<Ref<ParticleSystem>> bursts_;
    const EventSoloData& data;
    InfoPackage pack;
    int index = 0;
};

class UIPinataParty : public UIEventSolo {
public:
    using UIEventSolo::UIEventSolo;

    Ref<Solo::PopupClaimPinata> PopupClaimPinata;
    // For markers that are not evenly spaced: the value of the bar at which each pinata is full.
    bool isCustomProgress = false;
    std::vector<float> limitProgressMilestone;

    void Init() override;
    int GetUnclaimRewardIndex() const { return EventSoloData.CheckUnclaimMilestoneIndex(); }

private:
    void Build() override;
    void BuildTrack(const kit::Box& card);
    void Start() override;
    void InitProgressBar();
    float CustomProgressBonus(const EventSoloProfile& profile) const;
    void InitPinata();
    void InitButton();
    void OnClickBtnPlay();
    void OnClickBtnClaim();

    Ref<Text> txtMission;
    Ref<Button> btnPlay;
    Ref<Button> btnClaim;
    std::vector<Sprite> PinataSprites;
    Ref<Image> PinataImg;
    Ref<Node> trophy_;
};

}  // namespace Nimbrel::Event::Solo
