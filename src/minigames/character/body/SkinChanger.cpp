/*
 * Puts hats on a character, shows or hides its renderers and makes its body glow. The effect
 * methods never touch a material: they tween two shared numbers, which LateUpdate turns into one
 * emission colour for the whole body. The equip event leads through Init to the hat, and only for
 * the player's character, so the character must be set before that event or Init arrives.
 */
#include "minigames/character/body/SkinChanger.h"

#include "core/events/EventBroker.h"
#include "core/save/PlayerDataManager.h"
#include "core/scene/PrefabStorage.h"
#include "minigames/character/Character.h"

namespace {
constexpr float kPaleSeconds = 0.12f;
constexpr float kShockRampSeconds = 0.1f;
constexpr float kShockSeconds = 2.5f;
constexpr float kShockSpeed = 0.25f;
constexpr float kFlickersPerSecond = 9;
constexpr Color kFrost = Color::Hex(0x0a4a9a);
constexpr Color kSpark = Color::Hex(0xffe14a);
}  // namespace

void SkinChanger::Start() {
    EventBroker::Instance()->OnShowEnemy.Add(this, &SkinChanger::ShowAllRenderers);
    EventBroker::Instance()->OnPlayerEquipSkin.Add(this, &SkinChanger::OnPlayerEquipSkin);
}

void SkinChanger::OnPlayerEquipSkin() {
    if (character->IsPlayer()) Init(true);
}

void SkinChanger::Init(bool isPlayer) {
    // Only a character whose index is 0 or less goes on to the hat.
    if (character->prefabIndex > 0) return;
    Log::Info("Set Skin");
    if (isPlayer) InitHat();
}

void SkinChanger::InitHat() {
    ChangeHat(PlayerDataManager::Instance()->GetIdEquip(kHatKind));
}

void SkinChanger::ChangeHat(int id) {
    // The field is emptied as the old hat goes, so it refers to nothing if one of the returns
    // below is taken. The whole node is destroyed, not just the renderer.
    if (meshHat) std::exchange(meshHat, {})->GetNode().Destroy();
    if (!hatParentPosition) return;
    const std::vector<Prefab>& hats = PrefabStorage::Instance()->Hats;
    // The id is an index into the list. With five hats, 0 to 4 exist, while -1 and 5 bring back
    // the default one. The signed size keeps the comparison right for negative ids.
    const bool exists = id >= 0 && id < std::ssize(hats);
    if (defaultHat) defaultHat->SetActive(!exists);
    if (!exists) return;
    idHat = id;
    meshHat = hatParentPosition->Instantiate(hats[id]).Get<MeshRenderer>();
}

void SkinChanger::ChangeSkin(TypeEquipment kind, int id) {
    if (kind == kSkinKind) ChangeSkin(id);
}

void SkinChanger::ChangeSkin(int id) {
    skin = ParseEnum<Skin>(id).value_or(Skin::Default);
}

void SkinChanger::HideAllRenderers() {
    for (const Ref<MeshRenderer>& renderer : bodyRenderers) renderer->SetActive(false);
    for (const Ref<Node>& accessory : accessories) accessory->SetActive(false);
}

void SkinChanger::ShowAllRenderers() {
    for (const Ref<MeshRenderer>& renderer : bodyRenderers) renderer->SetActive(true);
}

void SkinChanger::SetRenderersLayer(int layer) {
    for (const Ref<MeshRenderer>& renderer : bodyRenderers) renderer->GetNode().SetLayer(layer);
    for (const Ref<Node>& accessory : accessories) accessory->SetLayer(layer);
}

void SkinChanger::SetLayerRecursively(Node& node, int layer) {
    node.SetLayer(layer);
    for (Node* child : node.Children()) SetLayerRecursively(*child, layer);
}

// The lambdas hold the number by reference, so it must outlive the tween. Pass a field, never a
// local variable.
Tween SkinChanger::TweenValue(float& value, float to, float seconds) {
    return Tweens::To(
        this, [&value] { return value; }, [&value](float now) { value = now; }, to, seconds);
}

void SkinChanger::GetDamageFX() {
    // The body pales to a random strength and then recovers, 0.12 seconds each way, so one hit
    // glows for about a quarter of a second.
    TweenValue(transparent_, Random::Range(0.3f, 0.6f), kPaleSeconds).SetEase(Ease::InQuad).OnComplete([this] {
        TweenValue(transparent_, 0, kPaleSeconds).SetEase(Ease::OutQuad);
    });
}

void SkinChanger::GetFreezeFX() {
    // The glow stays at full strength until another effect, such as the unfreeze, tweens it down.
    TweenValue(transparent_, 1, kPaleSeconds).SetEase(Ease::InQuad);
}

void SkinChanger::GetUnfreezeFX() {
    TweenValue(transparent_, 0, kPaleSeconds).SetEase(Ease::InQuad);
}

void SkinChanger::GetElectricShockFX() {
    TweenValue(transparent_, 1, kShockRampSeconds).SetEase(Ease::InQuad);
    // The speed rises in 0.1 seconds, holds for the delay of 2.5 and falls in another 0.1.
    TweenValue(speed_, kShockSpeed, kShockRampSeconds).OnComplete([this] {
        TweenValue(speed_, 0, kShockRampSeconds).Delay(kShockSeconds);
    });
}

void SkinChanger::LateUpdate() {
    // The sine is shifted from -1..1 to 0..1. It is computed in double, so a long running time
    // does not make the flicker coarse.
    const auto wave = static_cast<float>(0.5 + 0.5 * std::sin(Time::Now() * kFlickersPerSecond * 2 * kPi));
    // The speed serves as the blend: 0 gives steady frost, and 0.25 divided by 0.25 gives 1, the
    // full flickering spark. With transparent_ at 0 the result is black, which adds no glow. This
    // overwrites any other emission set on these materials.
    const Color glow = Lerp(kFrost, kSpark * wave, speed_ / kShockSpeed) * transparent_;
    for (const Ref<MeshRenderer>& renderer : bodyRenderers) renderer->material.emission = glow;
}
