// A chest on the bar of the day's points. It pays by itself as soon as the points reach it.
#pragma once

#include "engine/scene/Component.h"
#include "progress/rewards/GiftViews.h"

class Button;

namespace Nimbrel::Reward::DailyQuest {

class DailyQuestChestItem : public Component {
public:
    // The hue of its drawing.
    explicit DailyQuestChestItem(std::string look) : look_(std::move(look)) {}

    void Init(const DataElementGift& data, int id);
    // After the points changed.
    void Init();
    bool IsShowNotification() const;

private:
    void Build() override;
    void OnCreate() override;

    void SpriteSelection();
    void MainButtonOnClick();
    void PreviewButtonOnClick();
    // The chest that is nearly reached glows, and shows what it holds.
    void PreviewAppearance();

    std::string look_;
    Ref<Button> btnPreview;
    Ref<Text> txtThresHold;
    Ref<Image> glow;
    // Shut, and open.
    std::array<Ref<Node>, 2> chestStatusSprites;
    Ref<ItemChallengePrize> _itemChallengePrize;
    Ref<Node> bubble_;
    DataElementGift _dataElementGift;
    int chestID = 0;
    int threshold = 0;
    bool isClaimed = false;
    bool isClaimable = false;
};

}  // namespace Nimbrel::Reward::DailyQuest
