/*
 * Loads the chain of offers and keeps the player's weekly place in it. The saved record pairs a
 * count of claims with the start of its week, and a record from an earlier week reads as a fresh
 * one. Reads and increments both go through that check, so no separate reset step is needed.
 */
#include "liveops/rewards/endless_offers/EndlessOffersHelper.h"

#include "core/config/Constants.h"
#include "core/flow/StageData.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace Nimbrel::Reward::EndlessOffers {

void OfferData::Fields(JsonFields& f) {
    f.Required("OfferType", OfferType);
    f.Required("Reward", Reward);
    // OfferType must be read before this, as it decides whether a pack is required.
    if (isPaidOffer()) f.Required("IdPack", IdPack);
}

EndlessOffersData EndlessOffersData::Load() {
    const Json table = Json::LoadAsset("tables/endless_offers.json");
    if (table.Size() == 0) table.Fail("needs at least one offer");
    return {table.As<std::vector<OfferData>>()};
}

void EndlessOfferProfileData::Fields(JsonFields& f) {
    f("CurrentMilestone", CurrentMilestone);
    // The top value is refused so that adding one in IncreaseCurrentMilestone can't overflow.
    f.Check(CurrentMilestone >= 0 && CurrentMilestone < INT32_MAX, "CurrentMilestone", "is out of range");
    f("StartSeasonTimeStamp", StartSeasonTimeStamp);
}

namespace EndlessOffersHelper {

namespace {

constexpr char kProfileKey[] = "endless_offer_profile";

int DaysSinceSunday() {
    return static_cast<int>(DateTime::Today().DayOfWeek());
}

}  // namespace

bool IsUnlock() {
    return StageData::DisplayStage() > Constants::ENDLESS_OFFER_LEVEL_START();
}

DateTime GetStartSeasonTimeStamp() {
    return DateTime::Today().AddDays(-DaysSinceSunday());
}

TimeSpan GetTimeLeft() {
    const int daysToMonday = (7 - DaysSinceSunday()) % 7 + 1;
    return DateTime::Today().AddDays(daysToMonday) - DateTime::Now();
}

EndlessOfferProfileData GetEndlessOfferProfile() {
    const DateTime weekStart = GetStartSeasonTimeStamp();
    const auto saved = Prefs::GetRecord<EndlessOfferProfileData>(kProfileKey);
    // Nothing is written here: the old record stays in Prefs until the next claim replaces it. If
    // it holds 7 claims from last week, this returns 0, and that claim saves 1 with the new week's
    // start.
    return saved && saved->StartSeasonTimeStamp >= weekStart ? *saved : EndlessOfferProfileData{0, weekStart};
}

void SetEndlessOfferProfile(const EndlessOfferProfileData& data) {
    Prefs::SetRecord(kProfileKey, data);
}

int GetCurrentMilestone() {
    return GetEndlessOfferProfile().CurrentMilestone;
}

void IncreaseCurrentMilestone() {
    EndlessOfferProfileData profile = GetEndlessOfferProfile();
    ++profile.CurrentMilestone;
    SetEndlessOfferProfile(profile);
    Log::Info("Increase milestone");
}

}  // namespace EndlessOffersHelper
}  // namespace Nimbrel::Reward::EndlessOffers
