/*
 * Opens other games and remembers, in the preferences, which of them gave a reward and how often
 * each was shown. Rewards are kept as one comma-separated list, impressions as a map from package
 * id to url and count. AddToListAdImpressions counts up, and IsInBlacklist compares the count with
 * the limit. The advertising id is kept apart from this, in memory.
 */
#include "monetisation/sdk/AdHelper.h"

#include <algorithm>
#include <climits>
#include <map>

#include "engine/scene/PerRun.h"
#include "platform/Http.h"
#include "platform/Prefs.h"
#include "platform/Strings.h"
#include "platform/services/LinkService.h"
#include "platform/services/Services.h"

namespace CorvaneTeam::Sdk::Services::Ads::AdHelper {
namespace {

using Impressions = std::map<std::string, BlacklistData>;

Impressions LoadImpressions() {
    return Prefs::GetRecord<Impressions>(LIST_AD_IMPRESSIONS_KEY).value_or(Impressions());
}

}  // namespace

bool CheckInstall(const std::string& packageId) {
    return !packageId.empty() && ::Services::Links().IsInstalled(packageId);
}

void OpenGame(const std::string& packageId, const std::string& storeLink) {
    LinkService& links = ::Services::Links();
    // A failed launch falls through to the store link, just like a game that isn't installed.
    if (CheckInstall(packageId) && links.Launch(packageId)) return;
    const bool isWebLink = storeLink.starts_with("http://") || storeLink.starts_with("https://");
    // Escaping keeps a character such as & from starting another parameter of the market address.
    links.Open(isWebLink ? storeLink : Strings::Format("market://details?id={0}", platform::Http::Escape(storeLink)));
}

bool IsReceivedReward(const std::string& packageId) {
    const std::string list = Prefs::GetString(LIST_BUNDLE_ID_OF_RECEIVED_REWARD_KEY);
    // Whole entries are compared, so "com.a" isn't found in a list that holds only "com.ab".
    return !list.empty() && std::ranges::count(Strings::Split(list, ','), packageId) > 0;
}

void AddNewBundleReceivedReward(const std::string& packageId) {
    const std::string list = Prefs::GetString(LIST_BUNDLE_ID_OF_RECEIVED_REWARD_KEY);
    Prefs::SetString(LIST_BUNDLE_ID_OF_RECEIVED_REWARD_KEY, list.empty() ? packageId : list + "," + packageId);
}

bool IsInBlacklist(const std::string& packageId, const std::string& url) {
    // An unknown game gets an empty record with 0 impressions, in a temporary map that isn't
    // saved. The record is copied because that map is gone after this line.
    const BlacklistData shown = LoadImpressions()[packageId];
    return shown.url == url && shown.impressions >= MAX_IMPRESSIONS;
}

void AddToListAdImpressions(const std::string& packageId, const std::string& url) {
    Impressions all = LoadImpressions();
    BlacklistData& shown = all[packageId];
    // The old url is compared before it is overwritten. A third showing with the same url stores 3
    // and reaches the limit, while a new url stores 1. At INT_MAX the count stays there and
    // doesn't overflow.
    shown = {url, shown.url == url ? std::min(shown.impressions, INT_MAX - 1) + 1 : 1};
    Prefs::SetRecord(LIST_AD_IMPRESSIONS_KEY, all);
}

}  // namespace CorvaneTeam::Sdk::Services::Ads::AdHelper

namespace CorvaneTeam::Sdk::Utils {

DeviceInfoUtils& DeviceInfoUtils::Instance() {
    return PerRun<DeviceInfoUtils>();
}

void DeviceInfoUtils::AdvertisingIdentifierCallback(const std::string& advertisingId, bool, const std::string&) {
    // The id is stored before the callback runs, so a listener can already read it from the
    // instance.
    Instance().adsId = advertisingId;
    Instance().onGetAdsId(advertisingId);
}

}  // namespace CorvaneTeam::Sdk::Utils
