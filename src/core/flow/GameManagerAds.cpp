// Banners, interstitials, and the clocks that pace ads and sales.
#include "core/config/Constants.h"
#include "core/config/CorvaneRemoteConfig.h"
#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "core/save/PlayerDataManager.h"
#include "monetisation/ads/AdManager.h"
#include "platform/Log.h"

namespace {
// The window ends as soon as the full time has passed: with 30 seconds, 29 elapsed is still
// within, 30 is not. A limit of 0 is over at once.
bool IsWithin(int seconds, DateTime since) {
    return (DateTime::Now() - since).TotalSeconds() < seconds;
}
}  // namespace

void GameManager::LoadBannerAds() {
    if (PlayerDataManager()->IsNoAds()) return;
    AdManager::Instance()->ShowBanner(1);
    EventBroker::Instance()->EmitLoadBannerEvent();
}

// Leaves cappedTime alone; ShowInterAdsEndGame sets it before it comes here.
bool GameManager::ShowInterAds(const std::string& placement) {
    if (PlayerDataManager()->IsNoAds()) return false;
    Log::Info("inter");
    return AdManager::Instance()->ShowInterstitial(placement, AdManager::kInterstitial);
}

bool GameManager::ShowInterAdsEndGame(const std::string& placement) {
    const int firstStage = CorvaneRemoteConfig::GetIntConfig("config_level_start_show_inter_ads", 5);
    // The display stage counts, not the one being played: with the default of 5, a player at stage
    // 9 who replays stage 2 passes this check.
    if (StageData::DisplayStage() < firstStage || PlayerDataManager()->IsNoAds()) return false;
    cappedTime = DateTime::Now();
    return ShowInterAds(placement);
}

bool GameManager::IsCapping() const {
    return IsWithin(Constants::CappingTime(), cappedTime);
}

// Each moment has its own clock and limit, so a sale shown during a level does not hold back the
// one after it. States other than END_GAME and IN_GAME, MID_GAME among them, use the lobby's pair.
bool GameManager::IsCappingShowSale() const {
    if (CurrentGameState() == GameState::END_GAME)
        return IsWithin(Constants::CappingSaleEndgame(), cappedTimeSaleEndgame);
    if (CurrentGameState() == GameState::IN_GAME) return IsWithin(Constants::CappingSaleRetry(), cappedTimeSaleRetry);
    return IsWithin(Constants::CappingSale(), cappedTimeSale);
}
