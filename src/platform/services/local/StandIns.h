// The run's local stand-ins, for those who play the outside world: their views, tests and playtest.
// The game itself goes through Services.h.
#pragma once

#include "platform/Device.h"
#include "platform/services/local/Journal.h"
#include "platform/services/local/LocalAdNetwork.h"
#include "platform/services/local/LocalForms.h"
#include "platform/services/local/LocalLinks.h"
#include "platform/services/local/LocalNotifications.h"
#include "platform/services/local/LocalRemoteConfig.h"
#include "platform/services/local/LocalReporting.h"
#include "platform/services/local/LocalStore.h"
#include "platform/services/local/Rumble.h"
#include "platform/services/local/Switches.h"

namespace platform {

class StandIns {
public:
    StandIns(const DeviceOptions& options, DateTime now);

    static StandIns& Current() { return Device::Current().Outside(); }

    // Both edit the folder's files, and need no device. A switch also takes effect in a running game, and throws
    // std::invalid_argument when its name or value is unknown. A remote value is in force from the next start.
    static void SetSwitch(const std::filesystem::path& folder, std::string_view name, const Json& value);
    static void SetRemoteValue(const std::filesystem::path& folder, std::string_view key, const Json& value);
    // When the device asks for it (Device::Rewrites): writes what the game's side of the services keeps in the folder.
    void WriteAgain();

    Switches switches;
    Journal journal;
    LocalRemoteConfig remoteConfig{switches};
    LocalReporting reporting{switches, journal};
    LocalConsent consent;
    LocalReview review{switches};
    LocalAdNetwork mediatedAds{switches, consent};
    LocalAdNetwork directAds{switches, consent};
    LocalAdNetwork audioAds{switches, consent, "audio"};
    LocalStore store{switches};
    LocalNotifications notifications;
    LocalLinks links;
    Rumble rumble;
};

}  // namespace platform
