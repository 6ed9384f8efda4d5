/*
 * Turns the seconds left into a bar of three equal thirds, although each third stands for a
 * different span of time. Init puts the bar at its full state and places the markers, and
 * UpdateProgress then reads their positions back to move the head between them. SetState shows the
 * stars and records their number for the stage. The state goes down by at most one star per
 * update, and Init is what brings it back to three.
 */
#include "board/timer/StarProgress.h"

#include "core/config/Constants.h"
#include "core/config/CorvaneRemoteConfig.h"
#include "core/events/EventBroker.h"
#include "core/flow/Statistic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Strings.h"

namespace {

constexpr float kEndInset = 10;
constexpr float kHeadInset = 6;
constexpr float kHeadY = 2;
constexpr float kStarY = 5;
constexpr float kLastStarX = 22;
// The fill stays a little behind the head.
constexpr float kFillLag = 0.02f;

// The part of the bar that belongs to one star.
struct Section {
    float fromTime, toTime;
    float fromX, toX;
};

}  // namespace

void StarProgress::Start() {
    EventBroker::Instance()->OnUpdateLevelTimeLeft.Add(this, &StarProgress::UpdateProgress);
    DURATION = CorvaneRemoteConfig::GetIntConfig("config_level_time_hard", 180);
}

void StarProgress::Init() {
    SetActive(Constants::SHOW_TIME_BAR());
    SetState(StarStates::THREE);
    progress->SetFillAmount(1);
    const float right = progress->GetNode().Size().x - kEndInset;
    currentProgress->SetAnchoredPosition({right, kHeadY});
    // The markers split the way between the insets into thirds. On a bar 360 wide, right is 350,
    // so the first star stands at about 237 and the second at about 123.
    starRects[0]->SetAnchoredPosition({right + (kEndInset - right) / 3, kStarY});
    starRects[1]->SetAnchoredPosition({right + 2 * (kEndInset - right) / 3, kStarY});
    starRects[2]->SetAnchoredPosition({kLastStarX, kStarY});
    for (const auto& label : txtGolds) label->SetText(Strings::Format("+{0}", Constants::GOLD_WIN));
}

void StarProgress::SetState(StarStates state) {
    currentState = state;
    const int kept = static_cast<int>(state);
    // With TWO, stars 0 and 1 stay and star 2, the rightmost, goes.
    for (int star = 0; star < std::ssize(stars); ++star) stars[star]->SetActive(star < kept);
    Statistic::SetField(Statistic::StarInStage, kept, Statistic::Mode::InStage);
}

void StarProgress::UpdateProgress(float timeLeft) {
    // TIME_OUT has to leave here, since it would make the index below -1.
    if (!ActiveSelf() || currentState == StarStates::TIME_OUT) return;
    const float s0 = starRects[0]->AnchoredPosition().x - kHeadInset;
    const float s1 = starRects[1]->AnchoredPosition().x - kHeadInset;
    const float right = progress->GetNode().Size().x - kEndInset - kHeadInset;
    // Ordered by the stars that remain once a section has run out, so the index is also the next
    // state.
    const std::array sections{Section{0, milestone1, kHeadInset, s1}, Section{milestone1, milestone2, s1, s0},
                              Section{milestone2, DURATION, s0, right}};
    const int below = static_cast<int>(currentState) - 1;
    const auto& section = sections[below];

    // The span is zero or less if DURATION is no longer than milestone2, and the share then stays
    // at 0 instead of dividing.
    const float span = section.toTime - section.fromTime;
    const float share = span > 0 ? (timeLeft - section.fromTime) / span : 0;
    // With 100 s left of 180, below is 2 and the share is 40 / 120 = 0.33, so the fill is (2 +
    // 0.31) / 3 = 0.77. The head uses the share without the lag.
    progress->SetFillAmount((below + Clamp01(share - kFillLag)) / 3);
    currentProgress->SetAnchoredPosition({Lerp(section.fromX, section.toX, share), kHeadY});
    if (timeLeft <= section.fromTime) SetState(static_cast<StarStates>(below));
}
