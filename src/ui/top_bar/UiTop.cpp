/*
 * Shows the gold, token and semi-token amounts of the profile, either at once or as a short count
 * with a pulse. An actionUITop event names a currency; UpdateUIHaveAnim reads its amount and
 * starts a count from the tmp field, which holds the number last shown. When a count ends, it
 * calls the plain update of its currency, which reads the wallet afresh.
 */
#include "ui/top_bar/UiTop.h"

#include "core/flow/GameManager.h"
#include "core/save/PlayerDataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "monetisation/analytics/Analytics.h"
#include "monetisation/shop/ShopIAP.h"
#include "platform/Strings.h"
#include "ui/lobby/LobbyTaskbar.h"

namespace {

constexpr float kCountSeconds = 0.3f;
constexpr float kPulseScale = 1.4f;

const Profile& Wallet() {
    return GameManager::Instance()->Profile();
}

// Shown and the label change together, so an interrupted count resumes from the number on screen:
// a count from 100 to 200 that is killed at 150 goes on from 150.
void ShowNumber(Text& label, int& shown, int value) {
    shown = value;
    label.SetText(Strings::GroupThousands(value));
}

}  // namespace

void UiTop::Start() {
    PlayerDataManager::Instance()->actionUITop.Add(this, &UiTop::UpdateUIHaveAnim);
    UpdateUiGold(TypeItem::Coin);
    UpdateUiToken();
    UpdateUiSemiToken();
    btnAddGold->OnClick(this, &UiTop::OnClickButtonAddGold);
    btnAddToken->OnClick(this, &UiTop::OnClickButtonAddToken);
    btnAddSemiToken->OnClick(this, &UiTop::OnClickButtonAddSemiToken);
}

void UiTop::LateUpdate() {
    // Those screens have headers of their own.
    row_->SetActive(!Nimbrel::Lobby::Taskbar::LobbyTaskbar::IsAnyTabScreenShown());
}

void UiTop::OnClickButtonAddGold() {
    Analytics::LogEventTabButton("add_gold");
    ShopIAP::OpenAt(ShopIAP::kAtGold);
}

void UiTop::OnClickButtonAddToken() {
    Analytics::LogEventTabButton("add_token");
    ShopIAP::OpenAt(ShopIAP::kAtTokens);
}

void UiTop::OnClickButtonAddSemiToken() {
    Analytics::LogEventTabButton("add_semi_token");
    ShopIAP::OpenAt(ShopIAP::kAtSemiTokens);
}

// The event carries no amount, so it has to be raised after the wallet has changed. A type without
// a case here does nothing.
void UiTop::UpdateUIHaveAnim(TypeItem type) {
    switch (type) {
        case TypeItem::Coin: SetTextCoin(Wallet().GetGold()); return PlayAnimationScale(txtGold->GetNode());
        case TypeItem::Token: SetTextToken(Wallet().GetToken()); return PlayAnimationScale(txtToken->GetNode());
        case TypeItem::Semi_Token:
            SetTextSemiToken(Wallet().GetSemiToken());
            return PlayAnimationScale(txtSemiToken->GetNode());
    }
}

void UiTop::UpdateUiGold(TypeItem type) {
    if (type == TypeItem::Coin) ShowNumber(*txtGold, tmpCoin, Wallet().GetGold());
}

void UiTop::UpdateUiToken() {
    ShowNumber(*txtToken, tmpToken, Wallet().GetToken());
}

void UiTop::UpdateUiSemiToken() {
    ShowNumber(*txtSemiToken, tmpSemiToken, Wallet().GetSemiToken());
}

void UiTop::SetTextCoin(int coin) {
    // Two live counts would both write txtGold and tmpCoin, and the number would jump between
    // them.
    tweenCoin.Kill();
    tweenCoin = Count(*txtGold, tmpCoin, coin).OnComplete([this] { UpdateUiGold(TypeItem::Coin); });
}

void UiTop::SetTextToken(int token) {
    tweenToken.Kill();
    tweenToken = Count(*txtToken, tmpToken, token).OnComplete([this] { UpdateUiToken(); });
}

void UiTop::SetTextSemiToken(int token) {
    tweenSemiToken.Kill();
    tweenSemiToken = Count(*txtSemiToken, tmpSemiToken, token).OnComplete([this] { UpdateUiSemiToken(); });
}

Tween UiTop::Count(Text& label, int& shown, int to) {
    // The lambda holds references, so the label and the counter must outlive the tween. The
    // callers pass members, not locals.
    return Tweens::Int(this, shown, to, kCountSeconds, [&](int value) { ShowNumber(label, shown, value); }).Unscaled();
}

void UiTop::PlayAnimationScale(Node& label) {
    // Both scales are absolute, so a pulse cut off half-way does not add to the next one, which
    // still ends at 1.
    Tweens::Kill(label);
    // Both halves are unscaled, or a purchase during a pause would leave the number swollen.
    Tweens::Sequence(label)
        .Append(Tweens::Scale(label, kPulseScale, 0.1f))
        .Append(Tweens::Scale(label, 1.f, 0.05f))
        .Unscaled();
}
