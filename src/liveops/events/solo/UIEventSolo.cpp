/*
 * Runs a solo event's screen and its milestones. The screen's Init reads the current milestone and
 * hands each item its number, lock and claim state, and Update keeps the time left fresh. An item
 * pays its own reward when claimed, then announces it through an event named after the event's
 * key, so that other parts can refresh.
 */
#include "liveops/events/solo/UIEventSolo.h"

#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "liveops/events/solo/SoloParts.h"
#include "monetisation/analytics/Analytics.h"
#include "ui/shell/UiController.h"

namespace Nimbrel::Event::Solo {
namespace {

// At 60 frames a second the time left is rewritten once a second, at 30 every two.
constexpr int kFramesPerTick = 60;

}  // namespace

void ItemMilestone::Start() {
    // A marker is built without this button, hence the null checks here and below.
    if (btnClaim) btnClaim->OnClick(this, &ItemMilestone::OnClickBtnClaim);
    btnView->OnClick(this, &ItemMilestone::OnClickBtnView);
}

void ItemMilestone::Init(const EventSoloData& event, int number, bool isLock, bool isClaimed) {
    data = &event;
    index = number;
    txtIndex->SetText(std::to_string(index));
    m_lock->SetActive(isLock);
    if (btnClaim) btnClaim->SetActive(!isLock);
    // SetClaimed hides the gifts and InitMilestone shows them, so a claimed milestone must skip
    // the second call.
    SetClaimed(isClaimed);
    if (!isClaimed) InitMilestone(data->Milestones.at(index - 1));
}

void ItemMilestone::SetClaimed(bool isClaimed) {
    m_done->SetActive(isClaimed);
    if (!isClaimed) return;
    if (btnClaim) btnClaim->SetActive(false);
    btnView->SetActive(false);
    ShowGifts(prizes, {});
}

void ItemMilestone::InitMilestone(const EventSoloMilestone& milestone) {
    const bool isWrapped = milestone.Wrabmode > 0;
    btnView->SetActive(isWrapped);
    if (isWrapped) btnView->icon->SetSprite(data->WrabSprite(milestone));
    ShowGifts(prizes, isWrapped ? InfoPackage() : milestone.Reward);
}

// Only a successful take pays. Either way the item ends up claimed and the event goes out, so that
// a stale row puts itself right.
void ItemMilestone::OnClickBtnClaim() {
    // The lobby's widget may have paid it since this row was filled.
    if (data->TakeMilestone(index - 1)) {
        const InfoPackage& reward = data->Milestones[index - 1].Reward;
        data->Grant(reward);
        GameManager::Instance()->uiController->OpenPopupOpenChest(reward, true);
    }
    SetClaimed(true);
    EventBroker::Instance()->EmitDynamicEvent(data->EventKey + kOnClaimReward);
}

void ItemMilestone::OnClickBtnView() {
    UIInforComboBox->OpenComboBox(data->Milestones[index - 1].Reward);
}

void UIEventSolo::Start() {
    btnExit->OnClick(this, &UIEventSolo::OnBackPressed);
}

void UIEventSolo::Init() {
    const int current = EventSoloData.GetCurrentMilestone();
    // With two milestones passed, `current` is 2: items 0 and 1 are unlocked, and those from 2 on
    // are locked.
    for (int i = 0; i < std::ssize(Milestones); ++i)
        Milestones[i]->Init(EventSoloData, i + 1, i >= current, EventSoloData.GetClaimStatus(i));
    ShowTime();
}

void UIEventSolo::Update() {
    if (Time::FrameCount() % kFramesPerTick == 0) ShowTime();
}

void UIEventSolo::ShowTime() {
    txtTimeLeft->SetText(EventSoloData.TimeLeftText());
}

void PopupIntroEventSolo::Start() {
    btnPlay->OnClick(this, &PopupIntroEventSolo::OnClickBtnPlay);
    btnClose->OnClick(this, &PopupIntroEventSolo::OnClickBtnClose);
}

void PopupIntroEventSolo::OnClickBtnPlay() {
    PlayFrom(*this, data);
}

void PlayFrom(UICanvas& screen, const EventSoloData& data) {
    screen.OnBackPressed();
    GameManager::Instance()->StartCurrentLevel();
    Analytics::LogEventTabButton("btn_play_" + data.EventKey);
}

}  // namespace Nimbrel::Event::Solo
