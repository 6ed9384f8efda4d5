/*
 * Shows the lives and the running countdown in the top bar's badge and in the refill popup's
 * heart. LivesView writes the two texts they share and repeats this every few frames; each
 * subclass builds those texts in Build and adds its own touches in Init. The badge also listens
 * for events, to refresh at once and to appear or vanish with the lives feature.
 */
#include "progress/lives/LivesViews.h"

#include "core/Countdown.h"
#include "core/events/EventBroker.h"
#include "platform/Strings.h"
#include "progress/lives/LivesHelper.h"
#include "ui/kit/Kit.h"
#include "ui/localization/LocalizationHelper.h"

namespace Nimbrel::Lives {
namespace {

// At 60 frames a second this makes 12 refreshes, enough for a countdown in seconds.
constexpr int kFramesBetweenRefreshes = 5;

}  // namespace

void LivesView::Init() {
    // Asked first, because it counts in lives that have come back; the test for full and the wait
    // below then go by the new number.
    const int currentLives = LivesHelper::Lives();
    txtLives->SetText(Strings::GroupThousands(currentLives));
    // Immortality comes before the test for full, so its countdown shows even with all lives in
    // hand.
    if (LivesHelper::IsImmortal()) {
        txtTimes->SetText(CountdownText(Countdown::Immortal, LivesHelper::GetTimeLeftImmortal()));
    } else if (currentLives >= LivesHelper::MAX_LIVES()) {
        txtTimes->SetText(LocalizationHelper::LocalizedString("Live/Full"));
    } else {
        txtTimes->SetText(CountdownText(Countdown::NextLife, LivesHelper::GetTimeToNextLives()));
    }
}

void LivesView::Update() {
    // Init is virtual, so the subclass's version runs here too.
    if (Time::FrameCount() % kFramesBetweenRefreshes == 0) Init();
}

void LivesBadge::Build() {
    const kit::Box badge(*this);
    // Sizes are shares of the height: at 80 the countdown's text is 40 and the heart 112.
    const float height = GetNode().Size().y;
    const auto pill = badge.Pill(GetNode().Size());
    txtTimes = pill.Text({}, {.size = height * 0.5f}).Fill({height * 1.1f, 0, height * 0.2f, 0});
    txtLives = pill.Icon("icons/heart", height * 1.4f)
                   .Left(height * 0.4f)
                   .Text({}, {.size = height * 0.58f, .outline = kit::Red})
                   .At(0, 3);
}

void LivesBadge::OnCreate() {
    EventBroker::Instance()->RegisterDynamicEvent(LivesHelper::EventLivesChanged, this, &LivesBadge::Init);
    EventBroker::Instance()->RegisterDynamicEvent(LivesHelper::EventLivesActive, this, &LivesBadge::SetActiveLives);
    // The events only report later changes, so the first state is set by hand.
    SetActiveLives();
}

void LivesBadge::Init() {
    LivesView::Init();
    // Must follow the base call, which has just written the number that this replaces.
    if (LivesHelper::IsImmortal()) txtLives->SetText("<sprite=rewards/infinity>");
}

void LivesBadge::SetActiveLives() {
    const bool visible = isShowCurrencies && LivesHelper::IsUseLive();
    SetActive(visible);
    // The badge itself is already switched; only the row's spacing and scale need gird.
    if (!gird) return;
    LayoutOptions options = gird->Options();
    options.spacing = visible ? 10 : 50;
    gird->SetOptions(options);
    gird->GetNode().SetLocalScale(visible ? 0.95f : 1);
}

void LivesNotice::Build() {
    const kit::Box notice(*this, kit::Cream);
    notice.Glow(560, Color::Hex(0xffb9a8)).Top(160);
    const auto heart = notice.Icon(sprNormal, 320).Top(160).Pulse();
    imgNotice = heart;
    txtLives = heart.Text({}, {.size = 130, .outline = kit::Red}).At(0, 8);
    txtQuest = notice.Text({}, {.size = 46}).Bottom(130);
    txtTimes = notice.Timer({320, 84}).Bottom(44);
}

void LivesNotice::Init() {
    LivesView::Init();
    const bool isImmortal = LivesHelper::IsImmortal();
    // Set both ways on each refresh, so the number returns when immortality runs out while the
    // popup is open.
    txtLives->SetActive(!isImmortal);
    txtQuest->SetText(LocalizationHelper::LocalizedString(isImmortal ? "Live/Unlimited" : "Live/NextLive"));
    imgNotice->SetSprite(isImmortal ? sprInfinity : sprNormal);
}

}  // namespace Nimbrel::Lives
