// A harness for trying the kit's services by hand: each operation is meant for a button. No scene holds it.
#pragma once

#include "engine/scene/Component.h"

class InputField;

namespace CorvaneTeam::Sdk::Services::Ads::Test {

class DemoScript : public Component {
public:
    // Holds the id that the load and show buttons use.
    Ref<InputField> inputPopupId;
    Callback<int> onAdReward;

    void LoadInterstitial();
    void ShowInterstitial();
    void LoadMoreGames();
    void ShowMoreGames();
    void LoadBubbleAd();
    void ShowBubbleAd();
    void HideBubbleAd();
    void ShowBanner();

private:
    void Start() override;

    int PopupId() const;
};

}  // namespace CorvaneTeam::Sdk::Services::Ads::Test
