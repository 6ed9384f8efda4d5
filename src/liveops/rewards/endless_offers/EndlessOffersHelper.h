// The chain of endless offers, and the player's place in it, which starts again every Sunday by the local clock.
#pragma once

#include <vector>

#include "monetisation/store/IdPack.h"
#include "platform/DateTime.h"
#include "progress/rewards/InfoPackage.h"

class JsonFields;

namespace Nimbrel::Reward::EndlessOffers {

NAMED_ENUM(OfferType, FREE, PAID);

struct OfferData {
    EndlessOffers::OfferType OfferType = EndlessOffers::OfferType::FREE;
    InfoPackage Reward;
    ::IdPack IdPack = ::IdPack::NONE;

    bool isPaidOffer() const { return OfferType == EndlessOffers::OfferType::PAID; }
    void Fields(JsonFields& f);
};

struct EndlessOffersData {
    std::vector<OfferData> OfferDatas;

    static EndlessOffersData Load();
    // The chain wraps around.
    const OfferData& At(size_t milestone) const { return OfferDatas[milestone % OfferDatas.size()]; }
};

struct EndlessOfferProfileData {
    // The offers claimed this week.
    int CurrentMilestone = 0;
    DateTime StartSeasonTimeStamp;

    void Fields(JsonFields& f);
};

namespace EndlessOffersHelper {

// The dynamic event that claims the open offer.
inline constexpr char EventClaimEndlessOffer[] = "on_claim_endless_offer";

bool IsUnlock();
// Last Sunday's midnight.
DateTime GetStartSeasonTimeStamp();
// Until the coming Monday begins.
TimeSpan GetTimeLeft();

EndlessOfferProfileData GetEndlessOfferProfile();
void SetEndlessOfferProfile(const EndlessOfferProfileData& data);
int GetCurrentMilestone();
void IncreaseCurrentMilestone();

}  // namespace EndlessOffersHelper
}  // namespace Nimbrel::Reward::EndlessOffers

namespace EndlessOffersHelper = Nimbrel::Reward::EndlessOffers::EndlessOffersHelper;
