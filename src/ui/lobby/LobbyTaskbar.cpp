/*
 * Keeps three things in step: the current tab, the screen that belongs to it, and the look of the
 * tab buttons. A press closes the old screen and opens the new one, while an event about a screen
 * opened elsewhere closes the old one and moves the highlight without opening anything. After
 * that, LateUpdate checks each frame that the current screen still shows, seats the bar on the
 * banner and lays out the tabs. AboveTaskbar reads the resulting height to keep other screens
 * clear of the bar.
 */
#include "ui/lobby/LobbyTaskbar.h"

#include "core/config/Constants.h"
#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "core/save/PlayerDataManager.h"
#include "core/splash/LoadingStartManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "liveops/events/daily_challenge/UIDailyChallenge.h"
#include "monetisation/analytics/Analytics.h"
#include "monetisation/shop/ShopIAP.h"
#include "progress/rankings/UiTopChart.h"
#include "progress/skins/UiShopEvent.h"
#include "ui/kit/Kit.h"
#include "ui/lobby/ButtonBottom.h"
#include "ui/lobby/UiMainLobby.h"
#include "ui/shell/UiController.h"

namespace Nimbrel::Lobby::Taskbar {
namespace {

// The lobby's tab has none: the lobby stays beneath the others.
UICanvas* ScreenOf(TaskType task) {
    const UiController& ui = *GameManager::Instance()->UiController();
    switch (task) {
        case TaskType::ShopIAP: return ui.ShopIap.Get();
        case TaskType::ShopSkin: return ui.ShopEvent.Get();
        case TaskType::DailyChallenge: return ui.UIDailyChallenge.Get();
        case TaskType::Ranking: return ui.UiTopChart.Get();
        default: return nullptr;
    }
}

// False for the lobby too, which has no screen here.
bool IsScreenShown(TaskType task) {
    const UICanvas* screen = ScreenOf(task);
    return screen && screen->IsShow();
}

}  // namespace

bool LobbyTaskbar::IsAnyTabScreenShown() {
    return std::ranges::any_of(EnumValues<TaskType>(), IsScreenShown);
}

// Not in Start: the game manager's own Start, which comes first, announces the banner.
void LobbyTaskbar::OnCreate() {
    SetInstance(this);
    // The button's index is the TaskType's value, so the buttons must be built in the enum's
    // order: 2 is the lobby.
    for (int i = 0; i < kTabCount; ++i)
        btnTasks[i]->OnClick(this, [this, i] { OnSelectCurrentTask(static_cast<TaskType>(i)); });
    const auto events = EventBroker::Instance();
    events->OnOpenUITask.Add(this, &LobbyTaskbar::OnChangeUITask);
    events->OnEnterLobbyState.Add(this, &LobbyTaskbar::EnterLobbyHandler);
    events->OnExitLobbyState.Add(this, &LobbyTaskbar::ExitLobbyHandler);
    events->OnLoadBannerEvent.Add(this, &LobbyTaskbar::OnLoadBannerAds);
}

void LobbyTaskbar::Start() {
    // Nothing announces the first tab, so it is lit here.
    btnAnim[static_cast<int>(CurrentTask)]->InButton();
    if (Constants::ACTIVATE_EVENTS_CHRISTMAS()) taskBarBg->SetSprite(noelTaskBarBg);
}

void LobbyTaskbar::LateUpdate() {
    // A tab's screen may have been closed by its own button.
    if (!IsScreenShown(CurrentTask)) OnChangeUITask(TaskType::Lobby);
    // On the banner while there is one, which may come and go at any time.
    rect->SetAnchoredPosition({0, kit::CoveredHeight()});
    LayOutTabs();
}

// The tabs share the bar's width by their scales, which change while they animate.
void LobbyTaskbar::LayOutTabs() {
    float shares = 0;
    for (const auto& tab : btnAnim) shares += tab->GetNode().LocalScale().x;
    // The width of a tab at scale 1. For a bar 1070 wide with one tab at 1.35 and four at 1, the
    // shares are 5.35 and the width is 200: the chosen tab shows 270 wide, the others 200, and
    // together they fill the bar.
    const float width = rect->Size().x / shares;
    float left = 0;
    for (const auto& tab : btnAnim) {
        Node& node = tab->GetNode();
        const float shown = width * node.LocalScale().x;
        // The height is divided by the scale, so that a widened tab stays as tall as the bar: 190
        // / 1.35 is about 141, shown as 190.
        node.SetSizeDelta({width, kHeight / node.LocalScale().y});
        node.SetAnchoredPosition({left + shown / 2, 0});
        left += shown;
    }
}

float LobbyTaskbar::CoveredHeight() const {
    // The bar's own position is the banner's height. Above a banner of 150 the result is 340, or
    // 150 while the bar is inactive.
    return rect->AnchoredPosition().y + (ActiveSelf() ? kHeight : 0);
}

void LobbyTaskbar::OnSelectCurrentTask(TaskType task) {
    if (task == CurrentTask) return;
    // CurrentTask still names the old tab for these steps, and is overwritten after them.
    ChangeTab(CurrentTask, task);
    CloseTask(CurrentTask);
    OpenTask(task);
    CurrentTask = task;
    Analytics::LogEventTabButton("change_tab_" + EnumName(task));
}

void LobbyTaskbar::ChangeTab(TaskType old, TaskType current) {
    btnAnim.at(static_cast<int>(old))->OutButton();
    btnAnim.at(static_cast<int>(current))->InButton();
}

void LobbyTaskbar::CloseTask(TaskType task) {
    if (UICanvas* screen = ScreenOf(task)) screen->OnBackPressed();
}

void LobbyTaskbar::OpenTask(TaskType task) {
    const auto ui = GameManager::Instance()->UiController();
    switch (task) {
        case TaskType::Lobby: return ui->UiMainLobby->ActiveMainLobby();
        case TaskType::ShopIAP: return ::ShopIAP::OpenAt(::ShopIAP::kAtTop);
        case TaskType::ShopSkin: return ui->OpenShopEvent();
        case TaskType::DailyChallenge: return ui->OpenUIDailyChallenge();
        case TaskType::Ranking: return ui->OpenUiTopChart();
    }
}

void LobbyTaskbar::OnChangeUITask(TaskType task) {
    // Outside the lobby state the tabs stay as they are, even if a tab's screen is opened there.
    if (GameManager::Instance()->CurrentGameState() != GameState::LOBBY || task == CurrentTask) return;
    CloseTask(CurrentTask);
    ChangeTab(CurrentTask, task);
    CurrentTask = task;
}

void LobbyTaskbar::EnterLobbyHandler() {
    SetActive(true);
}

void LobbyTaskbar::ExitLobbyHandler() {
    SetActive(false);
}

void LobbyTaskbar::OnLoadBannerAds() {
    const bool hasBanner = !PlayerDataManager::Instance()->IsNoAds();
    // The splash may not exist when the banner is announced, hence the test.
    if (const auto splash = LoadingStartManager::Instance()) splash->BannerSection->SetActive(hasBanner);
}

void LobbyTaskbar::RefreshTaskbar() {
    for (const auto& button : btnTasks) button->SetActive(true);
}

void AboveTaskbar::Fit() {
    // Without a task bar there is nothing to clear, and the distance is 0.
    const auto bar = LobbyTaskbar::Instance();
    GetNode().Get<kit::SafeArea>()->KeepAbove(bar ? bar->CoveredHeight() : 0);
}

}  // namespace Nimbrel::Lobby::Taskbar
