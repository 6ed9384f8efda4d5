/*
 * Feeds pointer, wheel, key and text input to a canvas of controls and checks what they do with
 * it. Box, AddButton and AddList build the controls, and a clicked button writes its name to a
 * shared list. Canvas points have their origin in the middle and y upwards, and InWindow converts
 * them before they are fed. Input is taken up when a frame runs, so Tap and Drag run the frames
 * they need. Inspect lists the controls that can be reached at that moment.
 */
#include <gmock/gmock.h>

#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/WorldTest.h"

using testing::ElementsAre;

namespace {

class UiTest : public WorldTest {
protected:
    static Node& Box(Node& parent, std::string name, Vec2 size, Vec2 at = {}) {
        Node& node = parent.AddChild(std::move(name));
        node.SetSize(size);
        node.SetAnchoredPosition(at);
        return node;
    }
    Button& AddButton(Node& parent, const std::string& name, Vec2 size = {200, 200}, Vec2 at = {}) {
        auto& button = Box(parent, name, size, at).Add<Button>();
        button.OnClick(button, [this, name] { clicks.push_back(name); });
        return button;
    }
    // Rows are 200 high and the view 600, so three show at a time. The frame settles the layout
    // before a test touches it.
    ScrollView& AddList(Node& parent, int rows) {
        auto& view = Box(parent, "List", {600, 600}).Add<ScrollView>();
        view.Content().Add<ColumnLayout>(LayoutOptions{.fitHeight = true});
        for (int i = 0; i < rows; ++i) AddButton(view.Content(), "Row", {600, 200});
        Frames(1);
        return view;
    }

    static Vec2 InWindow(Vec2 canvasPoint) { return Screen::ToWindow(Canvas::ToScreen(canvasPoint)); }
    // Press and release are fed together; the first frame sees the press and the second the
    // release, hence two.
    void TapWindow(Vec2 point) {
        Input::FeedPointerDown(point);
        Input::FeedPointerUp(point);
        Frames(2);
    }
    void Tap(Vec2 point) { TapWindow(InWindow(point)); }
    // Makes one move a frame, from the start point to the very end, so fewer frames give a faster
    // drag. The frame count is a divisor and must not be 0.
    void Drag(Vec2 from, Vec2 to, int frames = 10) {
        Input::FeedPointerDown(InWindow(from));
        for (int i = 0; i <= frames; ++i) {
            Input::FeedPointerMove(InWindow(Lerp(from, to, static_cast<float>(i) / frames)));
            Frames(1);
        }
        Input::FeedPointerUp(InWindow(to));
        Frames(1);
    }
    static std::vector<std::string> Ids() {
        std::vector<std::string> ids;
        for (const auto& info : Inspect::Controls()) ids.push_back(info.id);
        return ids;
    }

    Node& canvas = root.AddChild("Canvas").Add<Canvas>().GetNode();
    std::vector<std::string> clicks;
};

TEST_F(UiTest, CornersStayTappableInAnyWindowShape) {
    AddButton(canvas, "Corner", {100, 100}, {-50, -50}).GetNode().SetAnchors({1, 1}, {1, 1});
    // Each tap is 10 pixels in from the top right corner. The third window is too wide: its screen
    // is 540 across in the middle and ends at 1040, so the tap is at 1030.
    const struct {
        Vec2 window, canvas, tap;
    } cases[] = {{{540, 1200}, {1080, 2400}, {530, 10}},
                 {{600, 960}, {1200, 1920}, {590, 10}},
                 {{1540, 960}, {1080, 1920}, {1030, 10}}};
    for (const auto& shape : cases) {
        Screen::SetWindowSize(shape.window.x, shape.window.y);
        Frames(1);
        EXPECT_EQ(canvas.Size(), shape.canvas);
        TapWindow(shape.tap);
    }
    EXPECT_EQ(clicks.size(), 3u);
}

TEST_F(UiTest, TheFrontmostTargetTakesTheTap) {
    Button& raised = AddButton(canvas, "Raised");
    AddButton(canvas, "Later");
    Tap({0, 0});
    auto& group = Stretch(canvas.AddChild("Dim")).Add<CanvasGroup>();
    // The image covers both buttons and takes the tap itself, so the next one gives no click.
    group.GetNode().Add<Image>().SetRaycastTarget(true);
    Tap({0, 0});
    EXPECT_TRUE(Ids().empty());
    group.SetBlocksRaycasts(false);
    Tap({0, 0});
    // A canvas of its own with order 5 lifts this button above the later one.
    raised.GetNode().Add<Canvas>(5);
    Tap({0, 0});
    canvas.Add<CanvasGroup>().SetInteractable(false);
    Tap({0, 0});
    EXPECT_THAT(clicks, ElementsAre("Later", "Later", "Raised"));
}

TEST_F(UiTest, AQuickTapIsSeenOverTwoFramesAndCountsAsOverUiThoughItsButtonCloses) {
    Button& button = AddButton(canvas, "Close");
    button.OnClick(button, [&] { button.GetNode().DestroyNow(); });
    Input::FeedPointerDown(InWindow({0, 0}));
    Input::FeedPointerUp(InWindow({0, 0}));
    Frames(1);
    EXPECT_TRUE(Input::PointerDown() && Input::PointerHeld() && !Input::PointerUp());
    // The button destroys itself on this release, yet the pointer still counts as over the UI for
    // the frame.
    Frames(1);
    EXPECT_TRUE(Input::PointerUp() && Input::IsPointerOverUi());
    Frames(1);
    EXPECT_FALSE(Input::PointerUp() || Input::IsPointerOverUi());
}

TEST_F(UiTest, NestedGroupsSettleInOneFrameAndSkipInactiveChildren) {
    Node& column = canvas.AddChild("Column");
    column.Add<ColumnLayout>(
        LayoutOptions{.spacing = 10, .padding = Insets::All(5), .fitWidth = true, .fitHeight = true});
    Node& grid = column.AddChild("Grid");
    grid.Add<GridLayout>(2, Vec2(100, 50), LayoutOptions{.fitWidth = true, .fitHeight = true});
    for (int i = 0; i < 3; ++i) grid.AddChild("Cell");
    Node& footer = Box(column, "Footer", {50, 20});
    Frames(1);
    // Three cells in two columns give a grid of 200 by 100. The width is 200 plus 5 on each side;
    // the height is 5 + 100 + 10 + 20 + 5.
    EXPECT_EQ(column.Size(), Vec2(210, 140));
    EXPECT_EQ(grid.Child(2).Position(), Vec3(0, -10, 0));
    grid.Child(0).SetActive(false);
    Frames(1);
    // Two cells fill a single row, so the column is 90 high and the footer's centre lies 15 above
    // its lower edge at -45.
    EXPECT_EQ(footer.Position(), Vec3(0, -30, 0));
}

TEST_F(UiTest, ADragCancelsThePressCoastsOnAndSpringsBackFromTheEnd) {
    ScrollView& view = AddList(canvas, 30);
    Drag({0, 200}, {0, -200});
    // The top of the list is 1. Pulling down there goes beyond it, and the view springs back.
    EXPECT_GT(view.NormalizedPosition(), 1);
    RunFor(1);
    EXPECT_EQ(view.NormalizedPosition(), 1);
    Drag({0, -200}, {0, 200});
    const float released = view.NormalizedPosition();
    RunFor(1);
    EXPECT_LT(view.NormalizedPosition(), released - 0.05f);
    EXPECT_FALSE(view.Content().Child(2).Get<Button>()->IsPressed());
    Input::FeedWheel(100);
    RunFor(0.5f);
    EXPECT_EQ(view.NormalizedPosition(), 1);
    // The view ends at y -300; rows below that are cut off and take no tap.
    Tap({0, -400});
    EXPECT_TRUE(clicks.empty());
}

TEST_F(UiTest, APagerTakesSidewaysDragsFromTheListsInsideIt) {
    auto& pager = Box(canvas, "Pager", {600, 600}).Add<Pager>();
    pager.Content().Add<RowLayout>(LayoutOptions{.fitWidth = true});
    ScrollView& first = AddList(pager.Content(), 10);
    ScrollView& second = AddList(pager.Content(), 10);
    Drag({0, -100}, {20, 100});
    EXPECT_EQ(pager.Page(), 0);
    EXPECT_LT(first.NormalizedPosition(), 1);
    // Mostly sideways, so the pager takes it from the list under the pointer.
    Drag({100, 0}, {-100, 20}, 5);
    RunFor(0.5f);
    EXPECT_EQ(pager.Page(), 1);
    EXPECT_NEAR(second.GetNode().Position().x, 0, 0.01f);
}

TEST_F(UiTest, InspectionListsWhatScrollingReachesAndRevealsIt) {
    ScrollView& view = AddList(canvas, 20);
    AddButton(canvas, "OffScreen", {100, 100}, {2000, 0});
    Node& last = view.Content().Child(19);
    last.Add<Text>("<b>Last</b>");
    const auto controls = Inspect::Controls();
    // All twenty rows count since scrolling can reach them; the button at x 2000 cannot be reached
    // and is missing.
    ASSERT_EQ(controls.size(), 20u);
    EXPECT_EQ(controls.back().id, "Row#19");
    // Lists only texts that show now, and the last row is still scrolled away.
    EXPECT_TRUE(Inspect::Texts().empty());
    TapWindow(Inspect::Reveal(*controls.back().control).value());
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_THAT(Inspect::Texts(), ElementsAre("Last"));
}

TEST_F(UiTest, ASliderFollowsThePointerWithinItsRange) {
    auto& slider = Box(canvas, "Slider", {400, 60}).Add<Slider>();
    slider.SetRange(10, 20);
    // The slider runs from x -200 to 200, so 100 is three quarters along: 10 + 0.75 * 10.
    Tap({100, 0});
    EXPECT_FLOAT_EQ(slider.Value(), 17.5f);
    Drag({0, 0}, {-500, 300});
    EXPECT_EQ(slider.Value(), 10);
}

TEST_F(UiTest, ADropdownCoversTheRestUntilARowIsChosen) {
    AddButton(canvas, "Other", {100, 100}, {0, 500});
    auto& dropdown = Box(canvas, "Language", {400, 100}).Add<Dropdown>();
    dropdown.SetControlId("Language");
    dropdown.SetOptions({{"a"}, {"b"}});
    Tap({0, 0});
    // An open list leaves only its own rows and the area outside them; the other button comes back
    // when a row is chosen.
    EXPECT_THAT(Ids(), ElementsAre("Language.Outside", "Language.Item#0", "Language.Item#1"));
    TapWindow(Inspect::Controls().back().rect.Centre());
    EXPECT_EQ(dropdown.Value(), 1);
    EXPECT_THAT(Ids(), ElementsAre("Other", "Language"));
}

TEST_F(UiTest, AFieldEditsWholeCharactersUpToItsLimit) {
    auto& field = Box(canvas, "Name", {400, 100}).Add<InputField>();
    field.SetCharacterLimit(3);
    field.SetValue("old");
    std::string submitted;
    field.Submitted.Add(field, [&](const std::string& value) { submitted = value; });
    Input::FeedText("unfocused");
    // Focus starts here, so the text fed before is lost. What is typed next replaces the old value
    // instead of following it.
    Tap({0, 0});
    Input::FeedText("é\n木ねじ");
    // The newline is dropped and é, 木 and ね fill the limit of 3; this takes ね away again. Enter
    // then ends the editing, so later text is ignored.
    Input::FeedKey(Key::Backspace);
    Input::FeedKey(Key::Enter);
    Input::FeedText("late");
    Frames(1);
    EXPECT_EQ(submitted, "é木");
    EXPECT_EQ(field.Value(), "é木");

    // Unassigned and private: no font draws them. A joiner is drawn as nothing.
    field.SetCharacterLimit(22);
    Tap({0, 0});
    Input::FeedText("A\u0378\U000F0000B😀\u200d😀");
    Frames(1);
    EXPECT_EQ(field.Value(), "AB😀\u200d😀");
}

}  // namespace
