/*
 * Drives the widgets of the quest event: stage tabs, quest rows, reward chests and a message
 * banner. Init on a tab, row or chest works out its flags from dates or saved state, and the
 * drawing methods go by those flags, so a claim has to change the flags and draw again. Tabs and
 * rows reach the rest of the event through broker events, for a change of stage, earned hats, a
 * message or closing. Quests pay hats, while a chest opens when the event's total progress reaches
 * its requirement.
 */
#include "liveops/events/solo/thanksgiving/ThanksGivingWidgets.h"

#include "core/Countdown.h"
#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "core/sound/SoundManager.h"
#include "engine/ui/UiTweens.h"
#include "liveops/events/race/RaceHelper.h"
#include "liveops/events/solo/SoloParts.h"
#include "liveops/rewards/lucky_wheel/LuckyWheelHelper.h"
#include "platform/Strings.h"
#include "progress/rewards/DataChest.h"
#include "ui/effects/Decorations.h"
#include "ui/effects/SpeechBubble.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/shell/UiController.h"

using LocalizationHelper::Format;

namespace {

constexpr float kCoverSeconds = 0.5f;
constexpr float kBubbleWidthPerGift = 77.4f;
constexpr float kBubbleHeight = 143;

}  // namespace

namespace Nimbrel::Event::Solo {
namespace {

using namespace ThanksGivingHelper;

// Why the place where such a quest is done cannot be visited now. Empty when it can.
std::string ObstacleTo(ThanksGivingQuestType type) {
    // Only the wheel and the race can be blocked. With the next spin at level 20 and the player at
    // 17, the message names 3 levels; at 0 or below the wheel can be visited.
    if (type == ThanksGivingQuestType::LUCKY_WHEEL) {
        const int levels = LuckyWheelHelper::LevelNextSpin() - StageData::DisplayStage();
        if (levels > 0) return Format("Thanksgiving/LuckyWheel", levels);
    } else if (type == ThanksGivingQuestType::RACE) {
        const auto wait = TimeSpan::FromSeconds(Challenge::Race::RaceHelper::SecondsToWait());
        if (wait > TimeSpan()) return Format("Thanksgiving/LevelRace", wait.Hours(), wait.Minutes());
    }
    return {};
}

// The same kinds as those GoTo sends into a campaign level. The two lists must agree, or
// SpriteSelection would ask OffersAPlay about the wrong kind of play.
bool IsCampaignQuest(ThanksGivingQuestType type) {
    using enum ThanksGivingQuestType;
    return type == BOOSTER || type == CAMPAIGN || type == COLLECT_SCREWS;
}

void GoTo(ThanksGivingQuestType type) {
    using enum ThanksGivingQuestType;
    GameManager& game = *GameManager::Instance();
    switch (type) {
        case BOOSTER:
        case CAMPAIGN:
        case COLLECT_SCREWS:
            // Over a campaign level under way, the screen closes back to it.
            if (game.IsLevelUnderway()) return;
            game.StartCurrentLevel();
            return EventBroker::Instance()->EmitEnterIngameState();
        case DAILY_CHALLENGE: return game.uiController->OpenUIDailyChallenge();
        case COMBODASH: return game.uiController->OpenUILiveOpsChallenge();
        case LUCKY_WHEEL: return game.uiController->OpenLuckyWheel();
        case RACE: return game.uiController->OpenUIRace();
        // Other kinds have no place to open, so for them the button just closes the screen.
        default: return;
    }
}

}  // namespace

void EarnHats(int hats) {
    // The number of hats goes out first; the event after it carries no number.
    EventBroker::Instance()->EmitDynamicEvent("earn_hat", hats);
    EventBroker::Instance()->EmitDynamicEvent(EVENT_INCREASE_POINT);
}

void StageButton::Start() {
    btnMain->OnClick(this, &StageButton::OnClickMainButton);
}

void StageButton::OnClickMainButton() {
    EventBroker::Instance()->EmitDynamicEvent(EVENT_CHANGE_STAGE, stageIndex);
}

void StageButton::Init(int stage, DateTime start, int delay) {
    stageIndex = stage;
    timeStart = start;
    dayDelay = delay;
    // Worked out here and not in SetButtonStatus, so a tab stays locked on screen until Init runs
    // again.
    isUnlocked = GetStageUnlockStatus(timeStart, dayDelay);
}

void StageButton::SetButtonStatus(int currentStage) {
    const bool isCurrent = stageIndex == currentStage;
    txtStage->SetActive(isUnlocked && isCurrent);
    txtStageNotSelected->SetActive(isUnlocked && !isCurrent);
    txtTimeUnlock->SetActive(!isUnlocked);
    for (const auto& label : {txtStage, txtStageNotSelected})
        label->SetText(Format("Thanksgiving/Stage", stageIndex + 1));
    txtTimeUnlock->SetText(CountdownText(Countdown::ThanksgivingStageUnlock, GetStageUnlockDay(timeStart, dayDelay)));
    // Sprite 0 is the selected tab, 1 a locked one, and 2 an open one that is not selected. The
    // lock is tested first, so a locked tab looks locked even when it is the current one. The
    // native size is that of the sprite in place, so it is set after the change.
    imgButton->SetSprite(buttonSprites[!isUnlocked ? 1 : (isCurrent ? 0 : 2)]);
    imgButton->SetNativeSize();
}

void ThanksGivingQuest::Start() {
    btnClaim->OnClick(this, &ThanksGivingQuest::ButtonClaimOnClick);
    btnGoto->OnClick(this, &ThanksGivingQuest::GoToButtonOnClick);
}

void ThanksGivingQuest::Init(const QuestInfo& data, int stageID) {
    // Only a pointer is kept, so the quest must outlive the row's use of it.
    _data = &data;
    _stageID = stageID;
    _questID = data.questID;
    imgIconQuest->SetSprite(data.questIcon);
    txtPoint->SetText(std::to_string(data.questPoint));
    txtQuestDescription->SetText(LocalizationHelper::LocalizedString(data.questDescriptionLocalizeKey));

    const int progress = GetQuestProgress(stageID, _questID);
    _isClaimed = GetQuestClaimedStatus(stageID, _questID);
    // Claimable and claimed exclude each other. With a requirement of 20, progress of 20 can be
    // claimed once, and after that the saved claim keeps this false.
    _isClaimable = progress >= data.questRequirement && !_isClaimed;
    imgFillAmount->SetFillAmount(ShareOf(progress, data.questRequirement));
    textProgress->SetText(Strings::Format("{0} / {1}", Strings::GroupThousands(progress),
                                          Strings::GroupThousands(data.questRequirement)));
    // A row may be filled again while the cover of an earlier claim is still closing, and that
    // tween would overwrite the fill set next.
    Tweens::Kill(imgQuestDoneCover);
    SpriteSelection();
}

void ThanksGivingQuest::SpriteSelection() {
    imgQuestDoneCover->SetActive(_isClaimed);
    imgQuestDoneCover->SetFillAmount(_isClaimed ? 1 : 0);
    // At most one of the three buttons is shown. An unfinished quest shows none when the game
    // offers no play of its kind.
    btnGoto->SetActive(!_isClaimable && !_isClaimed &&
                       GameManager::Instance()->OffersAPlay(IsCampaignQuest(_data->type)));
    btnClaim->SetActive(_isClaimable);
    btnClaimed->SetActive(_isClaimed);
    noti->SetActive(_isClaimable);
}

void ThanksGivingQuest::ButtonClaimOnClick() {
    // Its hats would not count: the quest stays to be claimed while the event runs.
    if (!EventSoloData::ThanksGiving().IsOpen())
        return EventBroker::Instance()->EmitDynamicEvent(
            SHOW_MESSAGE, LocalizationHelper::LocalizedString("Thanksgiving/NotRunning"));
    // Clearing the flag while reading it makes a second press do nothing, so the hats are paid
    // once.
    if (!std::exchange(_isClaimable, false)) return;
    _isClaimed = true;
    SpriteSelection();
    // SpriteSelection has just drawn the cover full, as for any claimed quest. It goes back to 0
    // so that the player sees it close.
    imgQuestDoneCover->SetFillAmount(0);
    Tweens::Fill(*imgQuestDoneCover, 1, kCoverSeconds).SetEase(Ease::InQuart);
    SoundManager::Instance()->PlaySoundReward();
    EarnHats(_data->questPoint);
    SetQuestClaimedStatus(_stageID, _questID, true);
}

void ThanksGivingQuest::GoToButtonOnClick() {
    // An obstacle leaves the screen open with a message. Without one, the place is opened first
    // and then this screen is told to close.
    if (const std::string obstacle = ObstacleTo(_data->type); !obstacle.empty())
        return EventBroker::Instance()->EmitDynamicEvent(SHOW_MESSAGE, obstacle);
    GoTo(_data->type);
    EventBroker::Instance()->EmitDynamicEvent(ON_BACK_PRESS);
}

void UIMessage::Init(const std::string& message) {
    // While a banner is up, further messages are dropped and not queued. The flag is released when
    // the sequence in PlayMessage completes.
    if (std::exchange(isVisible, true)) return;
    txtMessage->SetText(message);
    PlayMessage();
}

void UIMessage::PlayMessage() {
    Node& banner = group->GetNode();
    banner.SetActive(true);
    banner.SetAnchoredPosition(startPos);
    group->SetAlpha(0);
    // Each joined move runs beside the fade before it: the banner rises to desPos while it
    // appears, rests for stayDur, then moves to endPos while it fades.
    Tweens::Sequence(this)
        .Append(Tweens::Fade(*group, 1, moveUpDur).SetEase(Ease::OutSine))
        .Join(Tweens::AnchorMoveY(banner, desPos.y, moveUpDur).SetEase(Ease::OutSine))
        .AppendInterval(stayDur)
        .Append(Tweens::Fade(*group, 0, fadeOutDur))
        .Join(Tweens::AnchorMoveY(banner, endPos.y, fadeOutDur))
        .OnComplete([this] {
            isVisible = false;
            group->SetActive(false);
        });
}

}  // namespace Nimbrel::Event::Solo

void TabButtonHorizontal::Init(int currentStage, DateTime timeStart, const std::vector<int>& delays) {
    currentStageIndex = currentStage;
    for (int i = 0; i < std::ssize(_buttons); ++i) {
        // There must be a delay for each button, as at() throws otherwise. Init goes first because
        // SetButtonStatus uses the index and the lock that it sets.
        _buttons[i]->Init(i, timeStart, delays.at(i));
        _buttons[i]->SetButtonStatus(currentStageIndex);
    }
}

void ThanksGivingChest::Start() {
    mainButton->OnClick(this, &ThanksGivingChest::MainButtonOnClick);
}

void ThanksGivingChest::Init(const Nimbrel::Event::Solo::EventSoloData& data, int mileStoneIndex) {
    _data = &data;
    _mileStoneIndex = mileStoneIndex;
    const auto& milestone = data.Milestones.at(mileStoneIndex);
    for (const auto& label : {txtRequirement, txtRequirementPreview})
        label->SetText(std::to_string(milestone.Requirement));
    _isClaimed = data.GetClaimStatus(mileStoneIndex);
    // The requirement is measured against the whole event and not from the chest before. With
    // requirements of 10 and 30 and a total of 25, the first chest can be claimed and the second
    // cannot.
    _isClaimable = data.GetTotalMilestoneProgress() >= milestone.Requirement && !_isClaimed;
    SpriteSelection();

    // The bubble is at least two gifts wide and at most as wide as its slots allow: 1 gift gives 2
    // * 77.4 = 154.8. The clamp needs `items` to hold at least two slots.
    const auto gifts = std::clamp<size_t>(milestone.Reward.listRewardPack.size(), 2, items.size());
    previewRequirement->SetSize({kBubbleWidthPerGift * gifts, kBubbleHeight});
    Nimbrel::Event::Solo::ShowGifts(items, milestone.Reward);
}

void ThanksGivingChest::SpriteSelection() {
    // Every redraw also closes both bubbles, so a preview left open does not stay over a chest
    // that has just been claimed.
    previewRequirement->SetActive(false);
    previewItems->SetActive(false);
    glow->SetActive(IsShowNotification());
    imgBoxLock->SetActive(!_isClaimed);
    imgBoxDone->SetActive(_isClaimed);
}

void ThanksGivingChest::MainButtonOnClick() {
    if (_isClaimed) return;
    // The flag is cleared and the claim saved before the gifts are handed out, so another press
    // finds the chest claimed and returns above.
    if (std::exchange(_isClaimable, false)) {
        _isClaimed = true;
        _data->SetClaimStatus(_mileStoneIndex, true);
        ClaimChest();
        return SpriteSelection();
    }
    // Reached only by a chest that is not yet earned. It shows its gifts or its requirement,
    // depending on isProgressIcon.
    ShowPreview(isProgressIcon ? *previewItems : *previewRequirement);
    _chestAnimation->Shake();
}

void ThanksGivingChest::ShowPreview(Node& bubble) {
    FlashBubble(bubble);
}

void ThanksGivingChest::ClaimChest() {
    // The name joins the event key and the milestone, so each chest of an event has its own:
    // milestone 2 gives the key followed by _2. The same pack goes to the claim and then to the
    // popup.
    const InfoPackage pack{Strings::Format("{0}_{1}", _data->EventKey, _mileStoneIndex),
                           _data->Milestones[_mileStoneIndex].Reward.listRewardPack};
    DataChest::ClaimChest(pack, pack.name);
    GameManager::Instance()->uiController->OpenPopupOpenChest(pack, true);
}
