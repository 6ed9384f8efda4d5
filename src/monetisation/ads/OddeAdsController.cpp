/*
 * Runs the audio ads: starts their network, loads the units listed in TypeAdsUse, and shows or
 * removes them on request. InitializeSDK has to succeed first, because OnInitialized is what
 * registers the listeners and makes the loads. All units share one event handler. They also share
 * cappedTime, which start-up, a display, a close and a removal each set anew, and which ShowAd
 * consults through IsCapping.
 */
#include "monetisation/ads/OddeAdsController.h"

#include <algorithm>

#include "core/config/CorvaneRemoteConfig.h"
#include "core/flow/StageData.h"
#include "core/save/PlayerDataManager.h"
#include "engine/render/Screen.h"
#include "engine/scene/Frame.h"
#include "engine/ui/Canvas.h"
#include "platform/Log.h"
#include "platform/services/ConsentService.h"
#include "platform/services/Services.h"

namespace {

struct Unit {
    TypeAdsOdee type;
    AdKind kind;
    // The setting that holds its placement id. The log gives this name, never the id.
    const char* setting;
};

// Ties each format that TypeAdsUse can name to the network's kind and the setting with its id. A
// format without a row is skipped at start-up.
constexpr Unit kUnits[] = {
    {TypeAdsOdee::ICON, AdKind::AudioIcon, "ICON_ID"},
    {TypeAdsOdee::REWARDED_ICON, AdKind::RewardedAudioIcon, "REWARDED_ICON_ID"},
    {TypeAdsOdee::BANNER, AdKind::AudioBanner, "BANNER_ID"},
    {TypeAdsOdee::REWARDED_BANNER, AdKind::RewardedAudioBanner, "REWARDED_BANNER_ID"},
};

const char* SettingOf(AdKind placement) {
    const auto* unit = std::ranges::find(kUnits, placement, &Unit::kind);
    // Reached for a kind outside the table, such as AdKind::Interstitial.
    if (unit == std::end(kUnits)) throw std::invalid_argument("Placement type is not supported");
    return unit->setting;
}

}  // namespace

bool OddeAdsController::IsCapping() {
    const int seconds = CorvaneRemoteConfig::GetIntConfig("config_capping_time_odee_ads", 120);
    // With the default of 120, an ad is held back at 119 seconds and allowed at 120. Without an
    // instance nothing counts as capped.
    return Instance() && (DateTime::Now() - Instance()->cappedTime).TotalSeconds() < seconds;
}

int OddeAdsController::START_LEVEL() {
    return CorvaneRemoteConfig::GetIntConfig("odee_ads_start_level", 5);
}

void OddeAdsController::OnCreate() {
    SetInstance(this);
    // Losing focus pauses the audio and regaining it resumes, hence the negation.
    Application::OnFocus().Add(this, [](bool focused) { Services::AudioAds().SetPaused(!focused); });
}

void OddeAdsController::InitializeSDK() {
    if (!Services::Consent().CanRequestAds()) return;
    Services::AudioAds().Initialize(Services::Setting("APP_KEY"), "",
                                    Callback<const std::string&>(this, &OddeAdsController::OnInitialized));
}

void OddeAdsController::OnInitialized(const std::string& error) {
    if (!error.empty()) return Log::Error("SDK Initialization failed: {0}", error);
    // Starts the interval at once, so the first ad has to wait it out as well.
    cappedTime = DateTime::Now();
    Log::Info("SDK Initialized successfully");
    for (const Unit& unit : kUnits) {
        if (std::ranges::count(TypeAdsUse, unit.type) > 0) CreateAdUnit(unit.kind);
    }
}

void OddeAdsController::CreateAdUnit(AdKind placement) {
    // Registered before the load, so that its outcome finds a listener.
    Services::AudioAds().Listen(placement, Callback<AdEvent, const AdInfo&>(this, &OddeAdsController::OnAdEvent));
    Services::AudioAds().Load(placement, Services::Setting(SettingOf(placement)));
    Log::Info("Ad units created");
}

void OddeAdsController::OnAdEvent(AdEvent event, const AdInfo& info) {
    switch (event) {
        case AdEvent::Loaded:
        case AdEvent::LoadFailed:
            Log::Info("AdOnAvailabilityChanged callback isAvailable: {}", event == AdEvent::Loaded);
            break;
        case AdEvent::Displayed:
            Log::Info("AdOnShow callback");
            cappedTime = DateTime::Now();
            break;
        case AdEvent::Hidden:
            Log::Info("AdOnClose callback with reason: {}", "ended");
            // Set again at the close, so the interval runs from the end of the ad: shown at second
            // 0 and closed at 30, it blocks until 150 by default.
            cappedTime = DateTime::Now();
            break;
        case AdEvent::RevenuePaid: Log::Info("audio impression from {}, worth {}", info.network, info.revenue); break;
        case AdEvent::RewardReceived: Log::Info("AdOnReward callback with amount: {}", 1); break;
        default: break;
    }
}

void OddeAdsController::ShowAd(AdKind placement) {
    // With the default start level of 5, stage 4 returns here and stage 5 goes on. Neither refusal
    // is logged, unlike the two below.
    if (PlayerDataManager::Instance()->IsNoAds() || StageData::DisplayStage() < START_LEVEL()) return;
    if (IsCapping()) return Log::Info("the capping time of audio ads has not passed");
    AdNetwork& network = Services::AudioAds();
    if (!network.IsReady(placement)) return Log::Warning("Ad {} is not available.", SettingOf(placement));
    if (iconAnchor) {
        // The network takes the anchor as a fraction of the screen: 270 of 1080 pixels across
        // gives 0.25. It is worked out before each show, so a moved anchor is followed.
        const Vec2 fraction = Canvas::ToScreen(iconAnchor->Position()) / Vec2(Screen::Size());
        network.SetIconAnchor({fraction.x, fraction.y});
    }
    network.Show(placement);
}

void OddeAdsController::RemoveAd(AdKind placement) {
    Services::AudioAds().Hide(placement);
    Log::Info("Ad {} removed.", SettingOf(placement));
    // A removal restarts the interval just as a close does, so another ad cannot follow
    // immediately.
    cappedTime = DateTime::Now();
}
