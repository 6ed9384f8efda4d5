/*
 * Derives a booster's price from how often it was bought in the loaded level and takes it from the
 * profile's wallet. The purchase counter kept in Statistic is the shared state: it sets the price
 * and decides whether a video is still offered.
 */
#include "board/boosters/BoosterPrice.h"

#include <algorithm>

#include "board/boosters/SkillManager.h"
#include "core/config/Constants.h"
#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "core/flow/Statistic.h"

namespace BoosterPrice {
namespace {

std::string CounterKey(Booster booster) {
    return Statistic::Booster + EnumName(booster);
}

}  // namespace

Currency CurrencyOf(Booster booster) {
    // Both tests lean on the order in which Booster declares its values, so a value inserted in
    // the wrong place changes its currency.
    if (booster >= Booster::RemovePin_Gold) return Currency::Gold;
    return booster >= Booster::Hint && booster <= Booster::ExtraTime ? Currency::SemiToken : Currency::Token;
}

int InTokens(Booster booster) {
    // With a limit of 3, the first three purchases cost 1 each, the fourth 2 and the fifth 3: the
    // climb starts where the videos stop.
    return std::max(1, Purchases(booster) - Constants::BOOSTER_VIDEO_LIMIT() + 2);
}

int InGold(Booster booster) {
    return InTokens(booster) * Constants::TOKEN_2_GOLD;
}

bool IsVideoOffered(Booster booster) {
    return Purchases(booster) < Constants::BOOSTER_VIDEO_LIMIT();
}

int Purchases(Booster booster) {
    return Statistic::GetField(CounterKey(booster));
}

void CountPurchase(Booster booster) {
    Statistic::SetField(CounterKey(booster), Purchases(booster) + 1, Statistic::Mode::InScene);
}

bool Pay(Booster booster) {
    Profile& wallet = GameManager::Instance()->Profile();
    const std::string placement = "booster" + EnumName(booster);
    switch (CurrencyOf(booster)) {
        case Currency::Gold:
            if (wallet.GetGold() < InGold(booster)) return false;
            wallet.AddGold(-InGold(booster), placement);
            break;
        case Currency::Token:
            if (wallet.GetToken() < InTokens(booster)) return false;
            wallet.AddToken(-InTokens(booster), placement);
            break;
        case Currency::SemiToken:
            if (wallet.GetSemiToken() < InTokens(booster)) return false;
            wallet.AddSemiToken(-InTokens(booster), placement);
            break;
    }
    // Counted last, because the count raises the price and the lines above work it out twice.
    CountPurchase(booster);
    return true;
}

void Activate(Booster booster) {
    // An empty stock stays at 0, and the event still goes out.
    SkillManager::SetSkillTurn(booster, std::max(SkillManager::GetSkillTurn(booster), 1) - 1);
    EventBroker::Instance()->EmitActivateBoosterEvent(booster);
}

}  // namespace BoosterPrice
