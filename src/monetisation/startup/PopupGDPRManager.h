// The consent step of the splash scene.
#pragma once

#include "engine/scene/Component.h"

class PopupGDPRManager : public Component {
public:
    // Runs once, however the step ends. After a refusal the ad controllers serve nothing.
    Callback<> ActInitDone;

    void CheckGDPR();

private:
    void OnConsentInfoUpdated(const std::string& error);
    void OnFormDismissed(const std::string& error);
};
