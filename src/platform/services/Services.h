// The way to every outside service. Whatever takes a handler calls it at the start of a later frame, if at all in
// this run: a handler that uses a component should be a Callback with an owner.
#pragma once

#include <string>
#include <string_view>

class AdNetwork;
class AnalyticsService;
class AttributionService;
class ConsentService;
class LinkService;
class MessagingService;
class NotificationService;
class RemoteConfigService;
class ReviewService;
class SocialService;
class StoreService;

namespace Services {

RemoteConfigService& RemoteConfig();
AnalyticsService& Analytics();
AttributionService& Attribution();
SocialService& Social();
MessagingService& Messaging();
AdNetwork& MediatedAds();
// The network that serves banners and app-open ads outside the mediation.
AdNetwork& DirectAds();
AdNetwork& AudioAds();
StoreService& Store();
ConsentService& Consent();
ReviewService& Review();
NotificationService& Notifications();
LinkService& Links();

bool IsOnline();
void Vibrate(int milliseconds);
// A key, unit id or host; empty unless it was set. Never log one.
std::string Setting(std::string_view name);

}  // namespace Services
