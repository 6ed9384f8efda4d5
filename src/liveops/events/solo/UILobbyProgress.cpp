/*
 * Shows the current milestone in the lobby and plays what the last level earned. The gain waits in
 * a statistic named after the event's key: icons fly first, while it can still be read, then Init
 * clears it and starts the fills. The bar runs through each milestone passed, pays them together
 * after the last of these fills, and announces the result to listeners such as the event's button.
 */
#include "liveops/events/solo/UILobbyProgress.h"

#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "core/flow/Statistic.h"
#include "liveops/events/solo/SoloParts.h"
#include "platform/Log.h"
#include "ui/shell/UiController.h"

namespace Nimbrel::Event::Solo {
namespace {

constexpr float kFirstFillDelay = 1.2f;
// Slightly longer than one fill, so that a fill ends before the next starts: the first runs from
// 1.2 to 1.7 seconds, the second from 1.71.
constexpr float kFillInterval = 0.51f;
constexpr float kFillSeconds = 0.5f;
constexpr float kJumpInterval = 0.27f;
constexpr float kJumpSeconds = 0.6f;

}  // namespace

void UILobbyProgress::Build() {
    const auto card = kit::Box(*this).Card({620, 124}, kit::Purple);
    currentMilestoneProgress = AddFilledBar(card, {400, 56}, kit::Orange).At(-10, 10);
    txtProgress = card.Text({}, {.size = 38, .width = 350, .outline = kit::Navy}).At(-6, 10);
    txtTime = card.Timer({210, 50}).Bottom(0);
    // The gift, its wrapping and the trophy share one place. ShowConquered and InitMilestoneReward
    // keep just the fitting one visible.
    currentMilestonePrize = card.Add<ItemChallengePrize>("Prize", {110, 116}).Right(66, 8);
    btnView = AddViewButton(card, 112).Right(66, 8);
    trophy_ = card.Icon("icons/trophy", 100).Right(66, 8);
    imgEarnObject = card.Icon(currency_, 116).Left(66, 8);
    UIInforComboBox = card.Add<::UIInforComboBox>("Preview", Vec2(100), ::UIInforComboBox::Orientation::Horizontal,
                                                  ::UIInforComboBox::Side::Left)
                          .Right(116, 4);
}

void UILobbyProgress::Start() {
    btnView->OnClick(this, &UILobbyProgress::OnClickBtnView);
    Init();
    EventBroker& broker = *EventBroker::Instance();
    // The jump reads the waiting gain and leaves it there, while Init clears it. The event with
    // the position must therefore come first, or no icons fly.
    broker.RegisterDynamicEvent("on_anim_level_done_pos", this, &UILobbyProgress::PlayEarnAnimationJump);
    broker.RegisterDynamicEvent("on_anim_level_done", this, &UILobbyProgress::Init);
}

void UILobbyProgress::Init() {
    txtTime->SetText(EventSoloData.TimeLeftText());
    const std::string counter = EventSoloData.EventKey + kEarnProgressLobby;
    if (const int lastEarn = Statistic::GetField(counter); lastEarn != 0) {
        // Cleared before the animation starts, so that a later Init shows the standing instead of
        // playing the same gain again.
        Statistic::SetField(counter, 0, Statistic::Mode::Global);
        return PlayEarnAnimation(lastEarn);
    }
    const EventSoloProfile profile = EventSoloData.GetEventSoloProfile();
    // Once all the milestones are passed, the index equals their count and must not be used to
    // look one up.
    if (profile.CurrentMilestone >= EventSoloData.MilestoneCount()) return ShowConquered();
    ShowMilestone(profile.CurrentMilestone, profile.CurrentMilestoneProgress);
    currentMilestoneProgress->SetValue(
        ShareOf(profile.CurrentMilestoneProgress, EventSoloData.Milestones[profile.CurrentMilestone].Requirement));
}

void UILobbyProgress::ShowMilestone(int milestone, int progress) {
    currentMilestoneProgress->SetActive(true);
    txtProgress->SetText(ProgressText(progress, EventSoloData.Milestones[milestone].Requirement));
    InitMilestoneReward(milestone);
}

void UILobbyProgress::ShowConquered() {
    // The text belongs to the card and not to the bar, so it stays visible and can carry the
    // closing message.
    currentMilestoneProgress->SetActive(false);
    currentMilestonePrize->SetActive(false);
    btnView->SetActive(false);
    trophy_->SetActive(true);
    kit::SetLabel(*txtProgress, "EventSolo/EventConquer");
}

void UILobbyProgress::InitMilestoneReward(int milestoneIndex) {
    // Passing the last milestone asks for one beyond the end. The old gift then stays until Init
    // shows the trophy.
    if (milestoneIndex >= EventSoloData.MilestoneCount()) return;
    const EventSoloMilestone& milestone = EventSoloData.Milestones[milestoneIndex];
    const bool isWrapped = milestone.Wrabmode != 0;
    trophy_->SetActive(false);
    btnView->SetActive(isWrapped);
    if (isWrapped) btnView->icon->SetSprite(EventSoloData.WrabSprite(milestone));
    ShowFirstGift(*currentMilestonePrize, isWrapped ? InfoPackage() : milestone.Reward);
}

void UILobbyProgress::PlayEarnAnimation(int lastEarn) {
    currentTween.Kill();
    Log::Info("Play earn animation");
    const EventSoloProfile profile = EventSoloData.GetEventSoloProfile();
    const int current = profile.CurrentMilestone;
    const int progress = profile.CurrentMilestoneProgress;

    // Back to before the gain. When the run has restarted since, that is its very beginning.
    int start = current;
    // Progress counts within a milestone, so a gain may reach back over several. With requirements
    // 10, 20 and 30, a standing of 5 in milestone 2 and a gain of 30, `before` goes from -25 to -5
    // to 5, and `start` ends at 0: the player had 5 of 10.
    int before = progress - lastEarn;
    while (before < 0 && start > 0) before += EventSoloData.Milestones[--start].Requirement;
    Log::Info("lastMilestone {0}", start);
    Log::Info("current milestone {0}", current);
    // The event was already finished before this gain, so there is nothing to fill.
    if (start >= EventSoloData.MilestoneCount()) return ShowConquered();
    ShowMilestone(start, std::max(0, before));

    // Counted from the first milestone filled, whatever its index: 1.2 seconds for it, 1.71 for
    // the next, 2.22 for the one after.
    const auto delayOf = [start](int milestone) { return kFirstFillDelay + kFillInterval * (milestone - start); };
    for (int passed = start; passed < current; ++passed) {
        currentTween = TweenBar(*currentMilestoneProgress, 1, kFillSeconds).Delay(delayOf(passed));
        // Runs when the bar is full: it empties the bar for the next milestone and shows that
        // one's gift. Payment waits for the last milestone passed, so that several share one
        // chest. The figures in the text change only after the final fill.
        currentTween.OnComplete([this, start, passed, current] {
            currentMilestoneProgress->SetValue(0);
            InitMilestoneReward(passed + 1);
            if (passed + 1 == current) ClaimMilestones(start, current);
        });
    }
    // No milestone is left to fill towards. Init comes 0.01 seconds after the last fill is due to
    // end, thus after the claim, and finds no waiting gain, so it shows the trophy.
    if (current == EventSoloData.MilestoneCount()) {
        currentTween = Tweens::DelayedCall(this, delayOf(current), [this] { Init(); });
        return;
    }
    const float share = ShareOf(progress, EventSoloData.Milestones[current].Requirement);
    currentTween = TweenBar(*currentMilestoneProgress, share, kFillSeconds).Delay(delayOf(current));
    currentTween.OnComplete([this, current, progress] {
        ShowMilestone(current, progress);
        EventBroker::Instance()->EmitDynamicEvent(EventSoloData.EventKey + kCompleteLobbyProgress);
    });
}

// `end` is not included: with 0 and 2, milestones 0 and 1 are paid. If none could be taken, no
// chest opens and no event goes out.
void UILobbyProgress::ClaimMilestones(int first, int end) {
    InfoPackage total;
    // The player may have claimed some on the event's screen while the bar was filling.
    for (int milestone = first; milestone < end; ++milestone)
        if (EventSoloData.TakeMilestone(milestone)) total = total + EventSoloData.Milestones[milestone].Reward;
    if (total.listRewardPack.empty()) return;
    Log::Info("Claim reward");
    // The reward is granted whatever the game's state; only the chest depends on being in the
    // lobby.
    EventSoloData.Grant(total);
    // The player may have pressed Play meanwhile, and the chest would cover a board whose clock runs.
    const GameManager& game = *GameManager::Instance();
    if (game.CurrentGameState() == GameState::LOBBY) game.uiController->OpenPopupOpenChest(total, true);
    EventBroker::Instance()->EmitDynamicEvent(EventSoloData.EventKey + kOnClaimReward);
}

// One icon flies for each point earned. For three, they start at 0, 0.27 and 0.54 seconds, and the
// last lands at 1.14. Each copy is destroyed by its own tween on landing.
void UILobbyProgress::PlayEarnAnimationJump(Vec3 position) {
    const int earned = Statistic::GetField(EventSoloData.EventKey + kEarnProgressLobby);
    for (int i = 0; i < earned; ++i) {
        Image& copy = CopyEarnIcon(*imgEarnObject, position);
        JumpToIcon(copy, *imgEarnObject, kJumpSeconds).Delay(kJumpInterval * i).OnComplete([&copy] {
            copy.GetNode().Destroy();
        });
    }
}

void UILobbyProgress::OnClickBtnView() {
    const int current = EventSoloData.GetCurrentMilestone();
    if (current < EventSoloData.MilestoneCount())
        UIInforComboBox->OpenComboBox(EventSoloData.Milestones[current].Reward);
}

}  // namespace Nimbrel::Event::Solo
