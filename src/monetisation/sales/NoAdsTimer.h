// Labels for how long a no-ads period still runs.
#pragma once

#include "engine/scene/Component.h"
#include "monetisation/store/IdPack.h"
#include "platform/DateTime.h"

class Text;

// The time left of one timed pack, or that it can be bought.
class NoAdsTimer : public Component {
public:
    NoAdsTimer(Ref<Text> label, IdPack timedPack) : txtTime(label), pack(timedPack) {}
    void Init();

private:
    void OnEnable() override { Init(); }
    void Start() override;
    void Update() override;
    void SetTextTime();

    Ref<Text> txtTime;
    IdPack pack;
    bool isCounting = false;
};

// "5d 3h left", or nothing.
class TxtNoAdsTimeLeft : public Component {
public:
    explicit TxtNoAdsTimeLeft(Ref<Text> label) : txtTimeLeft(label) {}
    static std::string TimeLeft();
    void Init();

private:
    void OnEnable() override { Init(); }
    void Update() override;

    Ref<Text> txtTimeLeft;
};
