/*
 * Brings up attribution, analytics, remote values, messaging and the social network at launch,
 * then reports the player once the save exists. Attribution and the social network answer through
 * callbacks, while the InitServices routine waits frame by frame, first for the analytics check
 * and then for PlayerDataManager. AnalyticsInitialized decides whether campaign data is sent or
 * stored for later. IsLoadRemoteConfigSucces is also set when analytics cannot start, so that a
 * failure does not hold up the splash.
 */
#include "monetisation/startup/GameService.h"

#include "core/Helper.h"
#include "core/config/CorvaneRemoteConfig.h"
#include "core/save/PlayerDataManager.h"
#include "core/save/PrefsManager.h"
#include "monetisation/analytics/Analytics.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/services/ReportingServices.h"
#include "platform/services/Services.h"

namespace {

constexpr char kInstallVersion[] = "1.0.65";
constexpr char kConversionKey[] = "conversion_data";
constexpr char kFirstSessionKey[] = "first_session";
constexpr double kSessionTimeoutMinutes = 30;

}  // namespace

// With isDestroy set, this object must neither replace the shared instance nor outlive its scene.
void GameService::OnAwake() {
    if (isDestroy) return;
    SetInstance(this);
    Scenes::KeepAcrossLoads(GetNode());
}

void GameService::Start() {
    // The answer may come before analytics is up or after it. LogCampaignDictionary handles both,
    // so this call need not wait for InitData.
    Services::Attribution().Initialize(Services::Setting("attribution_dev_key"),
                                       Callback<const std::string&>(this, &GameService::LogCampaignDictionary));
    InitData();
    InitSocial();
}

void GameService::InitData() {
    Services::Analytics().CheckDependencies(Callback<bool>(this, [this](bool available) {
        servicesReady = available ? VerifyServices::Done : VerifyServices::Error;
        if (!available) Log::Error("the analytics platform's dependencies are not available");
    }));
    // The routine may start before or after the callback has run, since servicesReady begins as
    // Verifying and the routine looks at it anew in each frame.
    StartRoutine(InitServices());
}

Routine GameService::InitServices() {
    while (servicesReady == VerifyServices::Verifying) co_await NextFrame();
    // No remote values come, and the splash waits for them no longer.
    if (servicesReady == VerifyServices::Error) {
        IsLoadRemoteConfigSucces = true;
        co_return;
    }
    // A std::exception in this step is caught inside RunAnalyticsStep, so the installation id and
    // messaging are still set up after it.
    RunAnalyticsStep(&GameService::InitializeServices);
    InitInstallIdAsync();
    InitMessaging();
    // What is reported of the player comes from the save, which arrives with the master scene.
    while (!PlayerDataManager::Instance()) co_await NextFrame();
    if (AnalyticsInitialized) RunAnalyticsStep(&GameService::ReportPlayer);
}

// Runs one step and closes the gate if it throws. If RemoteConfigInit throws, no fetch has begun
// and the splash is released here; if EnableCollection throws, the fetch is already running and
// its own callback releases the splash.
void GameService::RunAnalyticsStep(void (GameService::*step)()) {
    try {
        (this->*step)();
    } catch (const std::exception& error) {
        Log::Error("analytics did not start: {}", error.what());
        AnalyticsInitialized = false;
        // A fetch that has begun still brings its values, and the splash waits for them.
        if (!fetchBegun) IsLoadRemoteConfigSucces = true;
    }
}

void GameService::InitializeServices() {
    AnalyticsInitialized = true;
    CorvaneRemoteConfig::RemoteConfigInit();
    CorvaneRemoteConfig::FetchData({this, [this] { IsLoadRemoteConfigSucces = true; }});
    // Set only after FetchData has returned, so that a throw from the call itself counts as no
    // fetch.
    fetchBegun = true;
    Services::Analytics().EnableCollection(TimeSpan::FromMinutes(kSessionTimeoutMinutes));
}

void GameService::ReportPlayer() {
    Analytics::SetDaysPlaying(std::to_string(Helper::GetDaysPlaying()));
    Analytics::SetInstallVersion(kInstallVersion);
    Analytics::SetLevelReach(std::to_string(Helper::GetDisplayLevel()));
    // A missing key reads as 1, so the block runs once per installation. The play count keeps out
    // a player whose save already has more than one play although the key was not yet written.
    if (Prefs::GetInt(kFirstSessionKey, 1) == 1) {
        Prefs::SetInt(kFirstSessionKey, 0);
        if (PlayerDataManager::Instance()->GetPlayTimes() <= 1) Analytics::LogEarnBoosterDefault();
    }
    if (Prefs::HasKey(kConversionKey)) {
        const std::string waiting = PrefsManager::GetStringPrefs(kConversionKey, "");
        // InitServices calls this step only with the gate open, so the text is sent now and not
        // stored a second time. The key is deleted after that, and an empty text is dropped with
        // it.
        if (!waiting.empty()) LogCampaignDictionary(waiting);
        Prefs::DeleteKey(kConversionKey);
    }
}

void GameService::LogCampaignDictionary(const std::string& conversion) {
    Log::Debug("conversion data: {}", conversion);
    if (!AnalyticsInitialized) {
        PrefsManager::SetStringPrefs(conversion, kConversionKey);
        Prefs::SetInt(kConversionKey, 1);
        return;
    }
    // Throwing would close the gate before the waiting flag is deleted, and so again at every start.
    const auto fields = Json::TryParse(conversion);
    if (!fields || !fields->IsObject()) return Log::Error("the conversion data is not a JSON object");
    Json parameters = Json::Object();
    for (const auto& [key, value] : fields->Members()) {
        // Strings are taken as they are, because Dump would put quotes round them. {"source": "a",
        // "clicks": 3} becomes cd_source = a and cd_clicks = 3, both as text.
        parameters.Set("cd_" + key, value.IsString() ? value.AsString() : value.Dump());
    }
    Services::Analytics().LogEvent("conversion_data", parameters);
}

void GameService::InitInstallIdAsync() {
    Services::Analytics().GetInstallId([](std::optional<std::string> id) {
        if (!id) return Log::Error("cannot get the installation id");
        Log::Debug("installation id: {}", *id);
        Analytics::SetInstallId(*id);
    });
}

void GameService::InitMessaging() {
    // Whoever has the token can send messages to this device, so it stays out of the log.
    Services::Messaging().Subscribe(
        [](const std::string&) { Log::Info("Received Registration Token: (hidden)"); },
        [](const std::string& from) { Log::Info("Received a new message from: {}", from); });
}

void GameService::InitSocial() {
    SocialService& social = Services::Social();
    if (social.IsInitialized()) return social.ActivateApp();
    social.Initialize(Callback<>(this, &GameService::InitCallback), Callback<bool>(this, &GameService::OnHideGame));
}

void GameService::InitCallback() {
    // The callback carries no result, so the service itself is asked whether it started.
    if (!Services::Social().IsInitialized()) return Log::Warning("the social network's service did not start");
    Services::Social().ActivateApp();
}
