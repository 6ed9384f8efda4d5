#include <gmock/gmock.h>

#include <set>

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/ScrollView.h"
#include "playtest/Player.h"
#include "ui/kit/Kit.h"
#include "ui/lobby/LobbyTaskbar.h"

namespace {

using Nimbrel::Lobby::Taskbar::LobbyTaskbar;

// Into a screen.
struct Way {
    const char* name;
    // Taps its way there from the open lobby; none for the lobby itself.
    const char* control;
};

// One of each way of making room for the banner: the lobby and the tabs' screens above the task bar, which sits
// on the banner, and the sheets, which keep above it by themselves.
const Way kWays[] = {{"the lobby", nullptr},
                     {"the calendar", "LobbyTaskbar.btnTasks#0"},
                     {"the shop", "LobbyTaskbar.btnTasks#1"},
                     {"the skins", "LobbyTaskbar.btnTasks#3"},
                     {"the rankings", "LobbyTaskbar.btnTasks#4"},
                     {"the quests' page", "UIButtonDailyMission.mainButton"},
                     {"the lucky wheel's overlay", "ButtonLuckyWheel.btnSpin"},
                     {"the settings' popup", "UiMainLobby.btnSetting"}};

bool IsScrolled(const Node& node) {
    for (const Node* above = node.Parent(); above; above = above->Parent())
        if (above->Get<ScrollView>()) return true;
    return false;
}

// The reachable controls, once each has been seen to lie whole on the screen and clear of the task bar and the
// banner. Those in a list may lie beyond it, and are reached by scrolling.
std::set<std::string> ControlsWithinReach(const std::string& where) {
    const Node& taskbar = LobbyTaskbar::Instance()->GetNode();
    const Vec2 window = Screen::ToWindow(Canvas::ToScreen(Canvas::Size() / 2.f));
    float floor = Screen::ToWindow(Canvas::ToScreen({0, kit::CoveredHeight() - Canvas::Size().y / 2})).y;
    const std::vector<Inspect::ControlInfo> controls = Inspect::Controls();
    for (const Inspect::ControlInfo& info : controls)
        if (info.control->GetNode().IsInside(taskbar)) floor = std::min(floor, info.rect.min.y);
    std::set<std::string> ids;
    for (const Inspect::ControlInfo& info : controls) {
        ids.insert(info.id);
        const Node& node = info.control->GetNode();
        if (node.IsInside(taskbar) || IsScrolled(node)) continue;
        const Rect& box = info.rect;
        EXPECT_TRUE(box.min.x >= -0.5f && box.min.y >= -0.5f && box.max.x <= window.x + 0.5f &&
                    box.max.y <= floor + 0.5f)
            << info.id << " at " << box.min.x << ", " << box.min.y << " to " << box.max.x << ", " << box.max.y << " on "
            << where << " above " << floor;
    }
    return ids;
}

TEST(Banner, EveryScreenThatMakesRoomForItKeepsItsControlsWithinReachWhetherItComesOrGoes) {
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{540, 1170}}) {
        Player player({.width = width, .height = height});
        player.StartAtStage(30);
        const auto banner = [&](bool shown) {
            player.SetService("banner", shown);
            player.Run(1);
        };
        const auto open = [&](const Way& way) {
            if (way.control) player.WaitAndTap(way.control);
            player.Run(1.5f);
        };
        for (const Way& way : kWays) {
            const std::string where = fmt::format("{} at {}x{}", way.name, width, height);
            banner(false);
            open(way);
            const std::set<std::string> unbannered = ControlsWithinReach(where + ", opened without the banner");
            banner(true);
            EXPECT_EQ(ControlsWithinReach(where + ", once the banner came"), unbannered) << where;
            player.ReturnToLobby();
            open(way);
            EXPECT_EQ(ControlsWithinReach(where + ", opened with the banner"), unbannered) << where;
            banner(false);
            EXPECT_EQ(ControlsWithinReach(where + ", once the banner went"), unbannered) << where;
            player.ReturnToLobby();
        }
    }
}

}  // namespace
