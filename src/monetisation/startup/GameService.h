// Starts the outside services at launch. It lives from the splash scene on, so that remote values are in force
// before the master scene reads them.
#pragma once

#include "core/scene/Singleton.h"

enum class VerifyServices { Verifying, Done, Error };

class GameService : public Singleton<GameService> {
public:
    // The gate of every Analytics call. Once a failed start has closed it, it stays closed for the run.
    bool AnalyticsInitialized = false;
    // The fetch has ended, whatever its outcome, or none will be made.
    bool IsLoadRemoteConfigSucces = false;

    // Until analytics is up, the text waits in the preferences.
    void LogCampaignDictionary(const std::string& conversion);

private:
    void OnAwake() override;
    void Start() override;

    void InitData();
    Routine InitServices();
    void InitializeServices();
    void ReportPlayer();
    void RunAnalyticsStep(void (GameService::*step)());
    void InitInstallIdAsync();
    void InitMessaging();
    void InitSocial();
    void InitCallback();
    void OnHideGame(bool) {}

    VerifyServices servicesReady = VerifyServices::Verifying;
    bool fetchBegun = false;
};
