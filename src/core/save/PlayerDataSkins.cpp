// Which skins the player owns and wears.
#include "core/config/Constants.h"
#include "core/save/PlayerDataManager.h"
#include "platform/Prefs.h"
#include "progress/catalog/DataTexture.h"

namespace {

using enum TypeEquipment;

// Worn only while the DEFAULT_NOEL_BACKGROUND switch is on and the player has chosen no
// background.
constexpr int kChristmasBackground = 13;
// The kinds that the overall notification looks at; a new kind must be added here to light it.
constexpr std::array kCollections{BG, BOLT, PANEL, BAR_THEME};

// 0 for a kind that is not a collection.
int SkinCount(TypeEquipment type) {
    return static_cast<int>(DataTexture::Get().SkinIcons(type).size());
}

// With 5 skins, id 4 stays, while 5 and -1 give the fallback. A kind without skins has nothing to
// check against, so its id passes unchanged.
int ExistingOr(TypeEquipment type, int id, int fallback) {
    const int count = SkinCount(type);
    return count == 0 || (id >= 0 && id < count) ? id : fallback;
}

// The skin that everyone owns.
int DefaultSkin(TypeEquipment type) {
    switch (type) {
        // Only kept from being negative, since a background id past the last picture is still
        // valid, as GetIdEquip explains.
        case BG: return std::max(Constants::DEFAULT_BG(), 0);
        case BOLT: return ExistingOr(type, Constants::DEFAULT_BOLT(), 0);
        case PANEL: return ExistingOr(type, Constants::DEFAULT_PANEL(), 0);
        case BAR_THEME: return ExistingOr(type, Constants::DEFAULT_BAR_THEME(), 0);
        default: return 0;
    }
}

std::string SkinKey(const char* prefix, TypeEquipment type, int id) {
    return prefix + EnumName(type) + std::to_string(id);
}

}  // namespace

bool PlayerDataManager::GetUnlockSkin(TypeEquipment type, int id) const {
    // These kinds count as owned whatever the id.
    if (type == COIN || type == TOKEN || type == SEMI_TOKEN) return true;
    // The default skin needs no stored flag. If the configured default moves to another id, the
    // former one is owned only if it was unlocked as well.
    return id == DefaultSkin(type) || Prefs::GetInt(SkinKey("DataTypeSkin", type, id)) != 0;
}

void PlayerDataManager::SetUnlockSkin(TypeEquipment type, int id) {
    Prefs::SetInt(SkinKey("DataTypeSkin", type, id), 1);
}

int PlayerDataManager::GetDefaultSkin(TypeEquipment type) const {
    return DefaultSkin(type);
}

int PlayerDataManager::GetIdEquip(TypeEquipment type) const {
    const int fallback = type == BG && Constants::DEFAULT_NOEL_BACKGROUND() ? kChristmasBackground : DefaultSkin(type);
    // A stored choice goes before either default. An id that fails the check below is replaced
    // only in the result, and the stored value stays.
    const int id = Prefs::GetInt("DataEquipSkin" + EnumName(type), fallback);
    // A background past the last one stands for another picture on every level.
    return type == BG && id >= 0 ? id : ExistingOr(type, id, fallback);
}

// Checks neither range nor ownership; the range is checked when GetIdEquip reads it back.
void PlayerDataManager::SetIdEquipSkin(TypeEquipment type, int id) {
    Prefs::SetInt("DataEquipSkin" + EnumName(type), id);
}

// Despite the name, these are the skins still locked, in rising order. With 4 skins, 0 the default
// and 2 unlocked, the result is {1, 3}.
std::vector<int> PlayerDataManager::GetAvailableSkin(TypeEquipment type) const {
    std::vector<int> ids;
    for (int id = 0; id < SkinCount(type); ++id)
        if (!GetUnlockSkin(type, id)) ids.push_back(id);
    return ids;
}

int PlayerDataManager::GetNumberWatchVideoSkin(TypeEquipment type, int id) const {
    return Prefs::GetInt(SkinKey("DataNumberWatchVideo", type, id));
}
void PlayerDataManager::SetNumberWatchVideoSkin(TypeEquipment type, int id, int number) {
    Prefs::SetInt(SkinKey("DataNumberWatchVideo", type, id), number);
}

bool PlayerDataManager::GetCollectionNotification() const {
    return std::ranges::any_of(kCollections, [this](TypeEquipment type) { return GetCollectionNotification(type); });
}
bool PlayerDataManager::GetCollectionNotification(TypeEquipment type) const {
    return Prefs::GetInt("collection_notification" + EnumName(type)) == 1;
}
void PlayerDataManager::SetCollectionNotification(bool isShow, TypeEquipment type) {
    Prefs::SetBool("collection_notification" + EnumName(type), isShow);
}

// Kept apart from the background skin that GetIdEquip reads, and 7 until it is first set.
int PlayerDataManager::GetBackground() const {
    return Prefs::GetInt("Background", 7);
}
void PlayerDataManager::SetBackground(int id) {
    Prefs::SetInt("Background", id);
}
