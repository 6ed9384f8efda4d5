#include "core/splash/LoadingStartManager.h"

#include "core/config/Constants.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "monetisation/ads/AdManager.h"
#include "monetisation/startup/GameService.h"
#include "monetisation/startup/PopupGDPRManager.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "ui/localization/LocalizationManager.h"

namespace Nimbrel {
namespace {

constexpr int kMasterScene = 1;
constexpr int kSettlingFrames = 5;

}  // namespace

void LoadingStartManager::OnCreate() {
    SetInstance(this);
}

void LoadingStartManager::Start() {
    popupGDPR->ActInitDone = {this, &LoadingStartManager::Init};
    StartRoutine(AskForConsent());
    Application::OnFocus().Add(this, &LoadingStartManager::OnAppStateChanged);
}

// The consent form speaks the language that the game will show, and a first start takes that from the remote values.
// They are waited for no longer than the bar takes to fill: a fetch that never answers holds nothing up, and the form
// then speaks the stored or the default language, as the game after it will.
Routine LoadingStartManager::AskForConsent() {
    const double giveUp = Time::UnscaledNow() + timeLoading;
    while (!GameService::Instance()->IsLoadRemoteConfigSucces && Time::UnscaledNow() < giveUp) co_await NextFrame();
    Localization::LocalizationManager::RestoreLocale();
    popupGDPR->CheckGDPR();
}

void LoadingStartManager::Init() {
    Log::Info("Init Splash");
    AdManager::Instance()->Init();
    Scenes::KeepAcrossLoads(GetNode());
    StartRoutine(RunLoadingBar());
}

void LoadingStartManager::LoadMasterLevel() {
    Log::Info("Loading master scene");
    loadSceneAsync = Scenes::Load(kMasterScene, LoadMode::Single);
}

std::optional<std::string> LoadingStartManager::Fault() const {
    if (!loadSceneAsync || loadSceneAsync->error.empty()) return std::nullopt;
    return loadSceneAsync->error;
}

void LoadingStartManager::OnAppStateChanged(bool isForeground) {
    Log::Info("App State is {}", isForeground ? "Foreground" : "Background");
    if (isForeground && !group && Constants::ENABLE_AOA()) AdManager::Instance()->ShowAOA();
}

void LoadingStartManager::CheckShowAOA() {
    if (Prefs::GetBool("isFirstShowAOA")) AdManager::Instance()->ShowAOA();
    Prefs::SetBool("isFirstShowAOA", true);
}

Routine LoadingStartManager::RunLoadingBar() {
    for (int frame = 0; frame < kSettlingFrames; ++frame) co_await NextFrame();
    LoadMasterLevel();
    const bool isChristmas = Constants::ACTIVATE_EVENTS_CHRISTMAS();
    eventCanvasGroup->SetActive(isChristmas);
    Tweens::Fill(isChristmas ? *imgEventLoading : *imgLoading, 0.9f, timeLoading)
        .SetEase(Ease::OutQuint)
        .Unscaled()
        .OnComplete([this] { StartRoutine(FadeOut()); });
}

// On unscaled time throughout: the game already runs under the overlay, and a popup there may pause it.
Routine LoadingStartManager::FadeOut() {
    co_await RealSeconds(0.5f);
    while (!loadSceneAsync->isDone) co_await NextFrame();
    Tweens::Fill(*imgLoading, 1, 0.1f).Unscaled();
    Tweens::Fade(*group, 0, 0.2f).Unscaled().OnComplete([this] { group->GetNode().Destroy(); });
}

}  // namespace Nimbrel
