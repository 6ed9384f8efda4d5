/*
 * Fills the rows of the track and pays out what is claimed on them. A row passes each of its two
 * cards its milestone and whether it can be claimed, and the card looks up its own claimed flag in
 * BattlePassHelper. A claim travels back up through OnClaimReward, from card to row to screen, and
 * the screen's new Init turns the button into a tick. The bank stands outside that chain and
 * updates itself.
 */
#include "liveops/rewards/battle_pass/MilestoneItems.h"

#include "core/config/Constants.h"
#include "core/flow/GameManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progress/rewards/DataChest.h"
#include "progress/rewards/GiftViews.h"
#include "progress/rewards/RewardEndGame.h"
#include "ui/shell/UiController.h"

namespace Nimbrel::Reward::BattlePass {

namespace {
// A float, so that the bank's fill is not an integer division: milestone 12 gives 0.4, not 0. The
// text in UIItemBank::Init repeats the 30 and has to change with it.
constexpr float kBankMilestones = 30;
}

void UIItemRewardMilestone::OnCreate() {
    btnClaim->OnClick(this, &UIItemRewardMilestone::OnClickBtnClaim);
}

void UIItemRewardMilestone::Init(int milestone, const InfoPackage& reward) {
    index = milestone;
    info = reward;
    prizes->Show(info);
}

void UIItemRewardMilestone::SetLock(bool isOwned) {
    // Only the premium card builds a lock; on the free one the reference stays null.
    if (locked) locked->SetActive(!isOwned);
}

// Needs Init first, as the claimed flag is looked up by index. A card that is out of reach shows
// neither tick nor button.
void UIItemRewardMilestone::SetClaimable(bool isClaimable) {
    const bool isClaimed = BattlePassHelper::IsClaimed(index, track_);
    tick->SetActive(isClaimable && isClaimed);
    btnClaim->SetActive(isClaimable && !isClaimed);
}

void UIItemRewardMilestone::OnClickBtnClaim() {
    DataChest::ClaimChest(info, "battle_pass");
    GameManager::Instance()->uiController->OpenPopupOpenChest(info, false);
    BattlePassHelper::MarkClaimed(index, track_);
    // Comes last because the listeners read the claimed flag again: before MarkClaimed they would
    // still find the reward open.
    OnClaimReward.Emit();
}

void UIItemMilestone::OnCreate() {
    freeReward->OnClaimReward.Add(this, &UIItemMilestone::EmitOnClaimReward);
    premiumReward->OnClaimReward.Add(this, &UIItemMilestone::EmitOnClaimReward);
    if (Constants::ACTIVATE_EVENTS_CHRISTMAS()) imgPassHighlight->SetSprite(christmasHighLight);
}

void UIItemMilestone::Init(int index, bool isClaimable, const ItemMilestoneData& data) {
    const bool isOwned = BattlePassHelper::GetUnlockPremiumPath();
    freeReward->Init(index, data.FreeReward);
    freeReward->SetClaimable(isClaimable);
    premiumReward->Init(index, data.PremiumReward);
    premiumReward->SetLock(isOwned);
    // The premium card needs both the milestone and the pass; btnUnlock below covers the case of a
    // reached milestone without the pass.
    premiumReward->SetClaimable(isClaimable && isOwned);

    txtMilestone->SetText(std::to_string(index));
    alphaCanvasGroup->SetAlpha(isClaimable ? 1 : 0.5f);
    imageMilestone->SetActive(isClaimable);
    highlight->SetActive(index == BattlePassHelper::GetCurrentMilestone());
    btnUnlock->SetActive(isClaimable && !isOwned);
}

void UIItemBank::OnCreate() {
    btnClaim->OnClick(this, &UIItemBank::OnClickBtnClaim);
}

void UIItemBank::Init(bool isAvailable) {
    const int milestone = BattlePassHelper::GetCurrentMilestone();
    txtProgress->SetText(fmt::format("{0}/30", milestone));
    imgProgress->SetFillAmount(milestone / kBankMilestones);
    btnClaim->SetActive(isAvailable && !BattlePassHelper::GetBattlePassBankClaim());
}

void UIItemBank::OnClickBtnClaim() {
    GameManager& game = *GameManager::Instance();
    const int tokens = BattlePassHelper::GetCurrentMilestone();
    game.Profile().AddToken(tokens, "battle_pass_bank");
    game.uiController->OpenPopupReward({.Type = TypeEquipment::TOKEN, .NumberCoinReplace = tokens},
                                       TypeDialogReward::LUCKY_WHEEL);
    BattlePassHelper::SetBattlePassBankClaim();
    // No event tells the screen of this claim, so the button is hidden here.
    btnClaim->SetActive(false);
}

}  // namespace Nimbrel::Reward::BattlePass
