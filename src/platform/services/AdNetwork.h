// A source of ads. It holds at most one ad of each kind.
#pragma once

#include <functional>
#include <map>
#include <string>

enum class AdKind {
    Interstitial,
    Rewarded,
    RewardedInterstitial,
    AppOpen,
    Banner,
    Rectangle,
    AudioIcon,
    RewardedAudioIcon,
    AudioBanner,
    RewardedAudioBanner,
};

enum class AdEvent { Loaded, LoadFailed, Displayed, DisplayFailed, RevenuePaid, Clicked, RewardReceived, Hidden };

struct AdInfo {
    std::string network;
    std::string unitId;
    std::string placement;
    // In US dollars.
    double revenue = 0;
    // Of the two failures.
    std::string error;
};

// A point of the window, from (0, 0) at its lower left to (1, 1).
struct AdAnchor {
    float x = 0.5f;
    float y = 0.5f;
};

class AdNetwork {
public:
    using Listener = std::function<void(AdEvent, const AdInfo&)>;
    using Extras = std::map<std::string, std::string>;

    virtual ~AdNetwork() = default;

    // `error` is empty on success.
    virtual void Initialize(const std::string& key, const std::string& userId,
                            std::function<void(const std::string& error)> done) = 0;
    virtual std::string CountryCode() const = 0;
    // Replaces the kind's listener.
    virtual void Listen(AdKind kind, Listener listener) = 0;

    // Banners, rectangles and audio ads stay loaded; a full-screen ad is used up by showing it.
    virtual void Load(AdKind kind, const std::string& unitId, const Extras& extras = {}) = 0;
    virtual bool IsReady(AdKind kind) const = 0;
    // A banner or rectangle that is still loading appears when it has loaded.
    virtual void Show(AdKind kind, const std::string& placement = {}) = 0;
    // Not for the full-screen kinds, which only the player closes.
    virtual void Hide(AdKind kind) = 0;
    virtual void Destroy(AdKind kind) = 0;

    // For audio ads: where the icon goes, and whether the game has left the foreground.
    virtual void SetIconAnchor(AdAnchor anchor) = 0;
    virtual void SetPaused(bool paused) = 0;
};
