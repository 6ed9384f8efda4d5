/*
 * Runs one quest row: it shows progress, counts matching actions, takes the claim and leads the
 * player to where the quest can be done. Init copies the quest and its saved state into the row;
 * later steps change the row's count and the record together. Actions enter through
 * QuestCountAction, which filters by type and then picks the counting rule by id. Results leave
 * through the event bus, as requests for banners and for updates of points and marks.
 */
#include "liveops/rewards/daily_quest/QuestPack.h"

#include "core/flow/GameManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "liveops/rewards/daily_quest/DailyQuestHelper.h"
#include "liveops/rewards/daily_quest/QuestEventController.h"
#include "liveops/rewards/daily_quest/UIDailyQuest.h"
#include "monetisation/analytics/Analytics.h"
#include "ui/shell/UiController.h"

namespace Nimbrel::Reward::DailyQuest {

namespace {

constexpr float kLoginBannerDelay = 3;

bool IsInCampaign() {
    return GameManager::Instance()->GameMode == GameMode::Campain;
}

bool IsCampaignQuest(QuestType type) {
    return type == QuestType::CAMPAIGN || type == QuestType::BOOSTER || type == QuestType::CONSECUTIVE_WIN;
}

}  // namespace

void QuestPack::OnCreate() {
    btnClaim->OnClick(this, &QuestPack::ClaimButtonOnClick);
    btnGoTo->OnClick(this, &QuestPack::GoToButtonOnClick);
}

void QuestPack::Init(const DailyQuestInfo& questData) {
    _questData = questData;
    packId = questData.questID;
    _type = questData.type;
    requiredPackProgress = questData.numberOfRequirement;
    isQuestCanBeResetProgress = questData.questCanBeResetProgress;
    // Saved progress above the requirement is cut to it, so 7 of 5 shows as 5. The requirement
    // must be positive, as it is also the divisor of the bar.
    currentPackProgress = std::clamp(DailyQuestHelper::GetQuestProgress(packId), 0, requiredPackProgress);
    isClaimed = DailyQuestHelper::GetClaimedQuest(packId);

    txtPackProgress->SetText(fmt::format("{}     /      {}", currentPackProgress, requiredPackProgress));
    progressBar->SetFillAmount(static_cast<float>(currentPackProgress) / requiredPackProgress);
    txtPoint->SetText(std::to_string(questData.point));
    kit::SetLabel(*txtQuestRequirement, questData.questLocalizeRequirement);
    icon_->SetSprite(IconOf(questData.type));
    CheckPackStatus();
    // Claimed rows sink to the end and claimable ones rise to the front; the rest keep their
    // order. Among claimable rows, the last one initialised stands first.
    if (isClaimed)
        GetNode().SetAsLastSibling();
    else if (IsFinished())
        GetNode().SetSiblingIndex(0);
}

void QuestPack::CheckPackStatus() {
    btnClaimed->SetActive(isClaimed);
    btnClaim->SetActive(!isClaimed && IsFinished());
    // An unfinished row may show no button at all, when the game offers no play of its kind.
    btnGoTo->SetActive(!isClaimed && !IsFinished() && GameManager::Instance()->OffersAPlay(IsCampaignQuest(_type)));
    lenCover->SetActive(isClaimed);
    lenCover->SetFillAmount(isClaimed);
}

bool QuestPack::IsShowNotification() const {
    // Asks the record rather than the row's own count, so the login quest counts as done here.
    return !isClaimed && DailyQuestHelper::GetQuestProgress(packId) >= requiredPackProgress;
}

void QuestPack::ClaimButtonOnClick() {
    // The flag, the points and the claim are all set before the events go out, so listeners find
    // the new state. The flag also makes CheckPackStatus hide the claim button.
    isClaimed = true;
    DailyQuestHelper::SetDailyQuestPoint(_questData.point);
    DailyQuestHelper::SetClaimedQuest(packId);
    QuestEventController::Instance()->EmitOnUpdatePoint();
    QuestEventController::Instance()->EmitOnShowNotification();
    CheckPackStatus();
    // CheckPackStatus has just filled the cover; emptying it lets the tween sweep it in.
    lenCover->SetFillAmount(0);
    Tweens::Fill(*lenCover, 1, 0.7f).SetEase(Ease::InQuart).Unscaled();
    // Logs the total after this claim: 40 points and a quest worth 20 give 60.
    Analytics::LogEventDailyQuestClaim(_questData.questLocalizeRequirement, DailyQuestHelper::GetDailyQuestPoint());
}

void QuestPack::GoToButtonOnClick() {
    GameManager& game = *GameManager::Instance();
    // Without a level manager the tap does nothing, and the screen stays open.
    if (!game.CurrentLevelManager()) return;
    UiController& ui = *game.uiController;
    switch (_type) {
        case QuestType::CAMPAIGN:
        case QuestType::BOOSTER:
        case QuestType::CONSECUTIVE_WIN:
            // Over a campaign level under way, the screens close back to it.
            if (!game.IsLevelUnderway()) game.StartCurrentLevel();
            break;
        case QuestType::LUCKYWHEEL: ui.OpenLuckyWheel(); break;
        case QuestType::GACHA: ui.OpenShopEvent(); break;
        case QuestType::DAILY_CHALLENGE: ui.OpenUIDailyChallenge(); break;
        case QuestType::COMBODASH: ui.OpenUILiveOpsChallenge(); break;
        default: return;
    }
    ui.UIDailyQuest->OnBackPressed();
}

void QuestPack::QuestCountAction(QuestType type) {
    // Several rows can share a type, and each counts the action for itself. Ids 2 to 7 then go to
    // the wins, 8 to 10 to the boosters and 11 to 14 to the rest.
    if (type != _type) return;
    if (packId == kLoginQuest) return LoginToTheGame();
    if (packId <= kLastWinQuest) return ActionWinGame();
    if (packId <= kLastBoosterQuest) return ActionUsedBooster();
    PlayOtherType();
}

bool QuestPack::CountStep() {
    if (IsFinished()) return false;
    // Stored before the caller asks for a banner, which reads the record. At 4 of 5 this stores 5
    // and answers true; the next call answers false and stores nothing.
    DailyQuestHelper::SetQuestProgress(packId, ++currentPackProgress);
    return true;
}

void QuestPack::LoginToTheGame() {
    // No step is counted, as the record already reads this quest as done. A stale stamp marks the
    // day's first login, so this must run before the stamp is renewed.
    if (isClaimed || !DailyQuestHelper::IsRecordStale()) return;
    Tweens::DelayedCall(this, kLoginBannerDelay,
                        [quest = _questData] { QuestEventController::Instance()->EmitOnAddQuestNotification(quest); });
}

void QuestPack::ActionWinGame() {
    if (CountStep()) QuestEventController::Instance()->EmitOnAddQuestNotification(_questData);
}

void QuestPack::ActionUsedBooster() {
    // Boosters used in other modes do not count; in the campaign one use is a step, handled just
    // like a win.
    if (IsInCampaign()) ActionWinGame();
}

void QuestPack::PlayOtherType() {
    if (!CountStep()) return;
    QuestEventController::Instance()->EmitOnShowNotification();
    QuestEventController::Instance()->EmitOnAddQuestNotification(_questData);
}

void QuestPack::CancelConsecutiveWinAction() {
    // A finished quest keeps its progress and can still be claimed: 2 of 3 falls to 0, while 3 of
    // 3 stays.
    if (!IsInCampaign() || !isQuestCanBeResetProgress || IsFinished()) return;
    // The row's count must fall along with the record, since CountStep would otherwise store the
    // old count plus one.
    currentPackProgress = 0;
    DailyQuestHelper::SetQuestProgress(packId, 0);
}

}  // namespace Nimbrel::Reward::DailyQuest
