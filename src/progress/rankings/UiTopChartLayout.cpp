/*
 * Builds the widgets of the rankings screen, its boards and their entries; the matching Init and
 * Fill methods put in the data later. UiTopChart::Build adds the three boards, each board builds
 * its podium and an empty list, and Fill has BuildRows add the rows when it first needs them. An
 * ItemTopChart picks its layout by the form given at construction.
 */
#include "progress/profile/AvatarView.h"
#include "progress/rankings/ContentTopChart.h"
#include "progress/rankings/UiTopChart.h"
#include "progress/skins/MascotAnimation.h"
#include "ui/kit/Kit.h"
#include "ui/lobby/LobbyTaskbar.h"

namespace {

constexpr float kTabsHeight = 140;
constexpr float kPodiumHeight = 500;
constexpr Vec2 kRowSize{1020, 132};
// 13 pixels on a phone 540 wide.
constexpr float kSmallestName = 26;

struct PodiumStep {
    const char* metal;
    float x, height;
};
// In the order of the ranks, since Fill puts rank 1 on the first step built: gold in the middle,
// steel left, wood right. Blocks 332 wide, 336 apart, leave a gap of 4.
constexpr PodiumStep kSteps[] = {{"gold", 0, 250}, {"steel", -336, 215}, {"wood", 336, 190}};

}  // namespace

void UiTopChart::Build() {
    auto page = kit::Page(*this, {.title = "Ranking/Title", .colour = kit::Blue, .close = "btnBack"});
    page.GetNode().Add<Nimbrel::Lobby::Taskbar::AboveTaskbar>();
    btnBack = page.close;
    const Insets underTabs{0, kTabsHeight, 0, 0};
    // The same order as the captions of the tabs below, because ShowTab uses one index for both.
    contents = {page.Add<ContentGlobal>("Global").Fill(underTabs), page.Add<ContentWeek>("Week").Fill(underTabs),
                page.Add<ContentCountry>("Country").Fill(underTabs)};
    listBtnTabs = page.Tabs("listBtnTabs", {"Ranking/Global", "Ranking/Weekly", "Ranking/Country"}, 1000).Top(76);
}

void ContentTopChart::Build() {
    const kit::Box board(*this);
    auto podium = board.Group("Podium", {1080, kPodiumHeight}).Top(kPodiumHeight / 2);
    podium.Glow(760, Color::White().WithAlpha(0.45f));
    for (const PodiumStep& step : kSteps) {
        // Half its height above the podium's floor, each block stands on it whatever its height:
        // the gold one has its middle at 125.
        auto block = podium.Image(std::string("rankings/podium_") + step.metal, {332, step.height})
                         .Bottom(step.height / 2, step.x);
        topPlayerMascots.push_back(block.Add<MascotAnimation>("Mascot", {186, 248}).Top(-100));
        block.Icon(std::string("rankings/medal_") + step.metal, 100).TopLeft(56, -12);
        topPlayerItem.push_back(block.Add<ItemTopChart>("Label", {}, ItemTopChart::Form::Podium));
    }
    podium.Sparkles({420, 240}).Top(130);

    // The negative inset carries the tray 400 past the bottom of the board, and it starts 8 above
    // the podium's lower edge, level with the list.
    auto tray = board.Group("Tray").Fill({0, kPodiumHeight - 8, 0, -400});
    tray->Add<Image>(kit::Dark(kit::Navy).WithAlpha(0.85f));
    scrollBar = board.List(10).Fill({0, kPodiumHeight - 8, 0, 0});
}

void ContentTopChart::BuildRows() {
    const kit::Box list(*this, scrollBar->Content());
    // Appends without clearing, so it may run only once for a board; Fill checks for that. The
    // list's content exists from Build on.
    for (int i = 0; i < kRows; ++i)
        listItemsTopChart.push_back(list.Add<ItemTopChart>("Row", kRowSize, ItemTopChart::Form::Row));
}

void ItemTopChart::Build() {
    form_ == Form::Row ? BuildRow() : BuildPodiumLabel();
}

void ItemTopChart::BuildRow() {
    auto card = kit::Box(*this).Card(kRowSize);
    bg = card;
    rankText = card.Text({}, {.size = 40, .width = 130}).Left(90, 4);
    avatar = card.Add<AvatarView>("Avatar", {116, 116}).Left(226, 4);
    flag = card.Icon({}, 84).Left(328, 4);
    // Offsets run to the middle of a piece, so the name covers 380 to 720 and the score 725 to 935
    // of the row's 1020. Widening either means moving its neighbours.
    nameRankText = card.Text({}, {.size = 40, .width = 340, .lines = 2, .align = HAlign::Left}).Left(550, 4);
    // A long name takes a second line rather than shrink past reading.
    TextFormat name = nameRankText->Format();
    // This is a local copy of the format, so the new minimum counts only once SetFormat hands it
    // back.
    name.minSize = kSmallestName;
    nameRankText->SetFormat(name);
    scoreText = card.Text({}, {.size = 38, .width = 210, .align = HAlign::Right}).Right(190, 4);
    card.Icon("icons/star", 60).Right(50, 4);
}

void ItemTopChart::BuildPodiumLabel() {
    const kit::Box label(*this);
    rankText = label.Text({}, {.size = 48, .width = 80, .outline = kit::Wood}).TopLeft(56, -18);
    flag = label.Icon({}, 92).TopRight(60, -14);
    nameRankText = label.Text({}, {.size = 38, .width = 284, .outline = kit::Wood}).Top(90);
    scoreText = label.Pill({270, 52}, kit::kPillColour.WithAlpha(0.55f)).Top(144).Text({}, {.size = 32, .width = 240});
}
