#include "app/standins/StandInViews.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Frame.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Device.h"
#include "platform/services/local/StandIns.h"
#include "ui/kit/Kit.h"
#include "ui/localization/LocalizationHelper.h"

namespace standins {
namespace {

using platform::StandIns;

constexpr float kNotificationSeconds = 4;
constexpr double kSecondsBetweenSaveWarnings = 30;
constexpr float kSlideSeconds = 0.35f;
constexpr float kSlideDistance = 320;

}  // namespace

// The mediated network wins if both have a full-screen ad, and null means that neither has. The
// tap handlers ask here too, so they act on the ad that is displayed.
platform::LocalAdNetwork* Ad::NetworkOnShow() {
    StandIns& outside = StandIns::Current();
    if (outside.mediatedAds.FullScreen()) return &outside.mediatedAds;
    return outside.directAds.FullScreen() ? &outside.directAds : nullptr;
}

// FullScreen() is dereferenced unchecked, so call this only for a network with a full-screen ad.
void Ad::Refresh(platform::LocalAdNetwork& network) {
    using LocalizationHelper::Format;
    const AdKind kind = *network.FullScreen();
    const bool isVideo = kind == AdKind::Rewarded || kind == AdKind::RewardedInterstitial;
    // Rounded up, so 4.2 seconds left reads as 5 and 0.3 as 1. Zero therefore means that the
    // countdown is really over, which is what opens the close button.
    const int seconds = static_cast<int>(std::ceil(network.SecondsLeft()));
    format_->SetText(Format(isVideo                   ? "StandIn/Rewarded"
                            : kind == AdKind::AppOpen ? "StandIn/AppOpen"
                                                      : "StandIn/Interstitial"));
    if (seconds > 0) {
        hint_->SetText(Format(isVideo ? "StandIn/RewardIn" : "StandIn/CloseIn", seconds));
    } else {
        hint_->SetText(Format(isVideo ? "StandIn/RewardEarned" : "StandIn/Thanks"));
    }
    progress_->SetFillAmount(static_cast<float>(network.Progress()));
    close_->SetInteractable(seconds == 0);
    skip_->SetActive(isVideo && seconds > 0);
}

void NotificationBanner::Show(const std::string& title, const std::string& body) {
    title_->SetPlainText(title);
    body_->SetPlainText(body);
    SetActive(true);
    const auto lift = [this](float height) { card_->SetAnchoredPosition({0, height}); };
    // Puts the card at its starting height at once, so it isn't seen at rest before the first
    // tween step.
    lift(kSlideDistance);
    // On screen for 0.35 + 4 + 0.35 = 4.7 seconds, in unscaled time so that a paused game doesn't
    // hold it up. Hiding the node at the end is what tells LateUpdate that the banner is free.
    Tweens::Sequence(this)
        .Append(Tweens::Float(this, kSlideDistance, 0, kSlideSeconds, lift).SetEase(Ease::OutBack))
        .AppendInterval(kNotificationSeconds)
        .Append(Tweens::Float(this, 0, kSlideDistance, kSlideSeconds, lift).SetEase(Ease::InBack))
        .Unscaled()
        .OnComplete([this] { SetActive(false); });
}

void StandInViews::OnCreate() {
    Scenes::KeepAcrossLoads(GetNode());
}

void StandInViews::LateUpdate() {
    // Both refreshes come before the early return, so ads and sheets stay current while a
    // notification is up.
    RefreshSheets();
    RefreshSmallAds();
    if (notification_->ActiveSelf()) return;
    // A save fault goes before notifications. While it lasts they stay in their queue, even
    // between two warnings.
    if (const auto fault = platform::Device::Current().SaveFault()) return WarnOfLostSaves(*fault);
    if (const auto due = StandIns::Current().notifications.TakeDue()) notification_->Show(due->title, due->body);
}

void StandInViews::WarnOfLostSaves(Files::WriteFault fault) {
    const double now = platform::Device::Current().Uptime();
    // The fault is reported every frame, so warnings are spaced out: one at 12 seconds of uptime
    // puts off the next until 42. The first comes at once, as nextSaveWarning_ starts at 0.
    if (now < nextSaveWarning_) return;
    nextSaveWarning_ = now + kSecondsBetweenSaveWarnings;
    const char* reason = fault == Files::WriteFault::DiskFull       ? "Save/DiskFull"
                         : fault == Files::WriteFault::NoPermission ? "Save/NoPermission"
                                                                    : "Save/CannotWrite";
    notification_->Show(LocalizationHelper::Format("Save/FailedTitle"), LocalizationHelper::Format(reason));
}

void StandInViews::RefreshSheets() {
    StandIns& outside = StandIns::Current();
    platform::LocalAdNetwork* network = Ad::NetworkOnShow();
    ad_->SetActive(network != nullptr);
    if (network) {
        // Only the network on show advances, so a second network's ad waits its turn with its
        // countdown untouched.
        network->Play(Time::UnscaledDelta());
        ad_->Refresh(*network);
    }
    const ProductMetadata* product = outside.store.Sheet();
    store_->SetActive(product != nullptr);
    if (product) {
        store_->product->SetPlainText(product->localizedTitle);
        store_->price->SetPlainText(product->localizedPriceString);
    }
    // The consent form is the one sheet left out of the suspension below.
    consent_->SetActive(outside.consent.IsFormOpen());
    review_->SetActive(outside.review.IsFormOpen());
    // On a phone these are other apps' screens, under which the game stands still: no level's time may run out.
    Application::SetSuspended(network || product || outside.review.IsFormOpen());
}

void StandInViews::RefreshSmallAds() {
    StandIns& outside = StandIns::Current();
    platform::LocalAdNetwork& audio = outside.audioAds;
    // Advanced every frame, whether or not an audio ad has anything to display.
    audio.Play(Time::UnscaledDelta());
    banner_->SetActive(outside.mediatedAds.IsShowing(AdKind::Banner) || outside.directAds.IsShowing(AdKind::Banner) ||
                       audio.IsShowing(AdKind::AudioBanner) || audio.IsShowing(AdKind::RewardedAudioBanner));
    // Read after SetActive, so the interface gets its space back in the same frame that the banner
    // goes.
    kit::SetCoveredHeight(banner_->ActiveSelf() ? banner_->Size().y : 0);
    rectangle_->SetActive(outside.mediatedAds.IsShowing(AdKind::Rectangle));
    audioIcon_->SetActive(audio.IsShowing(AdKind::AudioIcon) || audio.IsShowing(AdKind::RewardedAudioIcon));
    if (!audioIcon_->ActiveSelf()) return;
    const Vec2 anchor(audio.IconAnchor().x, audio.IconAnchor().y);
    // Equal anchors pin the icon to one point, given as fractions of its parent, without
    // stretching it.
    audioIcon_->SetAnchors(anchor, anchor);
}

}  // namespace standins
