#include "board/timer/PopupTimeOut.h"

#include <algorithm>

#include "board/boosters/SkillManager.h"
#include "board/timer/Timer.h"
#include "board/world/WorldAPI.h"
#include "core/config/Constants.h"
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
    booster = IsCampaign() ? Booster::ExtraTime : Booster::ExtraTime_Gold;
    txtTime->SetText(Strings::Format("+{0}s", Timer::ReviveSeconds()));
    txtTimeSlash->SetActive(IsCampaign() && PlayerDataManager::Instance()->GetPlayTimes() > 0);

    tokenPrice = std::max(1, Statistic::GetField(CounterKey()) - Constants::BOOSTER_VIDEO_LIMIT() + 2);
    txtSemiTokenPrice->SetText(std::to_string(tokenPrice));
    txtCoinPrice->SetText(std::to_string(tokenPrice * Constants::TOKEN_2_GOLD));
    btnGold->SetActive(!IsCampaign());
    btnSemiToken->SetActive(IsCampaign());

    const Ref<LevelManager> level = LevelManager::Instance();
    ShowOfferOrBomb(level && level->worldAPI && level->worldAPI->IsBlownUp());
}

void PopupTimeOut::ShowOfferOrBomb(bool isBomb) {
    kit::SetLabel(*title_, isBomb ? "TimeOut/BombTitle" : "TimeOut/Title");
    offer_->SetActive(!isBomb);
    bombNotice_->SetActive(isBomb);
}

std::string PopupTimeOut::CounterKey() const {
    return Statistic::Booster + EnumName(booster);
}

std::string PopupTimeOut::Placement() const {
    return "booster" + EnumName(booster);
}

void PopupTimeOut::OnClickBtnVideo() {
    const auto onRewarded = [this](int) {
        if (!IsShow() || !offer_->ActiveSelf()) return;
        CountPurchase();
        ActivateAddTime();
    };
    NimbrelAdManager::ShowAdsReward({this, onRewarded}, "video_" + EnumName(booster));
}

void PopupTimeOut::OnClickBtnSemiToken() {
    GameManager& game = *GameManager::Instance();
    if (game.Profile().GetSemiToken() < tokenPrice) return;
    game.Profile().AddSemiToken(-tokenPrice, Placement());
    CountPurchase();
    ActivateAddTime();
}

void PopupTimeOut::OnClickBtnGold() {
    Profile& wallet = GameManager::Instance()->Profile();
    const int price = tokenPrice * Constants::TOKEN_2_GOLD;
    if (wallet.GetGold() < price) return;
    wallet.AddGold(-price, Placement());
    CountPurchase();
    ActivateAddTime();
}

void PopupTimeOut::CountPurchase() {
    Statistic::SetField(CounterKey(), Statistic::GetField(CounterKey()) + 1, Statistic::Mode::InScene);
}

void PopupTimeOut::ActivateAddTime() {
    OnBackPressed();
    SkillManager::SetSkillTurn(booster, std::max(SkillManager::GetSkillTurn(booster) - 1, 0));
    EventBroker::Instance()->EmitActivateBoosterEvent(booster);
}

void PopupTimeOut::OnClickBtnClose() {
    OnBackPressed();
    UiController& ui = *GameManager::Instance()->uiController;
    if (!IsCampaign() || !LivesHelper::IsUseLive()) return ui.OpenUiLose();
    Statistic::SetField(Statistic::stateQuitLevel, static_cast<int>(StateQuitGame::TimeOut), Statistic::Mode::InStage);
    ui.OpenPopupLoseStreak();
}
