/*
 * Fills a screen with the day's quests, a bar of points and its chests, and keeps it up to date.
 * Init does the whole refresh: it loads or draws the quests, hands them to the rows, stamps the
 * day and saves the list. Show calls it directly, while Update and the counting events reach it
 * through FollowTheDate, once the record has gone stale. Between refreshes, points, marks and
 * claims arrive through the QuestEventController events that Listen joins.
 */
#include "liveops/rewards/daily_quest/UIDailyQuest.h"

#include <algorithm>

#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "engine/ui/UiTweens.h"
#include "liveops/UtcDay.h"
#include "liveops/rewards/daily_quest/DailyQuestChestItem.h"
#include "liveops/rewards/daily_quest/DailyQuestHelper.h"
#include "liveops/rewards/daily_quest/QuestEventController.h"
#include "liveops/rewards/daily_quest/QuestPack.h"
#include "platform/DateTime.h"
#include "platform/Log.h"
#include "platform/Strings.h"
#include "ui/effects/IconFlyingFx.h"
#include "ui/kit/Kit.h"
#include "ui/shell/UiController.h"

namespace Nimbrel::Reward::DailyQuest {

namespace {

constexpr int kFramesPerCountdown = 10;

float ShareOfBar(int points) {
    // The cast makes this a float division, so a partly filled bar is not rounded down to empty.
    return static_cast<float>(points) / kFullPoints;
}

}  // namespace

void UIDailyQuest::OnCreate() {
    btnBack->OnClick(this, &UIDailyQuest::OnClickBtnExit);
    btnDailyReward->OnClick(this, &UIDailyQuest::DailyRewardButtonOnClick);
    // Entering a level closes the screen by the same path as the exit button.
    EventBroker::Instance()->OnEnterIngameState.Add(this, &UIDailyQuest::OnBackPressed);
}

void UIDailyQuest::DailyRewardButtonOnClick() {
    GameManager::Instance()->uiController->OpenDailyReward();
    OnBackPressed();
}

void UIDailyQuest::Show(bool isShown, bool isHideMain) {
    // Comes first, so that the rows and chests hold today's data by the time the canvas is shown.
    Init();
    UICanvas::Show(isShown, isHideMain);
    SetTextTimeLeft();
    questHolder->Content().SetAnchoredPosition({0, 0});
}

void UIDailyQuest::Init() {
    if (!DailyQuestHelper::IsUnlocked()) {
        // This branch returns before Listen, so a locked feature joins no quest events and leaves
        // no mark lit.
        for (const auto& mark : notiList) mark->SetActive(false);
        return;
    }
    const DailyQuestTables& tables = DailyQuestTables::Get();
    // Chest i takes entry i. Build made one chest for each entry of this same table, which keeps
    // the index in range.
    for (size_t i = 0; i < chestItemsList.size(); ++i)
        chestItemsList[i]->Init(tables.dailyQuestRewardData.QuestRewardsData[i], i);
    const int point = DailyQuestHelper::GetDailyQuestPoint();
    imgDailyProgress->SetFillAmount(ShareOfBar(point));
    txtTotalPoint->SetText(Strings::GroupThousands(point));

    // The exchange hands back the old flag, so Listen runs on the first unlocked Init alone. A
    // second run would add the same handlers again.
    if (!std::exchange(isFirstOpen, true)) Listen();
    std::vector<DailyQuestInfo> quests = DailyQuestHelper::GetListDailyQuestToDay();
    if (quests.empty()) quests = tables.Draw();
    SpawnQuests(quests);
    // In this order: the login quest looks at the old stamp, and a record lasts only under the new one.
    QuestEventController::Instance()->EmitCountingDailyQuest(QuestType::LOGIN);
    DailyQuestHelper::SetTimeOpenDailyQuestTab(UtcDay::Restamp(DailyQuestHelper::GetTimeOpenDailyQuestTab()));
    DailyQuestHelper::SetListDailyQuestToday(quests);
    ShowNotification();
}

void UIDailyQuest::Listen() {
    QuestEventController& bus = *QuestEventController::Instance();
    bus.OnUpdatePoint.Add(this, &UIDailyQuest::UpdatePointIndex);
    bus.OnShowNotification.Add(this, &UIDailyQuest::ShowNotification);
    bus.OnClaimQuestPack.Add(this, &UIDailyQuest::FXQuestFlying);
    // Ahead of the rows, so that the first step after midnight counts for the new day.
    bus.OnCountingDailyQuest.Add(this, [this](QuestType type) {
        // Init itself emits LOGIN before it restamps the day. Without this test a stale record
        // would send that event straight back into Init.
        if (type != QuestType::LOGIN) FollowTheDate();
    });
}

void UIDailyQuest::FollowTheDate() {
    if (DailyQuestHelper::IsRecordStale()) Init();
}

// The rows that exist are used again.
void UIDailyQuest::SpawnQuests(const std::vector<DailyQuestInfo>& quests) {
    // Surplus rows go at once, so they hold no place among the siblings when the rest are put in
    // order below.
    for (; questList.size() > quests.size(); questList.pop_back()) questList.back()->GetNode().DestroyNow();
    for (size_t i = 0; i < questList.size(); ++i) questList[i]->GetNode().SetSiblingIndex(i);
    // With 3 rows and 5 quests, 0 to 2 are refilled and 3 and 4 are made. InitQuestData appends
    // its row, so the size keeps pace with i.
    for (size_t i = 0; i < quests.size(); ++i)
        i < questList.size() ? questList[i]->Init(quests[i]) : InitQuestData(quests[i]);
}

void UIDailyQuest::InitQuestData(const DailyQuestInfo& questInfo) {
    QuestPack& row = *kit::Box(*this, questHolder->Content()).Add<QuestPack>("Quest", QuestPack::kSize);
    // Joined once, when the row is made. A row that is used again keeps its handlers, so
    // SpawnQuests only has to call Init on it.
    QuestEventController::Instance()->OnCountingDailyQuest.Add(&row, &QuestPack::QuestCountAction);
    QuestEventController::Instance()->OnCancelConsecutiveWin.Add(&row, &QuestPack::CancelConsecutiveWinAction);
    row.Init(questInfo);
    questList.push_back(row);
}

void UIDailyQuest::ShowNotification() {
    const auto isDue = [](const auto& item) { return item->IsShowNotification(); };
    const bool isAnyDue = std::ranges::any_of(chestItemsList, isDue) || std::ranges::any_of(questList, isDue);
    for (const auto& mark : notiList) mark->SetActive(isAnyDue);
    // Sent when nothing is due as well, so that a listener can take its mark away.
    QuestEventController::Instance()->EmitOnLobbyShowQuestNotification(isAnyDue);
}

void UIDailyQuest::UpdatePointIndex() {
    const int point = DailyQuestHelper::GetDailyQuestPoint();
    SetTextCoin(point);
    // The chests are refreshed when the bar has finished filling, 0.2 seconds after the number
    // stops counting.
    Tweens::Fill(*imgDailyProgress, ShareOfBar(point), 0.5f).Unscaled().OnComplete([this] {
        for (const auto& chest : chestItemsList) chest->Init();
    });
}

void UIDailyQuest::SetTextCoin(int coin) {
    // A new total takes over from the running count. If a count from 20 to 40 is stopped at 30 by
    // a total of 60, the next one runs from 30 to 60.
    tweenCoin.Kill();
    tweenCoin = Tweens::Int(this, tmpCoin, coin, 0.3f, [this](int shown) {
                    tmpCoin = shown;
                    txtTotalPoint->SetText(Strings::GroupThousands(shown));
                }).Unscaled();
}

void UIDailyQuest::Update() {
    FollowTheDate();
    // The date is checked on every frame, but the text is rebuilt on every tenth: six times a
    // second at 60 frames.
    if (Time::FrameCount() % kFramesPerCountdown == 0) SetTextTimeLeft();
}

void UIDailyQuest::SetTextTimeLeft() {
    txtNextDay->SetText(DailyQuestHelper::GetTimeString(DailyQuestHelper::GetTimeLeft()));
}

void UIDailyQuest::FXQuestFlying(Node& spawnPos, Node& desPos) {
    _iconFlyingFx->PlayFx(spawnPos.Position(), desPos.Position());
    Log::Error("Yade yadeee");
}

}  // namespace Nimbrel::Reward::DailyQuest
