// The catalogue of icons for gifts, boosters, skins and avatars.
#pragma once

#include <vector>

#include "engine/assets/Sprite.h"
#include "progress/rewards/TypeEquipment.h"
#include "progress/rewards/TypeGift.h"

struct DataTexture {
    DataTexture();
    static const DataTexture& Get();

    // By skin id. Their lengths are the sizes of the collections.
    std::vector<Sprite> ListIconBG;
    std::vector<Sprite> ListIconBolts;
    std::vector<Sprite> ListIconPanel;
    std::vector<Sprite> ListIconBarTheme;

    Sprite IconCoin = "icons/coins";
    Sprite IconCoinLuckyWheel = "icons/coins";
    Sprite IconCoinSingle = "icons/coin";
    // From a single one to a coffer full, by Helper::GetIdImagePack.
    std::vector<Sprite> IconToken;
    std::vector<Sprite> IconSemiToken;
    Sprite IconTimeBonusPermanent = "rewards/hourglass";
    Sprite IconTimeBonus = "icons/extra_time";
    Sprite IconPiggyEarn = "rewards/piggy_earn";
    Sprite IconPiggyBank = "rewards/piggy";
    Sprite IconNoAds = "rewards/no_ads";
    Sprite IconHammerThunder = "rewards/hammer_thunder";
    Sprite IconLoseHeart = "icons/heart_broken";
    Sprite IconImmortal = "icons/heart_infinite";
    Sprite IconLivePremium = "rewards/live_premium";
    // By the value of Booster.
    std::vector<Sprite> ListIconBoosters;
    // Both by avatar frame.
    std::vector<Sprite> ListProfileBg;
    std::vector<Sprite> ListProfileFrame;

    // Empty for a kind that is no collection.
    const std::vector<Sprite>& SkinIcons(TypeEquipment kind) const;
    // For the kinds that ClaimChest leaves to the store. Empty for the others.
    static Sprite GetIconPurchase(TypeGift kind);
    // These give the empty sprite for an id that the list lacks.
    static Sprite At(const std::vector<Sprite>& list, int id);
    Sprite GetIconSkin(TypeEquipment kind, int id) const { return At(SkinIcons(kind), id); }
    Sprite GetIconBG(int id) const { return At(ListIconBG, id); }
    Sprite GetIconBolt(int id) const { return At(ListIconBolts, id); }
    Sprite GetIconPanel(int id) const { return At(ListIconPanel, id); }
    Sprite GetIconBarTheme(int id) const { return At(ListIconBarTheme, id); }
};
