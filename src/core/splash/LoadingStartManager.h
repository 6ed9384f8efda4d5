// The splash: settles consent, then loads the master scene behind a filling bar. It outlives its overlay, to show
// app-open ads and to hold the banner's strip.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"

class CanvasGroup;
class Image;
class PopupGDPRManager;
struct SceneOperation;

namespace Nimbrel {

class LoadingStartManager : public Component, public SceneInstance<LoadingStartManager> {
public:
    // The overlay; gone once the splash is over.
    Ref<CanvasGroup> group;
    Ref<Image> imgLoading;
    // The Christmas overlay, inside the plain one.
    Ref<CanvasGroup> eventCanvasGroup;
    Ref<Image> imgEventLoading;
    Ref<Node> BannerSection;
    Ref<PopupGDPRManager> popupGDPR;
    // Seconds for the bar to reach nine tenths.
    float timeLoading = 5;

    // Once consent is settled.
    void Init();
    void LoadMasterLevel();
    // The master scene could not be built: why, as the log told it.
    std::optional<std::string> Fault() const;
    void OnAppStateChanged(bool isForeground);
    // Shows an app-open ad from its second call on.
    void CheckShowAOA();

private:
    void Build() override;
    void OnCreate() override;
    void Start() override;
    Routine AskForConsent();
    Routine RunLoadingBar();
    Routine FadeOut();

    std::shared_ptr<SceneOperation> loadSceneAsync;
};

}  // namespace Nimbrel
