/*
 * Builds and animates the small pieces of the map: a row of stars, a gift box that swaps a closed
 * picture for an opened one, and a burst of coloured rings. Each piece creates its images in Build
 * and afterwards only shows, hides or tweens them. The star row and the rings can be replayed, so
 * each first returns to a known state: the stars finish or drop their running tweens, and the
 * rings go back to zero scale and their saved colours.
 */
#include "ui/map/MapWidgets.h"

#include "engine/render/ParticleSystem.h"
#include "engine/ui/UiTweens.h"
#include "ui/kit/Kit.h"

namespace Nimbrel::Lobby::LevelMap {
namespace {

constexpr Vec2 kStarPlaces[StarMap::kStarCount] = {{-64, 10}, {0, 0}, {64, 10}};
constexpr float kStarSide = 80;
constexpr float kStarRise = 25;
constexpr float kStarInterval = 0.15f;

}  // namespace

void StarMap::Build() {
    const kit::Box row(*this);
    for (const Vec2& place : kStarPlaces) {
        // The outer stars lean away from each other: -64 / -6 turns the left one by about 10.7
        // degrees, the right one gets the opposite, and the middle one stays upright.
        const auto grey = row.Icon("icons/star_empty", kStarSide).At(place.x, place.y).Rotate(place.x / -6);
        starOff.push_back(grey);
        starsOn.push_back(grey.Icon("icons/star", kStarSide).Hidden());
    }
}

void StarMap::Init(int star) {
    StopMotion();
    // A count of 2 lights the first two, 0 or less lights none, and one beyond the row lights them
    // all.
    for (int i = 0; i < std::ssize(starsOn); ++i) starsOn[i]->SetActive(i < star);
}

void StarMap::ResetDefault() {
    Init(0);
}

void StarMap::StopMotion() {
    Tweens::Kill(this);
    // The grey stars' tweens are completed, not just dropped. PlayAnimation takes the present
    // position as the resting place, so a star stopped halfway would settle lower at each replay.
    for (const auto& grey : starOff) Tweens::Kill(grey, true);
}

void StarMap::Play(int count) {
    for (int i = 0; i < std::min<int>(count, std::ssize(starsOn)); ++i) {
        starsOn[i]->SetActive(false);
        // The stars appear one after another, at 0.15, 0.3 and 0.45 seconds.
        Tweens::Sequence(this).AppendInterval(kStarInterval * (i + 1)).AppendCallback([star = starsOn[i]] {
            star->SetActive(true);
            star->SetLocalScale(1.7f);
            Tweens::Scale(*star, 1.f, 0.2f);
        });
    }
}

void StarMap::PlayAnimation(int count, float duration) {
    ResetDefault();
    for (const auto& grey : starOff) {
        Node& node = grey->GetNode();
        const Vec2 rest = node.AnchoredPosition();
        node.SetAnchoredPosition(rest - Vec2(0, kStarRise));
        grey->SetAlpha(0);
        // The move acts on the node but is filed under the image, which is the target that
        // StopMotion kills.
        Tweens::AnchorMoveY(node, rest.y, duration).Target(grey);
        Tweens::Fade(*grey, 1, duration);
    }
    Tweens::Sequence(this).AppendInterval(duration).AppendCallback([this, count] { Play(count); });
}

void BoxLobbyAnimation::Build() {
    const kit::Box box(*this);
    const float side = GetNode().Size().x;
    const auto closed = box.Group("Closed");
    closed.Icon("icons/gift_purple", side).Wiggle(5);
    boxClose = closed;
    boxOpened = box.Icon("map/gift_open", side).Hidden();
    _particle = box.Burst().Scale(0.5f);
}

void BoxLobbyAnimation::SetBoxClose() {
    boxClose->SetActive(true);
    boxOpened->SetActive(false);
}

void BoxLobbyAnimation::SetBoxOpened() {
    // Read before the swap, so the burst plays only on a real change from closed to opened, and a
    // repeated call stays quiet.
    const bool wasClosed = boxClose->ActiveSelf();
    boxClose->SetActive(false);
    boxOpened->SetActive(true);
    if (wasClosed && ActiveInHierarchy()) _particle->Play();
}

void BoxLobbyAnimation::PlayOpenAnimation() {
    Tweens::Kill(boxClose, true);
    Tweens::PunchScale(*boxClose, Vec3(0.35f), 1.2f, 5);
}

}  // namespace Nimbrel::Lobby::LevelMap

void MilestoneFx::Build() {
    float scale = 2.4f;
    for (const kit::Hue hue : {kit::Green, kit::Wood, kit::Orange, kit::Red, kit::Pink}) {
        layers_.push_back({kit::Box(*this).Image("map/ring").Tint(kit::Light(hue)).Scale(scale)});
        scale -= 0.22f;
    }
    BakeDefault();
}

// Has to run while the rings still have the scale and tint from Build; Preset shrinks them to
// zero, and Burst needs the saved scale to grow them back.
void MilestoneFx::BakeDefault() {
    for (Layer& layer : layers_) layer = {layer.image, layer.image->GetNode().LocalScale(), layer.image->Colour()};
}

void MilestoneFx::Preset() {
    for (const Layer& layer : layers_) {
        layer.image->GetNode().SetLocalScale(0);
        layer.image->SetColour(layer.defaultColor);
    }
}

void MilestoneFx::PlayAnimation() {
    SetActive(true);
    StartRoutine(Burst());
    Tweens::DelayedCall(this, 2, [this] { SetActive(false); });
}

Routine MilestoneFx::Burst() {
    Preset();
    for (const Layer& layer : layers_) {
        Tweens::Scale(layer.image->GetNode(), layer.defaultScale, timeScaleOut);
        // The delay makes the fade end together with the growth, at timeScaleOut.
        Tweens::Fade(*layer.image, 0, timeFadeOut).Delay(timeScaleOut - timeFadeOut);
        // Staggers the rings, so each starts timeDelay after the one before.
        co_await Seconds(timeDelay);
    }
}
