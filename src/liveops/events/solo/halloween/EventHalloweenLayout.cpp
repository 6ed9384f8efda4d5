/*
 * Lays out the Halloween button, introduction and screen. Each Build fills references declared in
 * the classes' bases, which Start and Init then use, so it must run before them. The ladder takes
 * its number of rows from the event's data, and its bar gets its final length and position only
 * when the screen's Init measures those rows.
 */
#include "liveops/events/solo/SoloParts.h"
#include "liveops/events/solo/halloween/EventHalloween.h"

namespace Nimbrel::Event::Solo {
namespace {

constexpr float kHeroHeight = 530;
constexpr float kRowSpacing = 216;
constexpr float kLadderX = -420;
constexpr float kLadderFoot = 90;

// Sizes and offsets are given for a width of 1000 and scaled together: at 810 the scene is 324
// high.
kit::Item<Image> AddNightScene(const kit::Box& parent, float width) {
    const float scale = width / 1000;
    const auto scene = parent.Image("halloween/night", Vec2(1000, 400) * scale).Surface(kit::Purple);
    scene.Icon("halloween/pumpkin", 290 * scale).At(0, 20 * scale);
    scene.Icon("halloween/ghost", 170 * scale).At(-250 * scale, 70 * scale).Bob();
    return scene;
}

}  // namespace

void ButtonEventHalloween::Build() {
    const auto button = kit::Box(*this).FeatureButton(
        "m_button", {.icon = "halloween/pumpkin", .label = "Halloween/Button", .colour = kit::Purple});
    m_button = button;
    // The dot that CheckShowNotification turns on and off.
    notification = button->dot;
}

void PopupIntroHalloween::Build() {
    const auto popup = kit::Popup(
        *this, {.title = "Halloween/Title", .height = 1180, .width = 940, .ribbon = kit::Purple, .close = "btnClose"});
    btnClose = popup.close;
    const auto column = popup.Column(26);
    AddNightScene(column, 810);

    const auto steps = column.Well({800, 190}).Row(18);
    steps.Icon("icons/screw", 130);
    steps.Icon("icons/right", 70);
    steps.Icon("icons/star", 140);
    steps.Icon("icons/right", 70);
    steps.Icon("icons/gift_purple", 150);
    column.Label("Halloween/Intro", {.size = 44, .lines = 3});
    btnPlay = column.Button("btnPlay", {.label = "Common/Play"});
}

void UIEventHalloween::Build() {
    const auto page =
        kit::Page(*this, {.title = "Halloween/Title", .colour = kit::Navy, .header = kit::Purple, .close = "btnExit"});
    btnExit = page.close;
    BuildLadder(page);

    txtTimeLeft = AddNightScene(page, 1000).Top(220).Timer().TopRight(170, 66);
    // Placed relative to kHeroHeight, where the ladder's view begins, so that the two move
    // together.
    const auto card = page.Card({900, 170}, kit::Purple).Top(kHeroHeight - 85);
    currentMilestoneProgress = AddFilledBar(card, {600, 72}, kit::Orange).At(-20, 6);
    txtCurrentMilestoneProgress = card.Text({}, {.size = 48, .width = 480, .outline = kit::Navy}).At(-20, 6);
    // Lies over the bar and its figures; InitProgressBars shows either this or them.
    conquered_ = card.Label("EventSolo/EventConquer", {.size = 60, .width = 640}).At(50, 6);
    card.Icon("icons/star", 140).Left(96, 10);
    currentMilestonePrize = card.Add<ItemChallengePrize>("Prize", {136, 140}).Right(92, 10);
}

// Climbed from the bottom.
void UIEventHalloween::BuildLadder(const kit::Box& page) {
    const auto view = page.Add<ScrollView>("Ladder").Fill({0, kHeroHeight, 0, 0});
    scrollRect = view;
    const int count = EventSoloData.MilestoneCount();
    // Leaves 0.6 of a row above the top milestone: five rows need 90 + 216 * 5.6 = 1299.6, with
    // the last at 1170.
    view->Content().SetSizeDelta({0, kLadderFoot + kRowSpacing * (count + 0.6f)});

    const kit::Box ladder(*this, view->Content());
    // The height is provisional, but it must exceed the width: that makes the bar vertical, and
    // the sizing and scrolling both take their axis from it.
    imgProgress = AddFilledBar(ladder, {48, kRowSpacing}, kit::Orange).Bottom(0);
    imgProgress->Rect()->Get<Image>()->SetColour(kit::Dark(kit::Purple));
    // With the pivot at the foot, the bar's position is its start, as AutoSizeProgressBar expects,
    // and added length goes upwards.
    imgProgress->Rect()->SetPivot({0.5f, 0});
    ladder.Icon("halloween/pumpkin", 150).Bottom(kLadderFoot, kLadderX);
    ladder.Label("Halloween/Hint", {.size = 42, .width = 780, .lines = 2}).Bottom(kLadderFoot + 10, 70);
    // Rows go in from the lowest up, at 306, 522 and so on, because Init numbers them by their
    // order in the list.
    for (int i = 0; i < count; ++i)
        Milestones.push_back(ladder.Add<ItemMilestone>("Milestone", Vec2(1), ItemMilestone::Look::Row)
                                 .Bottom(kLadderFoot + kRowSpacing * (i + 1), kLadderX));
}

}  // namespace Nimbrel::Event::Solo
