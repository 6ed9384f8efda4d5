/*
 * Sells one more stretch of time after a lost level, or shows the bomb notice in its place. Init
 * refreshes the prices, the buttons and the choice between the two views, and a bomb that goes off
 * later switches the view through OnDisableAll. Tokens, gold and a rewarded video all end in
 * ActivateAddTime, which closes the popup and activates the booster. Both closing buttons share
 * one handler, which leads on to the lose screens.
 */
#include "board/timer/PopupTimeOut.h"

#include "board/boosters/BoosterPrice.h"
#include "board/timer/Timer.h"
#include "board/world/WorldAPI.h"
#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "core/flow/LevelManager.h"
#include "core/flow/Statistic.h"
#include "core/save/PlayerDataManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "monetisation/ads/NimbrelAdManager.h"
#include "platform/Strings.h"
#include "progress/lives/LivesHelper.h"
#include "ui/kit/Widgets.h"
#include "ui/pause/StateQuitGame.h"
#include "ui/shell/UiController.h"

namespace {

constexpr float kSlideSeconds = 0.33f;

bool IsCampaign() {
    return GameManager::Instance()->GameMode == GameMode::Campain;
}

void SlideIn(Node& section, float fromY, float toY) {
    // A slide left over from an earlier opening would pull against the new one.
    Tweens::Kill(section);
    section.SetAnchoredPosition({0, fromY});
    Tweens::AnchorMove(section, {0, toY}, kSlideSeconds).Unscaled();
}

}  // namespace

void PopupTimeOut::OnCreate() {
    UICanvas::OnCreate();
    btnClose->OnClick(this, &PopupTimeOut::OnClickBtnClose);
    btnGiveUp->OnClick(this, &PopupTimeOut::OnClickBtnClose);
    btnSemiToken->OnClick(this, &PopupTimeOut::OnClickBtnSemiToken);
    btnVideo->OnClick(this, &PopupTimeOut::OnClickBtnVideo);
    btnGold->OnClick(this, &PopupTimeOut::OnClickBtnGold);
    // A piece that was still falling at the time-out may hit a bomb behind the popup.
    EventBroker::Instance()->OnDisableAll.Add(this, [this] { ShowOfferOrBomb(true); });
}

void PopupTimeOut::Init() {
    SlideIn(*TitleSection, 800, 190);
    SlideIn(*ContentSection, -1500, 120);
    // Price, payment, purchase count and activation all read this field, so it must be set before
    // the rest of Init. The campaign pays in tokens and the other modes in gold.
    booster = IsCampaign() ? Booster::ExtraTime : Booster::ExtraTime_Gold;
    txtTime->SetText(Strings::Format("+{0}s", Timer::ReviveSeconds()));
    // The struck-out usual time makes sense only beside a larger grant, which needs a campaign
    // level with earlier play times: with one, the text reads +120s next to the crossed 60.
    txtTimeSlash->SetActive(IsCampaign() && PlayerDataManager::Instance()->GetPlayTimes() > 0);

    txtSemiTokenPrice->SetText(std::to_string(BoosterPrice::InTokens(booster)));
    txtCoinPrice->SetText(std::to_string(BoosterPrice::InGold(booster)));
    btnGold->SetActive(!IsCampaign());
    btnSemiToken->SetActive(IsCampaign());

    const Ref<LevelManager> level = LevelManager::Instance();
    // A missing level or board counts as not blown up, so the offer is shown.
    ShowOfferOrBomb(level && level->worldAPI && level->worldAPI->IsBlownUp());
}

void PopupTimeOut::ShowOfferOrBomb(bool isBomb) {
    kit::SetLabel(*title_, isBomb ? "TimeOut/BombTitle" : "TimeOut/Title");
    offer_->SetActive(!isBomb);
    bombNotice_->SetActive(isBomb);
}

void PopupTimeOut::OnClickBtnVideo() {
    const auto onRewarded = [this](int) {
        // The reward arrives some time after the click. By then the popup may be closed or a bomb
        // may have replaced the offer, and neither case may start the level again.
        if (!IsShow() || !offer_->ActiveSelf()) return;
        // This way does not go through Pay, so the purchase is counted here.
        BoosterPrice::CountPurchase(booster);
        ActivateAddTime();
    };
    NimbrelAdManager::ShowAdsReward({this, onRewarded}, "video_" + EnumName(booster));
}

void PopupTimeOut::OnClickBtnSemiToken() {
    // When the payment is refused the popup is not closed, and the token shop opens instead.
    if (BoosterPrice::Pay(booster)) return ActivateAddTime();
    GameManager::Instance()->uiController->OpenMiniShopIAP(TypeEquipment::SEMI_TOKEN);
}

void PopupTimeOut::OnClickBtnGold() {
    if (BoosterPrice::Pay(booster)) ActivateAddTime();
}

void PopupTimeOut::ActivateAddTime() {
    OnBackPressed();
    BoosterPrice::Activate(booster);
}

void PopupTimeOut::OnClickBtnClose() {
    OnBackPressed();
    UiController& ui = *GameManager::Instance()->uiController;
    // Without lives at stake there is no streak popup, and the lose screen follows directly.
    if (!IsCampaign() || !LivesHelper::IsUseLive()) return ui.OpenUiLose();
    // Written before the next popup opens, so that the reason for leaving is already on record by
    // then.
    Statistic::SetField(Statistic::stateQuitLevel, static_cast<int>(StateQuitGame::TimeOut), Statistic::Mode::InStage);
    ui.OpenPopupLoseStreak();
}
