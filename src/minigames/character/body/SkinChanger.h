// A character's look: its body's renderers, its hat, and the glow of damage, frost and shock.
#pragma once

#include "minigames/character/body/SkinData.h"
#include "progress/rewards/TypeEquipment.h"

class Character;

class SkinChanger : public Component {
public:
    static constexpr int allyLayer = 13;
    static constexpr int enemyLayer = 9;
    // The character game keeps its choices in these two kinds of the shared equipment store.
    static constexpr TypeEquipment kHatKind = TypeEquipment::BG;
    static constexpr TypeEquipment kSkinKind = TypeEquipment::BOLT;

    // Gives the player the equipped hat.
    void Init(bool isPlayer);
    void InitHat();
    // An id that has no prefab, such as -1, brings the default hat back.
    void ChangeHat(int id);
    void ChangeSkin(TypeEquipment kind, int id);
    // An id that is no skin gives the default one.
    void ChangeSkin(int id);

    void HideAllRenderers();
    // The accessories stay hidden.
    void ShowAllRenderers();
    void SetRenderersLayer(int layer);
    static void SetLayerRecursively(Node& node, int layer);

    void GetDamageFX();
    void GetFreezeFX();
    void GetUnfreezeFX();
    void GetElectricShockFX();

    Ref<Character> character;
    Ref<Node> defaultHat;
    // Each on a node of its own, which is switched off to hide it.
    std::vector<Ref<MeshRenderer>> bodyRenderers;
    std::vector<Ref<Node>> accessories;
    Ref<Node> hatParentPosition;
    Ref<MeshRenderer> meshHat;
    int idHat = 0;
    Skin skin = Skin::Default;

private:
    void Start() override;
    void LateUpdate() override;

    Tween TweenValue(float& value, float to, float seconds);
    void OnPlayerEquipSkin();

    // The two inputs of the effects: how far the body has paled, and how fast that flickers.
    float transparent_ = 0;
    float speed_ = 0;
};
