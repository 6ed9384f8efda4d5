/*
 * Plays the banner in two sequences: Play brings the ribbon and the word in and holds them, and
 * its completion calls PlayOutAdlib, which grows and fades them and then deactivates the node.
 * Both phases are kept in `sequence_`, so a new Play can cut off whichever one is running. The
 * word and colour are looked up by the enum's value.
 */
#include "ui/hud/Adlib.h"

#include <array>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Faults.h"
#include "engine/ui/UiTweens.h"
#include "ui/kit/Fitting.h"
#include "ui/kit/Kit.h"

namespace {

// Both in the order of AdlibConstant. The words are texts, so that they can be translated.
constexpr std::array adlibs{"Adlib/Awesome", "Adlib/GoodJob",  "Adlib/Incredible", "Adlib/Nice",
                            "Adlib/Perfect", "Adlib/WellDone", "Adlib/Wonderful",  "Adlib/LevelComplete"};
// One colour for each word, at the same index: LEVEL_COMPLETE is 7, which gives
// "Adlib/LevelComplete" on red. A new enum value needs an entry in both arrays, because at()
// throws beyond the end.
constexpr std::array barAdlibs{kit::Orange, kit::Green, kit::Purple, kit::Blue,
                               kit::Pink,   kit::Teal,  kit::Purple, kit::Red};

// The word finishes last on the way in, at 0.1 + 0.35 = 0.45 seconds. With the wait of 0.8 and the
// exit of 0.25 the banner lasts about 1.5 seconds.
constexpr float timeScaleBar = 0.35f, timeFadeBar = 0.15f;
constexpr float timeDelayText = 0.1f, timeScaleText = 0.35f, timeFadeText = 0.25f;
constexpr float timeWait = 0.8f;
constexpr float timeOutBar = 0.25f, timeFadeOutBar = 0.25f, timeOutText = 0.25f, timeFadeOutText = 0.2f;
constexpr float zoomIn = 0.3f, zoomOut = 1.3f;
// OutBack overshoots full size and settles. InBack dips below the starting size before it grows to
// zoomOut.
constexpr Ease easeBarScale = Ease::OutBack, easeTextScale = Ease::OutBack, easeOutScale = Ease::InBack;

}  // namespace

void Adlib::Build() {
    auto banner = kit::Layer(*this).Group("Banner", {1040, 250}).At(0, 260);
    particle = banner.Burst("icons/star");
    auto bar = banner.Image(kit::Piece("ribbon", kit::Red), {1040, 220});
    auto word = banner.Text({}, {.size = 96, .width = 800}).At(0, 24);
    imgBar = bar;
    rectBar = bar;
    imgAdlibs = word;
    rectAdlibs = word;
}

void Adlib::Play(AdlibConstant adlib, float) {
    Faults::Guard("Adlib::Play", [&] {
        const auto index = static_cast<size_t>(adlib);
        SetActive(true);
        particle->Play();
        // A sequence still running from an earlier call would otherwise complete in the middle of
        // this one, and start the exit or deactivate the node too early.
        sequence_.Kill();
        kit::SetLabel(*imgAdlibs, adlibs.at(index));
        kit::Outline(*imgAdlibs, barAdlibs.at(index));
        imgBar->SetSprite(kit::Piece("ribbon", barAdlibs.at(index)));
        // PlayOutAdlib leaves both parts at zoomOut, so each entrance sets its starting scale and
        // alpha anew.
        imgAdlibs->SetAlpha(0);
        imgBar->SetAlpha(0);
        rectAdlibs->SetLocalScale(zoomIn);
        rectBar->SetLocalScale(zoomIn);
        sequence_ =
            Tweens::Sequence(this)
                .Append(Tweens::Scale(*rectBar, 1.f, timeScaleBar).SetEase(easeBarScale))
                .Join(Tweens::Fade(*imgBar, 1, timeFadeBar))
                .Join(Tweens::Scale(*rectAdlibs, 1.f, timeScaleText).SetEase(easeTextScale).Delay(timeDelayText))
                .Join(Tweens::Fade(*imgAdlibs, 1, timeFadeText))
                .AppendInterval(timeWait)
                .OnComplete({this, &Adlib::PlayOutAdlib});
    });
}

void Adlib::PlayOutAdlib() {
    sequence_ = Tweens::Sequence(this)
                    .Append(Tweens::Scale(*rectAdlibs, zoomOut, timeOutText).SetEase(easeOutScale))
                    .Join(Tweens::Fade(*imgAdlibs, 0, timeFadeOutText))
                    .Join(Tweens::Scale(*rectBar, zoomOut, timeOutBar).SetEase(easeOutScale))
                    .Join(Tweens::Fade(*imgBar, 0, timeFadeOutBar))
                    .OnComplete([this] { SetActive(false); });
}
