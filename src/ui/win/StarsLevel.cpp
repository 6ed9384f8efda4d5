/*
 * Builds three empty sockets with a hidden star in each, then reveals as many as were earned. Init
 * schedules the fades, stamps and bursts on one sequence and the sound on a separate call, so both
 * have to be killed before the stars are set again.
 */
#include "ui/win/StarsLevel.h"

#include "core/sound/SoundManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UiTweens.h"
#include "ui/kit/Kit.h"

namespace {

// Lengths are shares of the widget's width.
struct Place {
    Vec2 centre;
    float side;
    float tilt;
};
// At a width of 600 the first star is centred at (-201, -33) with a side of 198.
constexpr Place kPlaces[] = {{{-0.335f, -0.055f}, 0.33f, 16}, {{0, 0.03f}, 0.44f, 0}, {{0.335f, -0.055f}, 0.33f, -16}};
// Each star is stamped down from this size.
constexpr float kStampScale = 2.2f;

}  // namespace

void StarsLevel::Build() {
    const float width = GetNode().Size().x;
    for (const Place& place : kPlaces) {
        const Vec2 centre = place.centre * width;
        auto socket =
            kit::Box(*this).Icon("icons/star_empty", place.side * width).At(centre.x, centre.y).Rotate(place.tilt);
        bursts_.push_back(socket.Burst());
        // As a child of the socket the star shares its place and tilt, so only alpha and scale
        // need animating.
        stars.push_back(socket.Icon("icons/star", place.side * width));
    }
    InitMute(0);
}

void StarsLevel::Init(int starCount) {
    InitMute(0);
    const int count = std::clamp<int>(starCount, 0, std::ssize(stars));
    reveal_ = Tweens::Sequence(this);
    for (int i = 0; i < count; ++i) {
        // With an interval of 0.2 the stars start at 0.4, 0.6 and 0.8, each as the one before it
        // lands.
        const float start = interval * static_cast<float>(i + 2);
        Node& star = stars[i]->GetNode();
        star.SetLocalScale(kStampScale);
        reveal_.Insert(start, Tweens::Fade(*stars[i], 1, interval))
            .Insert(start, Tweens::Scale(star, 1.f, interval).SetEase(Ease::InQuad))
            .InsertCallback(start + interval, [this, i] { bursts_[i]->Play(); });
    }
    // Timed to the start of the first star, with the same count and interval as the reveal.
    sound_ = Tweens::DelayedCall(this, 2 * interval,
                                 [this, count] { SoundManager::Instance()->PlayStarCollectedSound(count, interval); });
}

void StarsLevel::InitMute(int starCount) {
    reveal_.Kill();
    sound_.Kill();
    // The scale is reset too, because a reveal that was cut short can leave a star larger than 1.
    for (int i = 0; i < std::ssize(stars); ++i) {
        stars[i]->SetAlpha(i < starCount ? 1 : 0);
        stars[i]->GetNode().SetLocalScale(1.f);
    }
}
