/*
 * Runs a pinata event through a lobby button, a main screen and a claim popup, and swings the
 * hanging pinatas. The button and the screen read the event's data again at each Init and keep no
 * candy count of their own. When a full pinata waits, the screen passes its index to the popup and
 * closes. The popup plays the break, takes the milestone from the data, pays the gifts and emits
 * the event's open signal. Its Init has to come before any tap, because the later steps use the
 * index and the pack stored there.
 */
#include "liveops/events/solo/pinata/PinataParty.h"

#include "core/events/EventBroker.h"
#include "core/flow/StageData.h"
#include "core/flow/Statistic.h"
#include "core/sound/SoundManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UiTweens.h"
#include "liveops/events/solo/SoloParts.h"
#include "platform/Log.h"
#include "ui/effects/TapHammer.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/shell/UiController.h"

namespace Nimbrel::Event::Solo {
namespace {

constexpr float kBadgeSeconds = 0.3f;
// Shorter than kJumpSeconds, so several candies are in the air at once.
constexpr float kJumpInterval = 0.3f;
constexpr float kJumpSeconds = 0.75f;
constexpr float kFadeSeconds = 0.2f;
constexpr float kClaimDelay = 1;
// From three gifts on, SetLayout splits them over two rows.
constexpr int kMostGiftsInOneRow = 2;

// Slot k shows gift k, for the gifts from `first` up to `end`.
void FillSlots(const std::vector<Ref<UiChestItem>>& slots, const InfoPackage& reward, int first, int end) {
    // Slot and gift share one index, so a row that begins at a later gift leaves its first slots
    // hidden. With first 3 and end 5, only slots 3 and 4 are shown. Hidden slots are not filled,
    // which keeps the reward index below `end`.
    for (int i = 0; i < std::ssize(slots); ++i) {
        slots[i]->SetActive(i >= first && i < end);
        if (slots[i]->ActiveSelf()) slots[i]->Init(reward.listRewardPack[i]);
    }
}

}  // namespace

// Each time the node is enabled the swing starts wide again and narrows to `amplitude`, by default
// from 18 to 3 degrees in 3 seconds. The earlier tween is killed first, or two of them would write
// m_amplitude.
void Oscillation::OnEnable() {
    Tweens::Kill(this);
    m_amplitude = startRotation;
    Tweens::Float(this, startRotation, amplitude, dampingTime, [this](float degrees) { m_amplitude = degrees; });
}

void Oscillation::Update() {
    // The sine follows the clock and not the tween, so damping changes the width but not the
    // rhythm. At speed 1 a swing there and back takes 2 seconds.
    GetNode().SetLocalEuler({0, 0, m_amplitude * std::sin(speed * kPi * static_cast<float>(Time::Now()))});
}

void ButtonPinataParty::Start() {
    ButtonEventSolo::Start();
    EventBroker& broker = *EventBroker::Instance();
    broker.RegisterDynamicEvent("on_anim_level_done_pos", this, &ButtonPinataParty::PlayEarnAnimationJump);
    broker.RegisterDynamicEvent("on_load_complete_level", this, &ButtonPinataParty::ChangeStatusIconX2Candy);
}

void ButtonPinataParty::Init() {
    ButtonEventSolo::Init();
    if (!ActiveSelf()) return;
    txtTimeLeft->SetText(EventData.TimeLeftText());
    const bool isFull = EventData.HasUnclaimedMilestone();
    notification->SetActive(isFull);

    const int pinata = EventData.CheckUnclaimMilestoneIndex();
    // At or past the count no pinata is left, and Milestones must not be indexed.
    if (pinata >= EventData.MilestoneCount()) {
        currentMilestoneProgress->SetFillAmount(1);
        return kit::SetLabel(*txtCurrentProgress, "EventSolo/Conquer");
    }
    const int requirement = EventData.Milestones[pinata].Requirement;
    // A pinata that waits to be broken is drawn full, because the current progress can already
    // belong to the milestone after it.
    const int candies = isFull ? requirement : EventData.GetCurrentMilestoneProgress();
    currentMilestoneProgress->SetFillAmount(ShareOf(candies, requirement));
    txtCurrentProgress->SetText(ProgressText(candies, requirement));
}

void ButtonPinataParty::ChangeStatusIconX2Candy() {
    ScaleIconX2Candy(StageData::IsHardCurentLevel(), true);
}

// Growing needs the badge active and at scale 0 before the tween. Shrinking starts at 1 and hides
// the badge only on completion, or the tween would not be seen. The kill comes first because a
// shrink still under way would, at its end, hide a badge that had just been shown.
void ButtonPinataParty::ScaleIconX2Candy(bool isUp, bool isDisableAnim) {
    Tweens::Kill(iconX2Candy);
    if (isUp || isDisableAnim) iconX2Candy->SetActive(isUp);
    iconX2Candy->SetLocalScale(isUp && !isDisableAnim ? 0 : 1);
    if (isDisableAnim) return;
    Tweens::Scale(*iconX2Candy, isUp ? 1.f : 0.f, kBadgeSeconds).Unscaled().OnComplete([this, isUp] {
        iconX2Candy->SetActive(isUp);
    });
}

// All copies are made at once but start 0.3 s apart. The second waits 0.3 s, flies for 0.75 s,
// fades for 0.2 s and is destroyed at 1.25 s. With nothing earned the loop does not run, and the
// badge stays as it is.
void ButtonPinataParty::PlayEarnAnimationJump(Vec3 position) {
    const int earned = Statistic::GetField(EventData.EventKey + kEarnProgressLobby);
    for (int i = 0; i < earned; ++i) {
        Image& copy = CopyEarnIcon(*imgEarnObject, position);
        Tweens::Sequence(this)
            .AppendInterval(kJumpInterval * i)
            .Append(JumpToIcon(copy, *imgEarnObject, kJumpSeconds))
            .Append(Tweens::Fade(copy, 0, kFadeSeconds))
            .OnComplete([this, &copy] {
                copy.GetNode().Destroy();
                // The win has moved the player on: the stage to play now is the one after that just won.
                ScaleIconX2Candy(StageData::IsHardCurentLevel(), false);
            });
    }
}

void UIPinataParty::Start() {
    UIEventSolo::Start();
    btnPlay->OnClick(this, &UIPinataParty::OnClickBtnPlay);
    btnClaim->OnClick(this, &UIPinataParty::OnClickBtnClaim);
    EventBroker::Instance()->RegisterDynamicEvent(EventSoloData.EventKey + kOnClaimReward, this,
                                                  &UIPinataParty::InitPinata);
}

void UIPinataParty::Init() {
    UIEventSolo::Init();
    InitProgressBar();
    InitPinata();
    InitButton();
}

void UIPinataParty::InitProgressBar() {
    const EventSoloProfile profile = EventSoloData.GetEventSoloProfile();
    const int count = EventSoloData.MilestoneCount();
    // Past the last milestone there is no entry to read, so this case must return before the
    // lookup below.
    if (profile.CurrentMilestone >= count) {
        imgProgress->SetValue(1);
        currentMilestonePrize->SetActive(false);
        return kit::SetLabel(*txtMission, "EventSolo/EventConquer");
    }
    const EventSoloMilestone& milestone = EventSoloData.Milestones[profile.CurrentMilestone];
    const float share = ShareOf(profile.CurrentMilestoneProgress, milestone.Requirement);
    // Each milestone takes an equal part of the bar. With 5 milestones, two of them full and the
    // third at 15 of 30, the plain value is (2 + 0.5) / 5 = 0.5.
    imgProgress->SetValue((isCustomProgress ? CustomProgressBonus(profile) : 0) +
                          (profile.CurrentMilestone + share) / count);
    Log::Info("{} progress value ", imgProgress->Value());
    ShowFirstGift(*currentMilestonePrize, milestone.Reward);

    if (EventSoloData.HasUnclaimedMilestone()) return kit::SetLabel(*txtMission, "EventSolo/Pinata/GetMilestoneReward");
    const int needed = milestone.Requirement - profile.CurrentMilestoneProgress;
    txtMission->SetText(
        LocalizationHelper::Format("EventSolo/Pinata/Mission", Strings::Format("<color=orange>{0}</color>", needed)));
}

// limitProgressMilestone needs an entry for the pinata looked up, as at() throws past the end.
// InitProgressBar calls this only while a milestone is left, so the index into Milestones is in
// range.
float UIPinataParty::CustomProgressBonus(const EventSoloProfile& profile) const {
    const int progress = profile.CurrentMilestoneProgress;
    const int pinata = progress > 0 ? profile.CurrentMilestone : std::max(0, profile.CurrentMilestone - 1);
    const float offset = limitProgressMilestone.at(pinata) - ShareOf(pinata + 1, EventSoloData.MilestoneCount());
    return progress > 0 ? offset * ShareOf(progress, EventSoloData.Milestones[pinata].Requirement) : offset;
}

void UIPinataParty::InitPinata() {
    const int current = EventSoloData.GetCurrentMilestone();
    // Build makes one sprite for each milestone, so an index past the list means that every pinata
    // has been filled.
    const bool isLeft = current < std::ssize(PinataSprites);
    PinataImg->SetActive(isLeft);
    trophy_->SetActive(!isLeft);
    if (isLeft) PinataImg->SetSprite(PinataSprites[current]);
}

void UIPinataParty::InitButton() {
    const int current = EventSoloData.GetCurrentMilestone();
    // An unclaimed index below the current milestone means that a full pinata still waits.
    // Breaking it comes before playing on, so the two buttons are never shown together. Once all
    // are filled and claimed, neither is shown.
    const bool isWaiting = GetUnclaimRewardIndex() < current;
    btnPlay->SetActive(!isWaiting && current < EventSoloData.MilestoneCount());
    btnClaim->SetActive(isWaiting);
}

void UIPinataParty::OnClickBtnPlay() {
    PlayFrom(*this, EventSoloData);
}

void UIPinataParty::OnClickBtnClaim() {
    if (EventSoloData.HasUnclaimedMilestone()) PopupClaimPinata->Init(GetUnclaimRewardIndex());
    OnBackPressed();
}

void PopupClaimPinata::Start() {
    btnTapPiggyBank->OnClick(this, &PopupClaimPinata::OnTapPiggyBank);
    btnClaim->OnClick(this, &PopupClaimPinata::OnClickBtnClaim);
}

// Puts back every part that Break changes, so one popup can serve milestone after milestone. An
// index out of range throws at the lookup, before anything is shown.
void PopupClaimPinata::Init(int milestone) {
    index = milestone;
    pack = data.Milestones.at(index).Reward;
    btnTapPiggyBank->SetInteractable(true);
    resultGo->SetActive(false);
    initGo->SetActive(true);
    txtTap->SetActive(true);
    btnClaim->SetActive(false);
    Tweens::Kill(pinataIcon->GetNode(), true);
    pinataIcon->SetSprite(pinataSprites.at(index));
    hammer->SetActive(false);
    Show(true, true);
}

void PopupClaimPinata::OnTapPiggyBank() {
    // A second tap during the swing would start a second Break. Init turns the button on again.
    btnTapPiggyBank->SetInteractable(false);
    StartRoutine(Break());
}

Routine PopupClaimPinata::Break() {
    txtTap->SetActive(false);
    hammer->Swing(breakAnimTime);
    co_await RealSeconds(breakAnimTime);

    SoundManager::Instance()->PlayPigBreakSound();
    hammer->SetActive(false);
    initGo->SetActive(false);
    // The rows are filled before resultGo is shown, so gifts from an earlier break are not seen.
    SetLayout(pack);
    resultGo->SetActive(true);
    for (const auto& burst : bursts_) burst->Play();
    SoundManager::Instance()->PlayCoinBlastSound();
    co_await RealSeconds(kClaimDelay);
    btnClaim->SetActive(true);
}

void PopupClaimPinata::SetLayout(const InfoPackage& reward) {
    const int gifts = static_cast<int>(reward.listRewardPack.size());
    const bool twoRows = gifts > kMostGiftsInOneRow;
    layoutTop->SetActive(twoRows);
    layoutBottom->SetActive(twoRows);
    layoutMiddle->SetActive(!twoRows);
    if (!twoRows) return FillSlots(itemsMid, reward, 0, gifts);
    // The odd gift goes on top: 5 gifts give (5 + 1) / 2 = 3 above and 2 below.
    const int onTop = (gifts + 1) / 2;
    FillSlots(itemsTop, reward, 0, onTop);
    FillSlots(itemsBot, reward, onTop, gifts);
}

void PopupClaimPinata::OnClickBtnClaim() {
    // The gifts are paid only if TakeMilestone returns true. The popup closes either way.
    if (data.TakeMilestone(index)) data.Grant(pack);
    EventBroker::Instance()->EmitDynamicEvent(data.EventKey + kOpenUiEvent);
    OnBackPressed();
}

void PopupClaimPinata::ShakeIcon() {
    Tweens::PunchScale(pinataIcon->GetNode(), {0, -1, 0}, 2.4f, 10, 1);
}

}  // namespace Nimbrel::Event::Solo
