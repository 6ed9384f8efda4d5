/*
 * Builds the task bar's nodes: a plank along the bottom edge, five tab buttons on it, and notices
 * on three of them. The buttons and their looks go into arrays indexed by TaskType, which the
 * bar's other methods rely on.
 */
#include "liveops/events/daily_challenge/ButtonDailyChallenge.h"
#include "monetisation/shop/FreeVideoDaily.h"
#include "progress/skins/ShopNotices.h"
#include "ui/kit/Kit.h"
#include "ui/lobby/ButtonBottom.h"
#include "ui/lobby/LobbyTaskbar.h"

namespace Nimbrel::Lobby::Taskbar {
namespace {

// In the order of TaskType.
constexpr TabLook kTabs[] = {{"Lobby/TabDaily", "icons/calendar", "lobby/noel_daily"},
                             {"Lobby/TabShop", "lobby/stall", "lobby/noel_shop"},
                             {"Common/Home", "lobby/house", "lobby/noel_home"},
                             {"Lobby/TabSkins", "lobby/palette", "lobby/noel_skins"},
                             {"Lobby/TabRanking", "icons/trophy", "lobby/noel_ranking"}};

// The plank's picture starts with its shadow, and goes on below the tabs, behind the banner.
constexpr Insets kPlankOverhang{0, -10, 0, -190};

}  // namespace

void LobbyTaskbar::Build() {
    const auto bar = kit::Layer(*this).Group("Bar", {1, kHeight});
    rect = bar;
    // Anchored to both sides, so a width delta of 0 means the parent's full width, which
    // LayOutTabs divides among the tabs.
    rect->SetAnchors({0, 0}, {1, 0});
    rect->SetPivot({0.5f, 0});
    rect->SetSizeDelta({0, kHeight});
    taskBarBg = bar.Image("lobby/taskbar").Fill(kPlankOverhang);
    taskBarBg->SetRaycastTarget(true);
    noelTaskBarBg = "lobby/noel_taskbar";

    for (int i = 0; i < kTabCount; ++i) {
        // The size and place are provisional, since LayOutTabs sets both every frame.
        const auto tab = bar.BareButton("btnTasks", {200, kHeight}).BottomLeft(0, 0);
        // LayOutTabs places a tab by the middle of its lower edge, and scaling from there keeps
        // the tab on the bar's bottom.
        tab.GetNode().SetPivot({0.5f, 0});
        btnTasks[i] = tab;
        btnAnim[i] = tab.GetNode().Add<ButtonBottom>(kTabs[i]);
    }
    // A child of the tab's button, so it moves and scales with the tab.
    kit::Box(*this, btnTasks[static_cast<int>(TaskType::ShopSkin)]->GetNode())
        .Add<NotificationShopEvent>("Notice", Vec2(1))
        .Top(44, 56);
    kit::Box(*this, btnTasks[static_cast<int>(TaskType::DailyChallenge)]->GetNode())
        .Add<Challenge::Monthly::NotificationDailyChallenge>("Notice", Vec2(1))
        .Top(44, 56);
    kit::Box(*this, btnTasks[static_cast<int>(TaskType::ShopIAP)]->GetNode())
        .Add<FreeVideoNotification>("Notice", Vec2(1))
        .Top(44, 56);
}

}  // namespace Nimbrel::Lobby::Taskbar
