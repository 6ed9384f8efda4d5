/*
 * Gives a placement its interstitial at once, or after a countdown that pays gold. ShowInter looks
 * first for a break already running, then at the rules and at whether an ad is loaded. Both of its
 * paths end in GameManager's ShowInterAdsEndGame, the delayed one from the TeaBreak routine, whose
 * handle marks the break in progress.
 */
#include "monetisation/ads/InterIngame.h"

#include <algorithm>

#include "core/config/Constants.h"
#include "core/config/CorvaneRemoteConfig.h"
#include "core/flow/GameManager.h"
#include "core/save/PlayerDataManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "monetisation/ads/AdManager.h"
#include "ui/localization/LocalizationHelper.h"

namespace {

// Seconds. Nothing can be tapped meanwhile.
constexpr int kLongestTeaBreak = 30;
constexpr float kPanelLingerSeconds = 0.5f;

bool IsInterstitialDue(const std::string& placement) {
    const auto game = GameManager::Instance();
    if (StageData::DisplayStage() < CorvaneRemoteConfig::GetIntConfig("config_level_start_show_inter_ads", 5))
        return false;
    if (PlayerDataManager::Instance()->IsNoAds()) return false;
    // Only quit_level can pass during capping, and only while its own constant is off.
    const bool ignoresCapping = placement == "quit_level" && !Constants::ENABLE_CAPPING_TIME_QUIT_GAME();
    if (game->IsCapping() && !ignoresCapping) return false;
    const bool inEasyLevel = game->levelPassInStage == 0 && game->CurrentGameState() == GameState::IN_GAME;
    return !inEasyLevel || Constants::SHOW_INTER_EASY_STAGE();
}

}  // namespace

int InterIngame::TeaBreakDuration() {
    // A configured 45 becomes 30, and -3 becomes 0, which means no break.
    return std::clamp(CorvaneRemoteConfig::GetIntConfig("tea_break_duration", 0), 0, kLongestTeaBreak);
}

bool InterIngame::ShowInter(const std::string& placement) {
    // A second break beside the first would pay its gold again, for one ad.
    if (teaBreak_) return true;
    // The load check comes last because it requests an ad when none is loaded, which is pointless
    // for a break that is not due.
    if (!IsInterstitialDue(placement) || !AdManager::Instance()->IsInterstitialLoaded(AdManager::kInterstitial))
        return false;
    const int duration = TeaBreakDuration();
    panel->SetActive(duration > 0);
    if (duration > 0) {
        teaBreak_ = StartRoutine(TeaBreak(placement, duration));
    } else {
        GameManager::Instance()->ShowInterAdsEndGame(placement);
    }
    return true;
}

void InterIngame::CancelShowInter() {
    teaBreak_.Stop();
    panel->SetActive(false);
}

Routine InterIngame::TeaBreak(std::string placement, int duration) {
    reward->SetActive(true);
    // Paid as the break starts, so CancelShowInter does not take it back.
    GameManager::Instance()->Profile().AddGold(kTeaBreakGold, "inter_ingame");
    float elapsed = 0;
    ShowCountdown(elapsed, duration);
    while (elapsed < duration) {
        co_await NextFrame();
        // Unscaled time keeps the countdown moving while the game is paused.
        elapsed += Time::UnscaledDelta();
        ShowCountdown(elapsed, duration);
    }
    GameManager::Instance()->ShowInterAdsEndGame(placement);
    co_await RealSeconds(kPanelLingerSeconds);
    panel->SetActive(false);
}

void InterIngame::ShowCountdown(float elapsed, int duration) {
    progress->SetFillAmount(std::min(elapsed / duration, 1.0f));
    // With a duration of 5 and 3.4 elapsed, the cast gives 3 and the text shows 2. The lower bound
    // keeps it from ending on 0.
    text->SetText(LocalizationHelper::Format("TeaBreak/AdIn", std::max(duration - static_cast<int>(elapsed), 1)));
}
