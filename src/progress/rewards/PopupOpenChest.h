// Presents a bundle that has been granted, out of a gift box if asked. Its button grants nothing.
#pragma once

#include "engine/tween/Tween.h"
#include "progress/rewards/InfoPackage.h"
#include "ui/shell/UICanvas.h"

class SkeletonAnimationController;
class UiChestItem;

class PopupOpenChest : public UICanvas {
public:
    void Init(const InfoPackage& data, bool withBox);
    void Show(bool isShown, bool isHideMain = true) override;
    // One more gift, after the bundle's own.
    void ShowBonus(const DataElementGift& gift);
    void OnClickBtnClaim();

private:
    using Slots = std::vector<Ref<UiChestItem>>;
    // Of the top and the bottom row; a gift keeps its index in either. The last is for the bonus.
    static constexpr int kSlots = 13;
    static constexpr int indexSplit = kSlots - 2;

    void Build() override;
    void Start() override;
    void SetLayout(const InfoPackage& data);
    void FitRows();
    Routine PlayGiftBox();

    Ref<Node> rewardParent;
    Ref<Button> btnClaim;
    Ref<Node> layoutTop;
    Ref<Node> layoutMiddle;
    Ref<Node> layoutBottom;
    Slots itemsTop;
    Slots itemsMid;
    Slots itemsBot;
    Ref<SkeletonAnimationController> _giftBox;
    bool showBox = false;

    Ref<Node> rows_;
    Tween pendingLayout_;
    Tween reveal_;
};
