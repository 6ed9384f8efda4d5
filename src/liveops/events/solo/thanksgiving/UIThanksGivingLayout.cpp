/*
 * Builds the node trees of the event's screen, tabs, quest rows, chests, banner and button, and
 * keeps references to the parts that change later. Many texts start empty and several parts
 * hidden, to be filled in by each class's Init and the methods it calls. UIThanksGiving::Build is
 * the root: it takes the numbers of tabs and rows from the event's information, and BuildChests
 * lays the chests along the bar. Their final places are set by InitProgress.
 */
#include "liveops/events/solo/SoloParts.h"
#include "liveops/events/solo/thanksgiving/UIThanksGiving.h"
#include "ui/effects/Decorations.h"

namespace {

constexpr char kHat[] = "thanksgiving/hat";
// Each name completes two sprite paths, for the closed and the open chest. One chest is built for
// each entry, so their number must match kChestsInStage, by which InitProgress walks the chests.
constexpr const char* kChestColours[] = {"wood", "blue", "purple"};
constexpr float kBarWidth = 800;
constexpr float kChestSide = 130;
constexpr int kGiftsInBubble = 5;
// Enlarges the bubble with all that is in it: the card of 160 by 143 covers 256 by 228.8.
constexpr float kBubbleScale = 1.6f;
constexpr float kListTop = 700;
constexpr Vec2 kQuestSize{1000, 190};

}  // namespace

void TabButtonHorizontal::Build() {
    const auto row = kit::Box(*this).Column(0).Row(8);
    for (auto& button : _buttons) button = row.Add<Nimbrel::Event::Solo::StageButton>("Stage", {250, 130});
}

void ThanksGivingChest::Build() {
    const kit::Box box(*this);
    // The node itself marks a point on the bar. The glow and the button are raised from it, a
    // chest by 84 and the hat by 10, while the badge stays at the point.
    const float lift = isProgressIcon ? 10 : 84;
    glow = box.Rays(260, kit::Light(kit::Gold)).At(0, lift).Hidden();
    const auto button = box.BareButton("mainButton", Vec2(kChestSide)).At(0, lift);
    mainButton = button;
    const auto chest = button.Group("Chest");
    imgBoxLock = chest.Icon(closed_, kChestSide);
    // Both pictures fill the same spot, so opening a chest means hiding one and showing the other.
    imgBoxDone = chest.Icon(open_, kChestSide).Hidden();
    _chestAnimation = chest->Add<ChestAnimation>();
    _chestAnimation->imgChest = imgBoxLock;
    if (!isProgressIcon) txtRequirement = box.Badge({}, kit::Orange, {100, 62});
    BuildBubbles(box);
}

// They open upwards and towards the middle of the screen.
void ThanksGivingChest::BuildBubbles(const kit::Box& box) {
    const auto hint = box.Card({520, 170}).At(-50, 70).Hidden();
    // The pivot is the lower left corner, so the hint grows to the right, away from the bar's
    // start. The other bubble has its pivot at the lower right and grows to the left.
    hint.GetNode().SetPivot({0, 0});
    hint.Label("Thanksgiving/Hint", {.size = 38, .lines = 2}).At(0, 6);
    previewItems = hint;

    const auto bubble = box.Group("Bubble", Vec2(1)).At(70, 150).Scale(kBubbleScale).Card({160, 143}).Hidden();
    bubble.GetNode().SetPivot({1, 0});
    previewRequirement = bubble;
    txtRequirementPreview = bubble.Amount(kHat, {}, 38).Top(30);
    const auto gifts = bubble.Row(0).Bottom(58);
    // The slots are made up front, before the chest knows its milestone, so a bubble has room for
    // five prizes.
    for (int i = 0; i < kGiftsInBubble; ++i) items.push_back(gifts.Add<ItemChallengePrize>("Prize", {68, 76}));
}

namespace Nimbrel::Event::Solo {

void StageButton::Build() {
    const auto button = kit::Box(*this).BareButton("btnMain");
    btnMain = button;
    buttonSprites = {"thanksgiving/tab_selected", "thanksgiving/tab_grey", "thanksgiving/tab_wood"};
    imgButton = button.Image(buttonSprites[0]);
    txtStage = button.Text({}, {.size = 48, .width = 210, .outline = kit::Green}).At(0, 8);
    // This text, the one above and the one below share the middle of the tab, so showing one calls
    // for hiding the other two.
    txtStageNotSelected = button.Text({}, {.size = 42, .width = 200, .outline = kit::Wood}).At(0, 6);
    txtTimeUnlock = button.Text({}, {.size = 32, .width = 170, .lines = 2, .outline = kit::Grey}).At(0, 6);
}

void ThanksGivingQuest::Build() {
    const auto card = kit::Box(*this).Card(kQuestSize);
    imgIconQuest = card.Well(Vec2(140)).Left(96, 5).Icon(kHat, 116);
    txtQuestDescription = card.Text({}, {.size = 42, .width = 430, .align = HAlign::Left}).Left(400, 42);
    const auto bar = card.Bar({.size = {430, 54}}).Left(400, -26);
    imgFillAmount = bar;
    textProgress = bar->label;
    card.Icon(kHat, 104).Left(686, 26);
    txtPoint = card.Text({}, {.size = 44, .width = 110, .outline = kit::Wood}).Left(686, -34);

    imgQuestDoneCover = card.Rounded({}, kit::Light(kit::Green).WithAlpha(0.35f)).Fill({10, 8, 10, 18});
    // A horizontal fill lets the cover be drawn across the row by degrees instead of appearing
    // whole.
    imgQuestDoneCover->SetFillMethod(FillMethod::Horizontal);
    constexpr Vec2 kButtonSize{214, 116};
    // Go, Claim and the check mark sit on nearly the same spot, so no more than one of them should
    // show at a time.
    btnGoto = card.Button("btnGoto", {.label = "Common/Go", .colour = kit::Blue, .size = kButtonSize}).Right(134, 2);
    btnClaim = card.Button("btnClaim", {.label = "Common/Claim", .size = kButtonSize}).Right(134, 2);
    btnClaimed = card.Icon("icons/check", 110).Right(134, 6).PopIn();
    noti = card.Dot().TopRight(36, 38);
}

void UIMessage::Build() {
    // The banner is hidden and not the node of UIMessage, so the component itself stays active to
    // take the next message.
    const auto banner = kit::Box(*this).Card({960, 190}, kit::Navy).Hidden();
    group = banner.GetNode().Add<CanvasGroup>();
    txtMessage = banner.Text({}, {.size = 46, .lines = 2}).At(0, 6);
}

void UIThanksGiving::Build() {
    const auto page =
        kit::Page(*this, {.title = "Thanksgiving/Title", .colour = kit::Wood, .header = kit::Red, .close = "btnExit"});
    btnExit = page.close;
    const auto scene = page.Image("thanksgiving/field").Top(170);
    scene.Icon("thanksgiving/turkey", 290).At(-250, 10).Bob(6);
    txtTimeLeft = scene.Timer({300, 68}).TopRight(180, 62);

    const auto& stages = _thanksGivingInformations.thanksgivingStageInfo;
    const auto list = page.List(8).Fill({0, kListTop, 0, 0});
    for (size_t i = 0; i < stages.at(0).size(); ++i)
        _questsList.push_back(list.Add<ThanksGivingQuest>("Quest", kQuestSize));
    // Placed relative to kListTop, so that the tabs move along when the list does.
    _tabButtons =
        page.Add<TabButtonHorizontal>("Tabs", {1040, 130}, static_cast<int>(stages.size())).Top(kListTop - 60);
    BuildChests(page);
    _uiMessage = page.Add<UIMessage>("Message");
}

void UIThanksGiving::BuildChests(const kit::Box& page) {
    const auto card = page.Card({1020, 250}, kit::Red).Top(440);
    txtCurrentProgress = card.Text({}, {.size = 46, .width = 250, .align = HAlign::Left}).TopLeft(165, 56);
    // As wide as the bar, with the chests held to its left end, so an offset of 0 is the bar's
    // start and kBarWidth its end.
    const auto track = card.Group("Track", {kBarWidth, 1}).Bottom(70);
    imgProgress = AddFilledBar(track, {kBarWidth, 52}, kit::Gold);
    for (const std::string colour : kChestColours)
        chests.push_back(track
                             .Add<ThanksGivingChest>("Chest", Vec2(1), Sprite("rewards/chest_" + colour),
                                                     Sprite("rewards/chest_open_" + colour))
                             .Left(0));
    // Left out of chests, so InitProgress neither gives it a milestone nor moves it. Having no
    // open sprite is what makes it the progress icon.
    track.Add<ThanksGivingChest>("Hat", Vec2(1), Sprite(kHat)).Left(-20);
}

void ThanksGivingButton::Build() {
    const auto button =
        kit::Box(*this).FeatureButton("m_button", {.icon = "thanksgiving/turkey", .colour = kit::Green});
    m_button = button;
    txtTimeLeft = button->label;
    notification = button->dot;
}

}  // namespace Nimbrel::Event::Solo
