// An ad network's stand-in. It keeps what is on show; app/standins draws that, and passes the player's taps back.
#pragma once

#include <optional>

#include "platform/services/AdNetwork.h"

class ConsentService;

namespace platform {

class Switches;

class LocalAdNetwork final : public AdNetwork {
public:
    // `startSwitch` is the switch whose "start_fails" fails Initialize, if any.
    LocalAdNetwork(const Switches& switches, const ConsentService& consent, std::string startSwitch = {})
        : switches_(switches), consent_(consent), startSwitch_(std::move(startSwitch)) {}

    void Initialize(const std::string& key, const std::string& userId,
                    std::function<void(const std::string&)> done) override;
    // The code for an unknown region.
    std::string CountryCode() const override { return "ZZ"; }
    void Listen(AdKind kind, Listener listener) override { slots_[kind].listener = std::move(listener); }
    void Load(AdKind kind, const std::string& unitId, const Extras& extras = {}) override;
    bool IsReady(AdKind kind) const override;
    void Show(AdKind kind, const std::string& placement = {}) override;
    void Hide(AdKind kind) override;
    void Destroy(AdKind kind) override;
    void SetIconAnchor(AdAnchor anchor) override { iconAnchor_ = anchor; }
    void SetPaused(bool paused) override { paused_ = paused; }

    bool IsShowing(AdKind kind) const;
    std::optional<AdKind> FullScreen() const { return fullScreen_; }
    AdAnchor IconAnchor() const { return iconAnchor_; }
    // Of the countdown of the full-screen or audio ad on show.
    double SecondsLeft() const { return secondsLeft_; }
    double Progress() const { return 1 - secondsLeft_ / duration_; }
    // Runs the countdown; an audio ad ends with it.
    void Play(double seconds);
    void Click(AdKind kind);
    // Closes the full-screen ad. A video pays only if its countdown has ended.
    void Close();

private:
    struct Slot {
        Listener listener;
        AdInfo info;
        bool loading = false;
        bool loaded = false;
        bool shown = false;
        bool paid = false;
    };

    // Empty when an ad of this kind can be had.
    std::string Obstacle(AdKind kind) const;
    void FinishLoading(AdKind kind);
    void ShowFullScreen(AdKind kind);
    void ReportImpression(AdKind kind);
    void Report(AdKind kind, AdEvent event, std::string error = {});
    void StartCountdown(AdKind kind);

    const Switches& switches_;
    const ConsentService& consent_;
    std::string startSwitch_;
    std::map<AdKind, Slot> slots_;
    std::optional<AdKind> fullScreen_;
    bool closing_ = false;
    bool paused_ = false;
    double duration_ = 1;
    double secondsLeft_ = 0;
    AdAnchor iconAnchor_;
};

}  // namespace platform
