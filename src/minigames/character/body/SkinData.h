// The tables that describe the figures' skins, and the shop that would sell them.
#pragma once

#include <map>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "platform/NamedEnum.h"

// Holds plain data without behaviour: enums for skins, weapons, unlocking and accessories, and
// structs that group materials, textures and shop entries by them.
NAMED_ENUM(Skin, Default, Leenk1, Leenk2, Leenk3, Leenk4);
// The values count up from 0, so a name added in the middle renumbers those after it.
enum class WeaponType {
    None,
    zombie,
    bat,
    claymore,
    kiem_dai,
    katana,
    laze_sword,
    kiem_ngulam,
    kiemran,
    AK,
    zombieRange
};
// The values are fixed by hand as separate powers of two, so a new name does not shift the others.
enum class TypeUnlockSkin { NONE = 0, SPIN = 2, COIN = 4, VIDEO = 8 };
// With None at -1, Hair is 0 and Hat is 1.
enum class AttachAccessory { None = -1, Hair, Hat };

// For each skin, one material for each body renderer.
struct DataMaterial {
    // Reading an absent skin with operator[] would add an empty list, so look it up with find.
    std::map<Skin, std::vector<Material>> dictMaterialsBody;
    std::map<Skin, std::vector<Material>> dictMaterialsDead;
};

struct DataShop {
    int idSkin = 0;
    TypeUnlockSkin typeUnlock = TypeUnlockSkin::NONE;
    int numberVideoUnlock = 0;
    int numberCoinUnlock = 0;
    int levelUnlock = 0;
};

struct DataShopSkin {
    std::vector<DataShop> listDataShopHats;
    std::vector<DataShop> listDataShopSkins;
    std::vector<DataShop> listDataShopPets;
    std::vector<DataShop> listDataShopSkills;
};

struct DataTextureSkin {
    struct SkinTexture {
        Sprite studentTexture;
        AttachAccessory accessory = AttachAccessory::None;
    };

    std::vector<SkinTexture> skinTextures;
    Material InvisibleMaterial;
    Sprite terroistTexture;
};
