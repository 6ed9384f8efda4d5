/*
 * Runs the popup as a chain of tween callbacks. Play pops the badge in and pulses it, then
 * ShowWinStreakSection either pulses it again and closes the popup, or raises it and lets
 * ShowWinStreakPopup reveal the offers. From there the popup waits for the continue button. That
 * button and the countdown of IClosePopup both end in OnClosePopup, which starts the current
 * level.
 */
#include "ui/hard_level/PopupHardLevel.h"

#include "board/assist/DifficultyController.h"
#include "core/config/Constants.h"
#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "core/flow/Statistic.h"
#include "core/save/PlayerDataManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "liveops/rewards/win_streak/WinStreakPanels.h"
#include "platform/Strings.h"
#include "ui/dialogs/PopupInfo.h"

namespace {

constexpr float kPopSeconds = 0.15f;
constexpr float kRaisedScale = 0.8f;
constexpr float kShrinkSeconds = 0.18f;
constexpr float kRaisedY = 660;
constexpr float kRaiseSeconds = 0.4f;

bool IsWinStreakOpen() {
    return GameManager::Instance()->GameMode == GameMode::Campain && WinStreakHelper::IsUnlocked();
}

Tween Pulse(Node& badge, int loops) {
    return Tweens::Scale(badge, 1.11f, 0.33f).Loops(loops, LoopType::Yoyo);
}

}  // namespace

void PopupHardLevel::Start() {
    btnContinue->OnClick(this, &PopupHardLevel::OnClickBtnContinue);
    btnStreakInfo->OnClick(this, &PopupHardLevel::OnClickBtnStreakInfo);
    // The item type is ignored, because RefreshCurrencies reads all three amounts again anyway.
    PlayerDataManager::Instance()->actionUITop.Add(this, [this](TypeItem) { RefreshCurrencies(); });
}

void PopupHardLevel::Play(LevelType type, float) {
    // The popup is reused, so whatever an earlier showing revealed is hidden first.
    ShowOffers(false);
    txtTimeLeft->SetActive(false);
    Node& badge = icon->GetNode();
    // Tweens left from an earlier showing would pull against the new ones. The position is reset
    // as well, since the win streak path leaves the badge at kRaisedY.
    Tweens::Kill(badge);
    badge.SetAnchoredPosition({0, 0});
    badge.SetLocalScale(0.f);
    Tweens::Scale(badge, 1.f, kPopSeconds).OnComplete([this, &badge] {
        Pulse(badge, 4).OnComplete({this, &PopupHardLevel::ShowWinStreakSection});
    });
    Dress(type);
    Show(true);
}

void PopupHardLevel::ShowWinStreakSection() {
    Node& badge = icon->GetNode();
    // Without offers the continue button stays hidden, so the popup has to close itself once the
    // second pulse ends.
    if (!IsWinStreakOpen()) {
        badge.SetLocalScale(1.f);
        Pulse(badge, 2).OnComplete({this, &PopupHardLevel::OnClickBtnContinue});
        return;
    }
    Tweens::Scale(badge, kRaisedScale, kShrinkSeconds);
    // The offers hang on the move and not on the shrink, because the move is the longer of the two
    // (0.4 against 0.18 seconds).
    Tweens::LocalMoveY(badge, kRaisedY, kRaiseSeconds).OnComplete({this, &PopupHardLevel::ShowWinStreakPopup});
    if (Constants::ASSIST_INTENTION()) GameManager::Instance()->DifficultyController->ShowPopUpBreakOff();
}

void PopupHardLevel::ShowWinStreakPopup() {
    ShowOffers(true);
    PopupWinStreak->Init();
    PopupSale->Init();
    RefreshCurrencies();
    // The explanation opens by itself once. While the constant is off the flag is left as it is,
    // so the explanation can still come later.
    if (!WinStreakHelper::GetFirstWinStreak() || !Constants::SHOW_WINSTREAK_TUTS()) return;
    PopupWinStreakInfo->Show(true);
    WinStreakHelper::SetFirstWinStreak(false);
}

Node& PopupHardLevel::GetItemSalePosition(int itemIndex, int prizeIndex) const {
    return PopupSale->GetItemPosition(itemIndex, prizeIndex);
}

void PopupHardLevel::ShowOffers(bool shown) {
    btnContinue->SetActive(shown);
    btnStreakInfo->SetActive(shown);
    Currencies->SetActive(shown);
    PopupWinStreak->SetActive(shown);
    PopupSale->SetActive(shown);
}

void PopupHardLevel::RefreshCurrencies() {
    const Profile& wallet = GameManager::Instance()->Profile();
    gold_->SetText(Strings::GroupThousands(wallet.GetGold()));
    tokens_->SetText(Strings::GroupThousands(wallet.GetToken()));
    semiTokens_->SetText(Strings::GroupThousands(wallet.GetSemiToken()));
}

void PopupHardLevel::OnClickBtnStreakInfo() {
    PopupWinStreakInfo->Show(true);
}

Routine PopupHardLevel::IClosePopup(float duration) {
    txtTimeLeft->SetActive(true);
    // Waits one second a step and rounds a fraction up: 6 takes six steps, 2.5 takes three (2.5,
    // 1.5, 0.5). Zero or less closes at once.
    for (float left = duration; left > 0; --left) {
        txtTimeLeft->SetText(Strings::Format("{0}", left));
        co_await Seconds(1);
    }
    OnClosePopup();
}

void PopupHardLevel::OnClickBtnContinue() {
    OnClosePopup();
}

void PopupHardLevel::OnClosePopup() {
    OnBackPressed();
    if (Statistic::GetField(Statistic::piggy_earn_in_streak) == 1) EventBroker::Instance()->EmitPiggyEarnStreakEvent();
    GameManager::Instance()->StartCurrentLevel();
}
