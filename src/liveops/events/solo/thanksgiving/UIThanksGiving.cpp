/*
 * Drives the quest event's screen, its menu button, and the link that feeds quest progress in.
 * Broker events start most of the work: a new stage redraws the screen through Init, earned hats
 * refill the bar and then refresh the chests, and quest progress is saved and announced to the
 * button. The bar, the rows and the chests follow currentStage, so it has to change before Init
 * runs. Quest progress, by contrast, is gathered for all stages, whichever one is on show.
 */
#include "liveops/events/solo/thanksgiving/UIThanksGiving.h"

#include "core/events/EventBroker.h"
#include "liveops/events/solo/SoloParts.h"
#include "platform/Log.h"
#include "platform/Strings.h"
#include "ui/localization/LocalizationHelper.h"

namespace Nimbrel::Event::Solo {
namespace {

using namespace ThanksGivingHelper;

constexpr int kChests = ThanksGivingInformation::kChestsInStage;
constexpr char kProgressTween[] = "TweenProgress";
constexpr float kFillSeconds = 0.5f;
// Counted in frames, so it comes to one tick a second at 60 frames per second and to one in two
// seconds at 30.
constexpr int kFramesBetweenTicks = 60;

}  // namespace

void UIThanksGiving::Start() {
    UIEventSolo::Start();
    EventBroker& broker = *EventBroker::Instance();
    broker.RegisterDynamicEvent(EVENT_CHANGE_STAGE, this, &UIThanksGiving::ChangeStage);
    broker.RegisterDynamicEvent(EVENT_INCREASE_POINT, this, &UIThanksGiving::PlayEarnEventCurrency);
    broker.RegisterDynamicEvent(ON_BACK_PRESS, this, &UIThanksGiving::OnBackPressed);
    // The receiver is the banner and not the screen, so Build must have made _uiMessage before
    // this runs.
    broker.RegisterDynamicEvent(SHOW_MESSAGE, _uiMessage.Get(), &UIMessage::Init);
}

void UIThanksGiving::Init() {
    _tabButtons->Init(currentStage, EventSoloData.StartEventTime.GetDateTime(),
                      _thanksGivingInformations.unlockStageDelay);
    txtTimeLeft->SetText(EventSoloData.TimeLeftText());
    SpawnQuest();
    // A fill still running would go on writing the bar's value over the one that InitProgress is
    // about to set for this stage.
    ResetTween();
    InitProgress();
}

void UIThanksGiving::OnBackPressed() {
    UIEventSolo::OnBackPressed();
    // The button reloads its dot on this event, so a claim made on the screen shows there without
    // waiting for the next tick.
    EventBroker::Instance()->EmitDynamicEvent(EVENT_SHOW_NOTIFICATION);
}

void UIThanksGiving::SpawnQuest() {
    const auto& quests = _thanksGivingInformations.thanksgivingStageInfo.at(currentStage);
    // The rows were counted from stage 0, so this relies on the other stages having the same
    // number of quests.
    for (size_t i = 0; i < quests.size(); ++i) _questsList[i]->Init(quests[i], currentStage);
}

void UIThanksGiving::InitProgress() {
    // Milestones lie in one flat list. For stage index 1 the first is 3, and the bar is scaled to
    // milestone 5, the last chest of that stage.
    const int first = currentStage * kChests;
    curentRequirement = EventSoloData.Milestones[first + kChests - 1].Requirement;
    // Must stand between its neighbours: it prints curentRequirement, set just above, and loads
    // the currentPoint that the bar needs just below.
    ShowPoints();
    imgProgress->SetValue(ShareOf(currentPoint, curentRequirement));
    for (int i = 0; i < kChests; ++i) {
        chests[i]->Init(EventSoloData, first + i);
        // Each stands where the bar will be when it opens.
        const float share = ShareOf(EventSoloData.Milestones[first + i].Requirement, curentRequirement);
        // With requirements of 20, 50 and 100 on a bar 800 wide, the chests stand at 160, 400 and
        // 800.
        chests[i]->GetNode().SetAnchoredPosition({share * imgProgress->Rect()->Size().x, 0});
    }
}

void UIThanksGiving::ShowPoints() {
    currentPoint = EventSoloData.GetTotalMilestoneProgress();
    txtCurrentProgress->SetText(Strings::Format("{0} / {1}", Strings::GroupThousands(currentPoint),
                                                Strings::GroupThousands(curentRequirement)));
}

void UIThanksGiving::ResetTween() {
    Tweens::KillId(kProgressTween);
}

void UIThanksGiving::PlayEarnEventCurrency() {
    // Two fills at once would both write the bar. The number jumps to the new total straight away,
    // the bar follows in half a second, and the chests are refreshed when it arrives.
    ResetTween();
    ShowPoints();
    TweenBar(*imgProgress, ShareOf(currentPoint, curentRequirement), kFillSeconds)
        .Unscaled()
        .Id(kProgressTween)
        .OnComplete([this] { InitProgress(); });
}

void UIThanksGiving::TestIncreaseProgress(int point) {
    EarnHats(point);
}

bool UIThanksGiving::IsUnlocked(int stage) const {
    return GetStageUnlockStatus(EventSoloData.StartEventTime.GetDateTime(),
                                _thanksGivingInformations.unlockStageDelay.at(stage));
}

void UIThanksGiving::ChangeStage(int stageIndex) {
    if (stageIndex == currentStage) return;
    if (IsUnlocked(stageIndex)) {
        currentStage = stageIndex;
        return Init();
    }
    using LocalizationHelper::Format;
    // The index is within range here, since IsUnlocked has already looked it up with at, which
    // throws on a bad one.
    const TimeSpan left = GetStageUnlockDay(EventSoloData.StartEventTime.GetDateTime(),
                                            _thanksGivingInformations.unlockStageDelay[stageIndex]);
    // Players count stages from 1. With 2 days and 5 hours left the message gets 2 and 5; with 5
    // hours and 20 minutes it gets 5 and 20.
    _uiMessage->Init(left.Days() >= 1
                         ? Format("Thanksgiving/MessageTimeUnlock", stageIndex + 1, left.Days(), left.Hours())
                         : Format("Thanksgiving/MessageTimeUnlockHour", stageIndex + 1, left.Hours(), left.Minutes()));
}

void UIThanksGiving::OnIncreaseQuestProgress(ThanksGivingQuestType questType, int amount) {
    if (!EventSoloData.IsOpen()) return;
    for (const auto& [stage, quests] : _thanksGivingInformations.thanksgivingStageInfo) {
        for (const QuestInfo& quest : quests) {
            if (quest.type != questType || GetQuestClaimedStatus(stage, quest.questID)) continue;
            int progress = GetQuestProgress(stage, quest.questID);
            if (progress > quest.questRequirement) continue;
            // A quest flagged isNotContinuouslyQuest gains nothing while its stage is locked; the
            // others do. The sum stops at the requirement: 8 of 10 plus 5 is saved as 10.
            if (!quest.isNotContinuouslyQuest || IsUnlocked(stage))
                progress = std::min(quest.questRequirement, progress + amount);
            Log::Error("quest{0}_{1} progress = {2}", stage, quest.questID, progress);
            SetQuestProgress(stage, quest.questID, progress);
        }
    }
    // Sent once after the loop, so the button reads the saved data when all the quests are up to
    // date.
    EventBroker::Instance()->EmitDynamicEvent(EVENT_SHOW_NOTIFICATION);
}

void ThanksGivingButton::Start() {
    ButtonEventSolo::Start();
    EventBroker::Instance()->RegisterDynamicEvent(EVENT_SHOW_NOTIFICATION, this,
                                                  &ThanksGivingButton::RefreshNotification);
}

void ThanksGivingButton::Init() {
    ButtonEventSolo::Init();
    txtTimeLeft->SetText(EventData.TimeLeftText());
    RefreshNotification();
}

// Also goes once the event is outside its window, as when the clock is set back before its start.
void ThanksGivingButton::Update() {
    if (Time::FrameCount() % kFramesBetweenTicks == 0) Init();
}

void ThanksGivingButton::RefreshNotification() {
    notification->SetActive(IsShowNotification());
}

bool ThanksGivingButton::IsShowNotification() const {
    // The milestones go first because a hit there spares loading the saved quests.
    if (EventData.HasUnclaimedMilestone()) return true;
    ThanksGivingData saved = LoadThanksGivingData();
    for (const auto& [stage, quests] : _thanksGivingInformations.thanksgivingStageInfo) {
        for (const QuestInfo& quest : quests) {
            const auto status = saved.GetStageStatus(stage).GetQuestStatus(quest.questID);
            if (status.questProgress >= quest.questRequirement && !status.questClaimedStatus) return true;
        }
    }
    return false;
}

void ThanksGivingEventManager::Start() {
    EventSoloManager::Start();
    // Registering here makes quest counting independent of the screen's own Start. The cast gives
    // null for a screen of another type, and then nothing is registered.
    if (auto* screen = dynamic_cast<UIThanksGiving*>(UIEventSolo.Get()))
        EventBroker::Instance()->RegisterDynamicEvent(EVENT_INCREASE_QUEST, screen,
                                                      &UIThanksGiving::OnIncreaseQuestProgress);
}

}  // namespace Nimbrel::Event::Solo
