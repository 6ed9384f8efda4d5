/*
 * Fills the streak panel and the sale panel, and carries out a purchase. Opening the streak panel
 * both draws the milestones and claims the bundle that the streak has reached, so its Init has a
 * lasting effect. Each sale keeps its own copy of a bundle, and its four buttons end in one
 * delivery, which grants the bundle and then continues the hard-level popup. The coin button
 * follows the balance through actionUITop, while the clock of a running bonus is polled by frame.
 */
#include "liveops/rewards/win_streak/WinStreakPanels.h"

#include <algorithm>

#include "board/assist/DifficultyHelper.h"
#include "core/Countdown.h"
#include "core/config/Constants.h"
#include "core/flow/GameManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "monetisation/ads/NimbrelAdManager.h"
#include "progress/rewards/DataChest.h"
#include "progress/rewards/GiftViews.h"
#include "ui/hard_level/PopupHardLevel.h"
#include "ui/hud/UILevelInfo.h"
#include "ui/shell/UiController.h"

namespace Nimbrel::Reward::WinStreak {

namespace {

constexpr char kPaymentPlacement[] = "booster_start_level";
// At 60 frames a second the clock is redrawn 12 times a second.
constexpr int kFramesPerRefresh = 5;

Profile& Wallet() {
    return GameManager::Instance()->Profile();
}

bool Holds(const InfoPackage& pack, TypeGift type) {
    return std::ranges::count(pack.listRewardPack, type, &DataElementGift::type) > 0;
}

}  // namespace

void PopupWinStreak::Init() {
    // A streak past the table earns the last entry: a streak of 5 gives 3, and so entry 2.
    const int reached = std::min(WinStreakHelper::GetWinStreakLength(), WinStreakRewardData::kMilestones);
    for (int i = 0; i < std::ssize(milestones); ++i) {
        milestones[i]->Init(i, rewardData.Rewards[i]);
        // Just the card of the present milestone is marked, not those before it. With no streak,
        // reached - 1 is -1 and matches no card.
        milestones[i]->SetEarned(i == reached - 1);
    }
    progressImg->SetFillAmount(static_cast<float>(reached) / WinStreakRewardData::kMilestones);
    // Each call makes a claim, so Init belongs to one opening of the popup and is no way to redraw
    // it.
    if (reached > 0) DataChest::ClaimChest(rewardData.Rewards[reached - 1], "win_streak");
}

void PopupSale::Init() {
    // Sales is indexed by the number of items built, so the table needs at least that many
    // bundles.
    for (size_t i = 0; i < items.size(); ++i) items[i]->Init(rewardData.Sales[i]);
}

Node& PopupSale::GetItemPosition(int itemIndex, int prizeIndex) const {
    return items.at(itemIndex)->GetItemPosition(prizeIndex);
}

void ItemWinStreakSale::OnCreate() {
    btnCoin->OnClick(this, &ItemWinStreakSale::OnClickBtnCoin);
    btnSemiToken->OnClick(this, &ItemWinStreakSale::OnClickBtnSemiToken);
    btnToken->OnClick(this, &ItemWinStreakSale::OnClickBtnToken);
    btnVideo->OnClick(this, &ItemWinStreakSale::OnClickBtnVideo);
    // Any change of balance may make the coin price affordable or not while the sale is open.
    PlayerDataManager::Instance()->actionUITop.Add(this, &ItemWinStreakSale::UpdateUIHaveAnim);
}

// The bundle must be stored before ShowRunningBonus, which reads it. The coin button is set here
// directly, so that it is right before the first balance event.
void ItemWinStreakSale::Init(const InfoPackage& bundle) {
    prizeDatas = bundle;
    prizes->Show(bundle);
    ShowRunningBonus();
    UpdateUIHaveAnim(TypeItem::Coin);
    SpriteSelection();
}

Node& ItemWinStreakSale::GetItemPosition(int i) const {
    // The assist may ask before the sale has been filled.
    const auto views = prizes->GetNode().GetAllInChildren<ItemChallengePrize>(true);
    // An index past the last prize falls back to the whole row, so the caller still gets a place
    // to fly to.
    return i < std::ssize(views) ? views[i]->icon->GetNode() : prizes->GetNode();
}

void ItemWinStreakSale::ShowRunningBonus() {
    PlayerDataManager& save = *PlayerDataManager::Instance();
    bool isRunning = false;
    // Cleared first, so that a sale filled again with another bundle does not go on counting the
    // earlier bonus.
    bonusLeft = nullptr;
    // A bundle holding both timed bonuses shows the time of the auto break-off, as just one clock
    // fits the badge.
    if (Holds(prizeDatas, TypeGift::AUTO_BREAK_OFF)) {
        isRunning = save.IsAutoBreakOff();
        bonusLeft = [&save] { return save.GetAutoBreakOffLeft(); };
    } else if (Holds(prizeDatas, TypeGift::TIME_BONUS)) {
        isRunning = save.IsTimeBonus();
        bonusLeft = [&save] { return save.GetTimeBonusLeft(); };
    }
    btnInfinite->SetActive(isRunning);
    ShowTimeLeft();
}

void ItemWinStreakSale::SpriteSelection() {
    // The attempt about to start counts too: with 2 recorded plays this is 3, which meets a
    // threshold of 3. Widened before adding, so that the largest int cannot overflow.
    const int64_t attempt = int64_t{PlayerDataManager::Instance()->GetNumberPlayLevel()} + 1;
    imgClaimed->SetActive(Constants::ASSIST_INTENTION() &&
                          attempt >= DifficultyHelper::GetNumberLoseCount(PlayerSegmentation::GetPlayerType()));
}

void ItemWinStreakSale::Update() {
    if (Time::FrameCount() % kFramesPerRefresh == 0 && btnInfinite->ActiveSelf()) ShowTimeLeft();
}

void ItemWinStreakSale::ShowTimeLeft() {
    // Empty for a bundle without a timed bonus, and calling an empty std::function would throw.
    if (bonusLeft) txtInfiniteTime->SetText(CountdownText(Countdown::WinStreakBonus, bonusLeft().WholeSeconds()));
}

void ItemWinStreakSale::UpdateUIHaveAnim(TypeItem type) {
    if (type == TypeItem::Coin) btnCoin->SetInteractable(Wallet().GetGold() >= kGoldPrice);
}

void ItemWinStreakSale::OnClickBtnCoin() {
    // Checked again at the click, as the button's state is only as fresh as the last balance
    // event.
    if (Wallet().GetGold() < kGoldPrice) return;
    Wallet().AddGold(-kGoldPrice, kPaymentPlacement);
    Deliver();
}

void ItemWinStreakSale::OnClickBtnSemiToken() {
    // Without a token the click opens the shop and nothing is delivered. The player has to press
    // again after buying.
    if (Wallet().GetSemiToken() <= 0)
        return GameManager::Instance()->uiController->OpenMiniShopIAP(TypeEquipment::SEMI_TOKEN);
    Wallet().AddSemiToken(-1, kPaymentPlacement);
    Deliver();
}

void ItemWinStreakSale::OnClickBtnToken() {
    if (Wallet().GetToken() <= 0) return GameManager::Instance()->uiController->OpenMiniShopIAP(TypeEquipment::TOKEN);
    Wallet().AddToken(-1, kPaymentPlacement);
    Deliver();
}

void ItemWinStreakSale::OnClickBtnVideo() {
    // Delivery waits for the ad's callback, so the click by itself grants nothing.
    NimbrelAdManager::ShowAdsReward({this, [this](int) { Deliver(); }}, kPaymentPlacement);
}

void ItemWinStreakSale::Deliver() {
    const UiController& ui = *GameManager::Instance()->uiController;
    // The bundle is claimed before the popup continues, so that its help is already granted when
    // the level goes on.
    DataChest::ClaimChest(prizeDatas, "win_streak_sale");
    ui.PopupHardLevel->OnClickBtnContinue();
    // The bundle must hold at least one prize. Extra seconds get their tween only when they come
    // first in it.
    const DataElementGift& first = prizeDatas.listRewardPack.front();
    if (first.type == TypeGift::TIME_BONUS_SECOND) ui.LevelInfoDisplay->PlayTweenTime(first.amount);
}

}  // namespace Nimbrel::Reward::WinStreak
