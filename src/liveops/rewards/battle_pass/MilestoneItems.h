// What the battle pass's track is made of: a row for each milestone, its two rewards, and the bank at the end.
#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"
#include "liveops/rewards/battle_pass/BattlePassData.h"
#include "liveops/rewards/battle_pass/BattlePassHelper.h"

class Button;
class CanvasGroup;
class Image;
class RewardRow;
class Text;

namespace Nimbrel::Reward::BattlePass {

class UIItemRewardMilestone : public Component {
public:
    explicit UIItemRewardMilestone(Track track) : track_(track) {}

    Event<> OnClaimReward;

    void Init(int milestone, const InfoPackage& reward);
    // A premium reward shows its lock until the pass is owned.
    void SetLock(bool isOwned);
    void SetClaimable(bool isClaimable);

private:
    void Build() override;
    void OnCreate() override;
    void OnClickBtnClaim();

    Track track_;
    Ref<RewardRow> prizes;
    Ref<Button> btnClaim;
    Ref<Node> locked;
    Ref<Node> tick;
    int index = 0;
    InfoPackage info;
};

class UIItemMilestone : public Component {
public:
    Event<> OnClaimReward;
    // The screen binds it to the premium offer.
    Ref<Button> btnUnlock;

    void Init(int index, bool isClaimable, const ItemMilestoneData& data);

private:
    void Build() override;
    void OnCreate() override;
    void EmitOnClaimReward() { OnClaimReward.Emit(); }

    Ref<Text> txtMilestone;
    Ref<Node> highlight;
    Ref<Image> imageMilestone;
    Ref<UIItemRewardMilestone> freeReward;
    Ref<UIItemRewardMilestone> premiumReward;
    Ref<CanvasGroup> alphaCanvasGroup;
    Ref<Image> imgPassHighlight;
    Sprite christmasHighLight;
};

// Pays a token for each milestone, once the last is reached.
class UIItemBank : public Component {
public:
    void Init(bool isAvailable);

private:
    void Build() override;
    void OnCreate() override;
    void OnClickBtnClaim();

    Ref<Button> btnClaim;
    Ref<Text> txtProgress;
    Ref<Image> imgProgress;
};

}  // namespace Nimbrel::Reward::BattlePass
