// Which pack each of the lobby's rotating sales stands for.
#pragma once

#include <string_view>

#include "monetisation/store/IdPack.h"

// By the sale's exact name; NONE for any other text.
inline IdPack PackOfSale(std::string_view sale) {
    using enum IdPack;
    // Several sale names differ from their pack's name, so the pairs are spelled out: FEATURE_PACK
    // stands for VALENTINE_PACK and PIGGY_BANK for PIG1. A new sale needs a row here, or it maps
    // to NONE.
    constexpr std::pair<std::string_view, IdPack> kPacks[] = {{"STARTER_PACK", STARTER_PACK},
                                                              {"MEGA_BUNDLE", MEGA_BUNDLE},
                                                              {"SUPER_BUNDLE", SUPER_BUNDLE},
                                                              {"FEATURE_PACK", VALENTINE_PACK},
                                                              {"FEATURE_BIG", FEATURE_BIG},
                                                              {"IRON_CASE", IRON_CASE_SALE},
                                                              {"GOLDEN", GOLDEN_SALE},
                                                              {"VIP3", VIP_3},
                                                              {"VIP7", VIP_7},
                                                              {"VIP30", VIP_30},
                                                              {"NO_ADS", NO_ADS_PREMIUM},
                                                              {"PIGGY_BANK", PIG1}};
    // Compares whole names, case included: "VIP3" gives VIP_3, but "vip3" and "VIP" match nothing.
    // With few rows, a plain search from the top is enough.
    for (const auto& [name, pack] : kPacks)
        if (name == sale) return pack;
    // Also reached for an empty name, so callers must be ready for NONE.
    return NONE;
}
