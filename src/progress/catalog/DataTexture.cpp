/*
 * Fills the icon lists from numbered, named and per-currency sprite paths, and looks them up by
 * kind and id. The position in a list is the id, so order and length matter to callers: a name
 * moved or dropped shifts the icons behind it. Lookups by id end in At, which turns an id outside
 * the list into an empty sprite.
 */
#include "progress/catalog/DataTexture.h"

#include "engine/scene/PerRun.h"

namespace {

// These are the sizes of the skin collections. Ids start at 0, so the last background is
// skins/bg_13, and raising a count needs a sprite for each new id.
constexpr int kBackgrounds = 14;
constexpr int kScrews = 40;
constexpr int kPanels = 12;
constexpr int kBarThemes = 2;

// Numbered("skins/theme_", 2) gives skins/theme_0 and skins/theme_1.
std::vector<Sprite> Numbered(const std::string& prefix, int count) {
    std::vector<Sprite> sprites;
    sprites.reserve(count);
    for (int id = 0; id < count; ++id) sprites.emplace_back(prefix + std::to_string(id));
    return sprites;
}

std::vector<Sprite> Named(const std::string& prefix, std::initializer_list<const char*> names) {
    std::vector<Sprite> sprites;
    for (const char* name : names) sprites.emplace_back(prefix + name);
    return sprites;
}

// Seven sprites in order of size. For "token", index 0 is icons/token, index 1 is
// rewards/pair_token and index 6 is rewards/coffer_token.
std::vector<Sprite> Piles(const std::string& currency) {
    std::vector<Sprite> sprites;
    for (const char* pile : {"icons/", "rewards/pair_", "rewards/fan_", "rewards/heap_", "rewards/sack_",
                             "rewards/crate_", "rewards/coffer_"})
        sprites.emplace_back(pile + currency);
    return sprites;
}

}  // namespace

// Several boosters share an icon: the screwdriver stands at 0 and 7, the hammer at 6 and 12. The
// repeats must stay, because the booster's value is the index.
DataTexture::DataTexture()
    : ListIconBG(Numbered("skins/bg_", kBackgrounds)),
      ListIconBolts(Numbered("skins/screw_", kScrews)),
      ListIconPanel(Numbered("skins/panel_", kPanels)),
      ListIconBarTheme(Numbered("skins/theme_", kBarThemes)),
      IconToken(Piles("token")),
      IconSemiToken(Piles("semi_token")),
      ListIconBoosters(Named(
          "icons/", {"screwdriver", "add_hole", "hint", "tile_undo", "tile_replay", "extra_time", "hammer",
                     "screwdriver", "add_hole", "tile_undo", "tile_replay", "extra_time", "hammer", "swap", "bulb"})),
      ListProfileBg(Named("profile/backdrop_", {"blue", "green", "teal", "pink", "orange", "purple"})),
      ListProfileFrame(Named("profile/frame_", {"wood", "leaf", "steel", "candy", "gold", "royal"})) {}

const DataTexture& DataTexture::Get() {
    return PerRun<DataTexture>();
}

// GetIconSkin relies on the empty list for other kinds: At finds no id in it and so gives the
// empty sprite.
const std::vector<Sprite>& DataTexture::SkinIcons(TypeEquipment kind) const {
    // Static because a reference to it is returned, and a plain local would be gone by then.
    static const std::vector<Sprite> none;
    switch (kind) {
        case TypeEquipment::BG: return ListIconBG;
        case TypeEquipment::BOLT: return ListIconBolts;
        case TypeEquipment::PANEL: return ListIconPanel;
        case TypeEquipment::BAR_THEME: return ListIconBarTheme;
        default: return none;
    }
}

Sprite DataTexture::GetIconPurchase(TypeGift kind) {
    switch (kind) {
        case TypeGift::X2_DAILY_REWARD: return "rewards/daily_double";
        case TypeGift::HAT: return "thanksgiving/hat";
        case TypeGift::PET: return "rewards/pet";
        case TypeGift::PIGGY_BANK: return "piggy_bank/pig_thin";
        case TypeGift::PIG2: return "piggy_bank/pig_fed";
        case TypeGift::PIG3: return "piggy_bank/pig_full";
        case TypeGift::DAILY_EXTRA: return "rewards/daily_token";
        case TypeGift::DAILY_EXTRA_SEMI: return "rewards/daily_semi_token";
        case TypeGift::PREMIUM_PATH: return "shop/master_path";
        case TypeGift::SPIN_PREMIUM: return "rewards/spin_premium";
        case TypeGift::FLASH_SALE: return "endless/sale";
        default: return {};
    }
}

Sprite DataTexture::At(const std::vector<Sprite>& list, int id) {
    // The lower bound is tested first, as a negative id must not reach the index. std::ssize is
    // signed, so the comparison with int holds. With 12 panels, id 11 gives the last one and id 12
    // the empty sprite.
    return id >= 0 && id < std::ssize(list) ? list[id] : Sprite();
}
