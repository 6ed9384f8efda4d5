/*
 * Runs the shop page: where it lies, what it shows today and whether it holds the game paused.
 * Show places the page, calls Init on each opening and pauses a running game, while OnBackPressed
 * hides the page and lifts only a pause that the shop itself made. Init chooses the daily offer
 * and the shelf for the day, then refreshes the cards and the wallet.
 */
#include "monetisation/shop/ShopIAP.h"

#include "core/flow/GameManager.h"
#include "core/save/PlayerDataManager.h"
#include "monetisation/analytics/Analytics.h"
#include "monetisation/sales/FlashSaleHelper.h"
#include "monetisation/sales/FlashSalePack.h"
#include "monetisation/shop/FillPackIap.h"
#include "monetisation/shop/FreeVideoDaily.h"
#include "monetisation/store/ElementPackIap.h"
#include "platform/Log.h"
#include "platform/Strings.h"
#include "ui/kit/Kit.h"
#include "ui/shell/UiController.h"

namespace {

bool IsInLobby() {
    return GameManager::Instance()->CurrentGameState() == GameState::LOBBY;
}

// The day changes at midnight UTC, not at the player's own midnight.
bool IsWeekend() {
    const DayOfWeek day = DateTime::UtcNow().DayOfWeek();
    return day == DayOfWeek::Saturday || day == DayOfWeek::Sunday;
}

}  // namespace

void ShopIAP::OpenAt(float position) {
    UiController& ui = *GameManager::Instance()->uiController;
    ui.OpenShopIap();
    // The position is a share of the list's height, which Init changes with the daily offer, so it
    // is set after the shop has been opened.
    ui.ShopIap->Scrollbar->SetNormalizedPosition(position);
}

void ShopIAP::Start() {
    btnBack->OnClick(this, &ShopIAP::OnClickBtnBack);
    // Keeps the amounts right while the shop stays open, for instance after a purchase.
    PlayerDataManager::Instance()->actionUITop.Add(this, [this](TypeItem) { ShowWallet(); });
}

void ShopIAP::Show(bool isShown, bool) {
    // As a tab it lies under the task bar; otherwise it must cover the popup that opened it.
    if (isShown) GetNode().SetParent(IsInLobby() ? *tabLayer_ : *popupLayer_, false);
    UICanvas::Show(isShown, false);
    if (!isShow) return Log::Info("Hide shop IAP");
    Init();
    GameManager& game = *GameManager::Instance();
    // Outside a level there is nothing to pause. If something else has already paused the game,
    // the flag stays false and closing the shop leaves that pause alone.
    if (game.CurrentGameState() != GameState::IN_GAME || game.IsPause) return;
    pausedTheGame_ = true;
    game.Pause();
}

// A popup beneath that paused the game is still open, and the clock must not run behind it.
void ShopIAP::OnBackPressed() {
    Show(false, true);
    // The exchange also clears the flag, so a second press cannot resume the game again.
    if (std::exchange(pausedTheGame_, false)) GameManager::Instance()->Resume();
}

void ShopIAP::Init() {
    const bool hasFlashSale = FlashSaleHelper::IsUseDailyOffer();
    rectScroll->SetSizeDelta({rectScroll->SizeDelta().x, hasFlashSale ? kHeightWithFlashSale : kHeightWithFreeVideo});
    // The two daily offers take turns. FreeVideoDaily refreshes itself through OnEnable, while
    // FlashSalePack gets its Init from here.
    FreeVideoDaily->SetActive(!hasFlashSale);
    FlashSalePack->SetActive(hasFlashSale);
    if (hasFlashSale) FlashSalePack->Init();

    for (const auto& button : listElementPackIap) button->Init();
    for (const auto& card : cards_) card->Init();

    const bool isWeekend = IsWeekend();
    // On a weekday, i = 0 and 1 give false == false and are shown, while 2 and 3 are hidden. At
    // the weekend it is the other way round.
    for (size_t i = 0; i < listPackSubstitute.size(); ++i) listPackSubstitute[i]->SetActive((i >= 2) == isWeekend);
    weekdayHeading_->SetActive(!isWeekend);
    weekendHeading_->SetActive(isWeekend);

    // In the lobby the shop is a tab, with no page beneath to go back to.
    btnBack->SetActive(!IsInLobby());
    ShowWallet();
    // Each Init logs an opening, so calling it just to refresh the page would add to the count.
    Analytics::LogEventOpenShopIAP();
}

void ShopIAP::ShowWallet() {
    const Profile& wallet = GameManager::Instance()->Profile();
    txtGold_->SetText(Strings::GroupThousands(wallet.GetGold()));
    txtToken_->SetText(Strings::GroupThousands(wallet.GetToken()));
    txtSemiToken_->SetText(Strings::GroupThousands(wallet.GetSemiToken()));
}
