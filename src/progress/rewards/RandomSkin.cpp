#include "progress/rewards/RandomSkin.h"

#include <map>
#include <set>

#include "core/flow/Statistic.h"
#include "core/save/PlayerDataManager.h"
#include "platform/Random.h"
#include "progress/rewards/EnumUti.h"

namespace RandomSkin {
namespace {

struct Picks {
    // Kinds whose counter holds a skin that a view has promised.
    std::set<TypeEquipment> promised;
    // What the last claim gave and no popup has shown yet, in order within a kind.
    std::multimap<TypeEquipment, int> granted;
};

const char* CounterOf(TypeEquipment kind) {
    switch (kind) {
        case TypeEquipment::BOLT: return Statistic::random_bolt;
        case TypeEquipment::BG: return Statistic::random_bg;
        case TypeEquipment::PANEL: return Statistic::random_panel;
        default: return Statistic::random_theme;
    }
}

int Draw(TypeEquipment kind) {
    const std::vector<int> available = PlayerDataManager::Instance()->GetAvailableSkin(kind);
    const int id = available.empty() ? DataElementGift::kRandomSkin : Random::Pick(available);
    Statistic::SetField(CounterOf(kind), id, Statistic::Mode::Global);
    return id;
}

// The recorded pick, unless the player has come to own that skin since.
int Current(TypeEquipment kind) {
    const int id = Statistic::GetField(CounterOf(kind));
    return id >= 0 && PlayerDataManager::Instance()->GetUnlockSkin(kind, id) ? Draw(kind) : id;
}

}  // namespace

int Preview(TypeEquipment kind) {
    return PerRun<Picks>().promised.insert(kind).second ? Draw(kind) : Current(kind);
}

void BeginClaim() {
    PerRun<Picks>().granted.clear();
}

int Take(TypeEquipment kind) {
    const int id = Current(kind);
    PerRun<Picks>().promised.erase(kind);
    PerRun<Picks>().granted.emplace(kind, id);
    return id;
}

InfoPackage Reveal(InfoPackage pack) {
    auto& granted = PerRun<Picks>().granted;
    for (DataElementGift& gift : pack.listRewardPack) {
        const auto kind = EnumUti::GiftToSkin(gift.type);
        if (!kind || gift.amount != DataElementGift::kRandomSkin) continue;
        gift.amount = granted.contains(*kind) ? granted.extract(granted.lower_bound(*kind)).mapped() : Preview(*kind);
    }
    return pack;
}

}  // namespace RandomSkin
