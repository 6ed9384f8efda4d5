/*
 * Plays the part of an ad network with one slot per ad kind, which holds its listener, load state
 * and visibility. Load answers a frame later through FinishLoading, Show starts the impression,
 * and Play, Click and Close carry the ad on to its end. Obstacle decides from consent and switches
 * both whether a load succeeds and whether a loaded ad is still ready. Events leave through
 * Report, which hands them to the slot's listener in a later frame.
 */
#include "platform/services/local/LocalAdNetwork.h"

#include <algorithm>

#include "platform/services/ConsentService.h"
#include "platform/services/local/Answer.h"
#include "platform/services/local/Switches.h"

namespace platform {
namespace {

enum class Shape { FullScreen, Strip, Audio };

struct Format {
    const char* switchName;
    Shape shape;
    bool rewards;
    double seconds;
    // Made up: a placeholder earns nothing.
    double revenue;
};

Format FormatOf(AdKind kind) {
    switch (kind) {
        case AdKind::Interstitial: return {"interstitial", Shape::FullScreen, false, 2, 0.005};
        case AdKind::Rewarded:
        case AdKind::RewardedInterstitial: return {"rewarded", Shape::FullScreen, true, 3, 0.01};
        case AdKind::AppOpen: return {"app_open", Shape::FullScreen, false, 2, 0.004};
        case AdKind::Banner:
        case AdKind::Rectangle: return {"banner", Shape::Strip, false, 0, 0.0005};
        case AdKind::AudioIcon:
        case AdKind::AudioBanner: return {"audio", Shape::Audio, false, 6, 0.002};
        case AdKind::RewardedAudioIcon:
        case AdKind::RewardedAudioBanner: break;
    }
    return {"audio", Shape::Audio, true, 6, 0.002};
}

}  // namespace

void LocalAdNetwork::Initialize(const std::string&, const std::string&, std::function<void(const std::string&)> done) {
    AnswerLater(std::move(done), std::string(switches_.Is(startSwitch_, "start_fails") ? "switched to fail" : ""));
}

// Consent is asked first, so a refusal hides the other reasons. The text goes out as the error of
// LoadFailed.
std::string LocalAdNetwork::Obstacle(AdKind kind) const {
    if (!consent_.CanRequestAds()) return "NoConsent";
    if (!switches_.IsOn("online")) return "NoNetwork";
    return switches_.IsOn(FormatOf(kind).switchName) ? "" : "NoFill";
}

void LocalAdNetwork::Load(AdKind kind, const std::string& unitId, const Extras&) {
    Slot& slot = slots_[kind];
    slot.info = {"stand-in", unitId, slot.info.placement, FormatOf(kind).revenue};
    // A second Load before the answer changes the unit id but posts nothing, so both calls share
    // one Loaded or LoadFailed.
    if (!std::exchange(slot.loading, true)) Device::Current().Post([this, kind] { FinishLoading(kind); });
}

void LocalAdNetwork::FinishLoading(AdKind kind) {
    Slot& slot = slots_[kind];
    // Destroy clears `loading`, which makes an answer still on its way end here.
    if (!std::exchange(slot.loading, false)) return;
    const std::string obstacle = Obstacle(kind);
    slot.loaded = obstacle.empty();
    Report(kind, slot.loaded ? AdEvent::Loaded : AdEvent::LoadFailed, obstacle);
    // A strip may be shown before it has loaded; this second Show then reports the impression that
    // the first could not.
    if (FormatOf(kind).shape == Shape::Strip && slot.shown) Show(kind, slot.info.placement);
}

bool LocalAdNetwork::IsReady(AdKind kind) const {
    const auto slot = slots_.find(kind);
    if (slot == slots_.end() || !slot->second.loaded || !Obstacle(kind).empty()) return false;
    return FormatOf(kind).shape != Shape::FullScreen || !fullScreen_;
}

bool LocalAdNetwork::IsShowing(AdKind kind) const {
    const auto slot = slots_.find(kind);
    return fullScreen_ == kind || (slot != slots_.end() && slot->second.shown && IsReady(kind));
}

void LocalAdNetwork::Show(AdKind kind, const std::string& placement) {
    Slot& slot = slots_[kind];
    slot.info.placement = placement;
    if (FormatOf(kind).shape == Shape::Strip) {
        slot.shown = true;
        // IsReady comes first, or a strip that is not loaded yet would use up its one impression.
        // `paid` stays set through hiding and reloading until Destroy.
        if (IsReady(kind) && !std::exchange(slot.paid, true)) ReportImpression(kind);
    } else if (!IsReady(kind)) {
        Report(kind, AdEvent::DisplayFailed, "NotReady");
    } else if (FormatOf(kind).shape == Shape::FullScreen) {
        ShowFullScreen(kind);
    } else if (!std::exchange(slot.shown, true)) {
        StartCountdown(kind);
    }
}

void LocalAdNetwork::ShowFullScreen(AdKind kind) {
    const char* switchName = FormatOf(kind).switchName;
    slots_[kind].loaded = false;
    if (switches_.Is(switchName, "display_fails")) return Report(kind, AdEvent::DisplayFailed, "DisplayFailed");
    fullScreen_ = kind;
    StartCountdown(kind);
    if (switches_.Is(switchName, "closed_early")) Close();
}

void LocalAdNetwork::StartCountdown(AdKind kind) {
    // Strips, whose time is 0, never come here, so Progress does not divide by zero.
    secondsLeft_ = duration_ = FormatOf(kind).seconds;
    ReportImpression(kind);
}

void LocalAdNetwork::Play(double seconds) {
    if (paused_ || closing_) return;
    // The floor makes the end exactly 0, which Close compares with: 3 seconds less 2 and 2 again
    // gives 0, not -1.
    secondsLeft_ = std::max(0.0, secondsLeft_ - seconds);
    if (secondsLeft_ > 0) return;
    for (const auto& [kind, slot] : slots_) {
        if (!slot.shown || FormatOf(kind).shape != Shape::Audio) continue;
        if (FormatOf(kind).rewards) Report(kind, AdEvent::RewardReceived);
        Hide(kind);
    }
}

void LocalAdNetwork::Click(AdKind kind) {
    if (IsShowing(kind)) Report(kind, AdEvent::Clicked);
}

void LocalAdNetwork::Close() {
    if (!fullScreen_ || std::exchange(closing_, true)) return;
    // It stays up until the frame that brings its answers, so that no new request slips in before them.
    Device::Current().Post([this] {
        fullScreen_.reset();
        closing_ = false;
    });
    // `fullScreen_` still holds its value, as the reset above is only posted. With 1 second left,
    // a rewarded ad reports Hidden and no reward.
    if (FormatOf(*fullScreen_).rewards && secondsLeft_ == 0) Report(*fullScreen_, AdEvent::RewardReceived);
    Report(*fullScreen_, AdEvent::Hidden);
}

void LocalAdNetwork::Hide(AdKind kind) {
    if (std::exchange(slots_[kind].shown, false)) Report(kind, AdEvent::Hidden);
}

void LocalAdNetwork::Destroy(AdKind kind) {
    // The listener goes too, so later events of this kind need a new Listen.
    slots_[kind] = {};
}

void LocalAdNetwork::ReportImpression(AdKind kind) {
    Report(kind, AdEvent::Displayed);
    Report(kind, AdEvent::RevenuePaid);
}

void LocalAdNetwork::Report(AdKind kind, AdEvent event, std::string error) {
    // The error goes into a copy, so that it does not cling to the slot's next event.
    AdInfo info = slots_[kind].info;
    info.error = std::move(error);
    AnswerLater(slots_[kind].listener, event, info);
}

}  // namespace platform
