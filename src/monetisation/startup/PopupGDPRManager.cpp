/*
 * Takes the player through the consent step: refresh the consent information, show the form if one
 * is required, then report through ActInitDone. An error at either stage is logged and still ends
 * the step, so the caller must set ActInitDone before it calls CheckGDPR.
 */
#include "monetisation/startup/PopupGDPRManager.h"

#include "platform/Log.h"
#include "platform/services/ConsentService.h"
#include "platform/services/Services.h"

void PopupGDPRManager::CheckGDPR() {
    Log::Debug("consent status: {}", EnumName(Services::Consent().Status()));
    Services::Consent().UpdateInformation(false,
                                          Callback<const std::string&>(this, &PopupGDPRManager::OnConsentInfoUpdated));
}

void PopupGDPRManager::OnConsentInfoUpdated(const std::string& error) {
    if (!error.empty()) {
        ActInitDone();
        return Log::Error("UMP Error 1 {}", error);
    }
    Services::Consent().ShowFormIfRequired(Callback<const std::string&>(this, &PopupGDPRManager::OnFormDismissed));
}

void PopupGDPRManager::OnFormDismissed(const std::string& error) {
    if (!error.empty()) {
        Log::Error("UMP Error {}", error);
    } else {
        Log::Info("ads may {}be requested", Services::Consent().CanRequestAds() ? "" : "not ");
    }
    ActInitDone();
}
