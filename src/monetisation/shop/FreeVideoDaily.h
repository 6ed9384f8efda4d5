// The shop's gift for a video, which comes back after a wait, and the dot that tells when it is ready.
#pragma once

#include "platform/DateTime.h"
#include "progress/rewards/GiftViews.h"

class Button;

class FreeVideoDaily : public Component {
public:
    static bool IsAvailable();
    // In UTC: the gifts are hours apart, whatever the zone or its summer time.
    static DateTime GetTimeClaim();
    static void SetTimeClaim();

    void Init();

private:
    void Build() override;
    void OnEnable() override { Init(); }
    void Start() override;
    void Update() override;
    void SetupButton(bool isActive);
    void ShowTime();
    void OnClickBtnReward();
    void ClaimReward();

    InfoPackage pack = InfoPackage::Of({{TypeGift::GOLD, 100}, {TypeGift::TOKEN, 1}});
    Ref<RewardRow> prizes;
    Ref<Button> btnReward;
    Ref<Text> txtTime;
    Ref<Node> notice;
    Ref<Node> objVideo;
};

class FreeVideoNotification : public Component {
private:
    void Build() override;
    void Start() override { Refresh(); }
    void Update() override;
    void Refresh();

    Ref<Image> imgNoti;
};
