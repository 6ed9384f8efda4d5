/*
 * Pops up reward icons with a sparkle, flies them to a target and shrinks them away. Build makes
 * the icons once; the PlayFx overloads set sprites, places and target, and all end in
 * InitSequence, which puts every flight on one sequence. ResetPoint has to come before icons are
 * placed, because it sends them back to their spread.
 */
#include "ui/effects/IconFlyingFx.h"

#include "engine/render/ParticleSystem.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/Scalers.h"

namespace {

constexpr float kIconSide = 110;
constexpr float kStagger = 0.1f;
// Spreads any number of icons evenly round the first.
constexpr float kGoldenAngle = 2.39996f;
constexpr float kSpread = 62;

}  // namespace

void IconFlyingFx::Build() {
    const kit::Box effect(*this);
    // Kept outside the Icons group, so that moving the group to a start position leaves the target
    // where it is.
    targetPosition = effect.Group("Target", Vec2(1));
    const auto start = effect.Group("Icons", Vec2(1)).Hidden();
    parentStartIcons = start;
    for (int i = 0; i < iconCount_; ++i) {
        // The distance grows with the root of the index, which keeps the icons evenly dense. Icon
        // 0 sits in the middle, icon 1 at about (-46, 42), turned by about 11 degrees, and icon 4
        // is 124 away.
        const Vec2 place =
            Vec2(std::cos(i * kGoldenAngle), std::sin(i * kGoldenAngle)) * (kSpread * std::sqrt(static_cast<float>(i)));
        // A sibling of the icon, not its child, so it stays behind when the icon flies off.
        const auto sparkle = start.Burst().Scale(0.4f);
        const auto icon = start.Icon(sprite_, kIconSide).At(place.x, place.y).Rotate(place.x / -4).Scale(0);
        auto& setup = icon.GetNode().Add<Nimbrel::Utilities::IconSetup>();
        // Or showing the icons would undo the places that a caller gave them.
        setup.isSetOnEnable = false;
        presetIcons.push_back({setup, icon, sparkle});
    }
}

void IconFlyingFx::ResetPoint() {
    for (const Icon& icon : presetIcons) {
        icon.setup->ResetPosition();
        icon.image->GetNode().SetLocalScale(0);
    }
}

// count must not exceed the number of icons made; the callers see to that. With zero, no icon
// flies and nothing shakes.
void IconFlyingFx::InitSequence(size_t count) {
    _sequence.Kill();
    parentStartIcons->SetActive(true);
    _sequence = Tweens::Sequence(this).OnComplete([this] {
        parentStartIcons->SetActive(false);
        if (targetShakeIcon) targetShakeIcon->SetLocalScale(1);
    });
    // With six icons the last one starts at 0.5 seconds and is gone at 0.5 + 1.8 = 2.3.
    for (size_t i = 0; i < count; ++i) AddFlight(presetIcons[i], kStagger * static_cast<float>(i));
    if (!targetShakeIcon || count == 0) return;
    // An earlier shake may have been killed halfway, so the new one starts from full size.
    targetShakeIcon->SetLocalScale(1);
    // Begins just before the first icon lands at 0.5 + 0.8 = 1.3 seconds. Ten passes of 0.1 last
    // until 2.2, past the sixth landing at 1.8, and an even number of them ends back at scale 1.
    _sequence.Insert(1.2f,
                     Tweens::Scale(*targetShakeIcon, 1.1f, 0.1f).Loops(10, LoopType::Yoyo).SetEase(Ease::InOutSine));
}

// Counted from delay, the icon pops up until 0.3, rests until 0.5, flies until 1.3 and shrinks
// until 1.8. It is upright again at 1.0, before it lands.
void IconFlyingFx::AddFlight(const Icon& icon, float delay) {
    Node& node = icon.image->GetNode();
    const auto sparkle = [icon] {
        icon.Particle->GetNode().SetPosition(icon.image->GetNode().Position());
        icon.Particle->Play();
    };
    // The first icon to land takes the action out of the field, so it runs once however many icons
    // fly.
    const auto land = [this] { std::exchange(_completeAction, nullptr)(); };
    _sequence.Insert(delay, Tweens::Scale(node, 1.f, 0.3f).SetEase(Ease::OutBack).OnStart(sparkle))
        .Insert(delay + 0.5f,
                Tweens::Move(node, targetPosition->Position(), 0.8f).SetEase(Ease::InBack).OnComplete(land))
        .Insert(delay + 0.5f, Tweens::Rotate(node, Vec3(0), 0.5f).SetEase(Ease::Flash))
        .Insert(delay + 1.3f, Tweens::Scale(node, 0.f, 0.5f));
}

void IconFlyingFx::PlayFX() {
    ResetPoint();
    InitSequence(presetIcons.size());
}

void IconFlyingFx::PlayFx(Vec3 position, Vec3 destination) {
    parentStartIcons->SetPosition(position);
    SetTargetPosition(destination);
    PlayFX();
}

// Sprites beyond the number of icons are dropped. The icons are not reset here, since that would
// undo the places set by the overloads that call this one.
void IconFlyingFx::PlayFx(const std::vector<Sprite>& sprites) {
    const size_t count = std::min(sprites.size(), presetIcons.size());
    for (size_t i = 0; i < count; ++i) presetIcons[i].image->SetSprite(sprites[i]);
    InitSequence(count);
}

void IconFlyingFx::PlayFx(const std::vector<Sprite>& sprites, Vec3 position) {
    ResetPoint();
    parentStartIcons->SetPosition(position);
    PlayFx(sprites);
}

void IconFlyingFx::PlayFx(const std::vector<Sprite>& sprites, Vec3 position, Vec3 destination) {
    SetTargetPosition(destination);
    PlayFx(sprites, position);
}

// Icons without a position of their own keep their place in the spread: with three sprites and one
// position, the second and third do.
void IconFlyingFx::PlayFx(const std::vector<Sprite>& sprites, const std::vector<Vec3>& positions) {
    ResetPoint();
    for (size_t i = 0; i < std::min(positions.size(), presetIcons.size()); ++i)
        presetIcons[i].image->GetNode().SetPosition(positions[i]);
    PlayFx(sprites);
}

void IconFlyingFx::PlayFx(const std::vector<Sprite>& sprites, const std::vector<Vec3>& positions, Vec3 destination) {
    SetTargetPosition(destination);
    PlayFx(sprites, positions);
}

// Replaces an action that has not run yet. With one icon, the new one runs 1.3 seconds after the
// start.
void IconFlyingFx::PlayFx(Sprite sprite, Vec3 position, Vec3 destination, Callback<> onLanded) {
    _completeAction = std::move(onLanded);
    PlayFx(std::vector{sprite}, std::vector{position}, destination);
}

// The shake target stays set for later effects, until SetTargetShakeIcon changes it.
void IconFlyingFx::PlayFx(Sprite sprite, Ref<Node> shakeTarget, Vec3 position, Vec3 destination, Callback<> onLanded) {
    SetTargetShakeIcon(shakeTarget);
    PlayFx(sprite, position, destination, std::move(onLanded));
}
