// The two displays of the lives left and of the wait for the next.
#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

class Image;
class LayoutGroup;
class Text;

namespace Nimbrel::Lives {

class LivesView : public Component {
public:
    virtual void Init();

protected:
    Ref<Text> txtLives;
    Ref<Text> txtTimes;

private:
    void Update() override;
};

// A counter of the top bar, there only while lives are in use.
class LivesBadge : public LivesView {
public:
    // The bar's row, which closes up to make room. It may be left empty.
    Ref<LayoutGroup> gird;
    bool isShowCurrencies = true;

    void Init() override;
    void SetActiveLives();

private:
    void Build() override;
    void OnCreate() override;
    void OnEnable() override { Init(); }
};

// The large heart of the refill popup.
class LivesNotice : public LivesView {
public:
    void Init() override;

private:
    void Build() override;

    Ref<Text> txtQuest;
    Ref<Image> imgNotice;
    Sprite sprInfinity = "icons/heart_infinite";
    Sprite sprNormal = "icons/heart";
};

}  // namespace Nimbrel::Lives
