// The look of the booster bar and of what is on it.
#include "board/boosters/BoosterButton.h"
#include "board/boosters/BoosterLook.h"
#include "board/boosters/CanvasButtonBooster.h"
#include "board/boosters/UIBoosterDaily.h"

namespace {

// From the bottom of the screen: between the ad banner and the board.
constexpr float kRowHeight = 292;
// Slot centres fall at -357, -119, 119 and 357, half a pitch either side of the middle and then a
// full pitch on.
constexpr float kSlotPitch = 238;
constexpr float kDailySlotX = 390;
const Vec2 kButtonSize{BoosterButton::kSide, BoosterButton::kSide * 1.06f};
// The scale at which a cover's corners match those of the slab beneath.
constexpr float kCoverCorners = 1.22f;
// From a button's centre to the tip of a bubble's tail.
constexpr float kBubbleLift = 100;
// The furthest from the middle that a bubble's body may be.
constexpr float kBubbleReach = 280;

// How far a bubble's body must slide so that its centre stays within reach while its tail still
// points at the button. At x = 357 the clamp gives 280 and the shift is -77; at 119 it is 0.
float BubbleShift(float x) {
    return std::clamp(x, -kBubbleReach, kBubbleReach) - x;
}

}  // namespace

void BoosterButton::Build() {
    const kit::Box box(*this);
    auto slab = box.IconButton("button", BoosterLook::Icon(booster), kit::Blue, kSide);
    button = slab;
    icon = slab->icon;
    auto face = slab.Group("Content");
    content = face;
    // The icon is made as part of the slab. It moves into the content group so that the group
    // carries the icon, the count and the plus together, apart from the covers.
    icon->GetNode().SetParent(*content, false);
    auto count = face.Badge({}, kit::Red, {76, 76}).TopRight(12, 12);
    turnSection = count;
    turnTxt = count;
    auto plus = face.Image(kit::Piece("badge", kit::Green), {76, 76}).TopRight(12, 12);
    // Scales the sprite's slices to the badge's height: a sprite 152 high would get 0.5. The badge
    // shares its size and corner with the count, so the two occupy one spot.
    plus->SetSliceScale(76 / plus->GetSprite().Size().y);
    plus.Icon("icons/plus", 46).At(0, 1);
    videoIcon = plus;

    // Covers hang on the slab, not on the content, and are added after it. Each fills the whole
    // button and starts hidden.
    const auto addCover = [&](const char* name, kit::Hue hue) {
        auto cover = slab.Image(kit::Piece("button", hue)).Fill().Named(name).Surface(hue).Hidden();
        cover->SetSliceScale(kCoverCorners);
        return cover;
    };
    auto lock = addCover("Lock", kit::Navy);
    lock.Icon("icons/lock", 96).At(0, 32);
    unlockStage_ = lock.Text({}, {.size = 32, .width = 150}).At(0, -40);
    m_lock = lock;
    auto landing = addCover("Mask", kit::Blue);
    mask = landing;
    tweenIcon = landing.Icon({}, 120);

    auto message = BoosterLook::Bubble(box, "BoosterBar/Soon", kBubbleLift, bubbleShift_);
    lockMessage = message;
    lockText_ = message;

    // Comes last, since it is handed the parts made above, among them the image behind the count.
    colorButton = GetNode().Add<SetupColorButton>();
    colorButton->btnBooster = button;
    colorButton->mainImage = icon;
    colorButton->bgCount = turnSection->Get<Image>();
    colorButton->plusImage = plus;
    colorButton->txtCount = turnTxt;
}

// Each slot holds a campaign and a challenge button in the same place, and ShowRowOfMode decides
// which is on. Both share the slot's one hint bubble. The three arrays must keep the order of the
// Slot enum, because the rest of the class picks boosters and bubbles by that index.
void CanvasButtonBooster::Build() {
    using enum Booster;
    constexpr Booster kCampaign[] = {BreakOff, RemovePin, Undo, Replay};
    constexpr Booster kChallenge[] = {BreakOff_Gold, RemovePin_Gold, Undo_Gold, Replay_Gold};
    constexpr const char* kHints[] = {"BoosterBar/BreakOff", "BoosterBar/Unscrew", "BoosterBar/Undo",
                                      "BoosterBar/Replay"};
    const kit::Box screen = kit::Layer(*this);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const float x = (slot - 1.5f) * kSlotPitch;
        auto place = screen.Group("Slot", kButtonSize).Bottom(kRowHeight, x);
        Tuts[slot] = BoosterLook::Bubble(place, kHints[slot], kBubbleLift, BubbleShift(x)).PopIn();
        BoosterButtonCampains[slot] = place.Add<BoosterButton>("Campaign", {}, kCampaign[slot], BubbleShift(x));
        BoosterButtonStreakChallenge[slot] =
            place.Add<BoosterButton>("Challenge", {}, kChallenge[slot], BubbleShift(x));
    }
    BoosterButtonCampains[kUndo]->GetNode().Add<CommandStackBoosterUpdater>();
    BoosterButtonStreakChallenge[kUndo]->GetNode().Add<CommandStackBoosterUpdater>();

    // The hand is a child of the button's content and moves with it. It reads the campaign row, so
    // it can be called only after the loop has filled it.
    const auto addHand = [this](Slot slot) {
        return BoosterLook::Hand(kit::Box(*this, BoosterButtonCampains[slot]->Content())).At(40, -70).Hidden();
    };
    auto& earlyHints = GetNode().Add<BoosterTutManager>();
    earlyHints.TutUndo = addHand(kUndo);
    earlyHints.TutReplay = addHand(kReplay);

    BuildDailyRow();
    BuildHolePointer();
}

void CanvasButtonBooster::BuildDailyRow() {
    const kit::Box screen(*this);
    // At 540 wide the panel ends at 270 either side of the middle, between the two buttons, whose
    // centres are at 390.
    dailyPanel = screen.Add<UIBoosterDaily>("Daily", {540, kButtonSize.y}).Bottom(kRowHeight).Hidden();
    const auto add = [&](Booster booster, float x, const char* hint) {
        auto button = screen.Add<BoosterButton>("Daily", kButtonSize, booster, BubbleShift(x)).Bottom(kRowHeight, x);
        button->ColorButton().hintMessage = BoosterLook::Bubble(button, hint, kBubbleLift, BubbleShift(x));
        return button;
    };
    // The order matters: boosters open from front to back, and opening the light bulb addresses
    // the swap as element 0.
    BoosterButtonDaily = {add(Booster::Daily_Swap, -kDailySlotX, "BoosterInfo/Swap"),
                          add(Booster::Daily_LightBulb, kDailySlotX, "BoosterInfo/LightBulb")};
}

void CanvasButtonBooster::BuildHolePointer() {
    // Only a point in size, so its position is the hole itself and the parts hang off it.
    // Mirroring it moves the words from 300 right of the hole to 300 left.
    auto pointer = kit::Box(*this).Group("TutsAddHole", {1, 1}).Hidden();
    TutsAddHole = pointer;
    // Must stay the first child: ShowTutsAddHole turns Child(0) back so that the words can be
    // read.
    auto words = pointer.Image("boosters/bubble", {400, 116}).At(300, -120).Surface(kit::Cream);
    words.Label("BoosterBar/AddHole", {.size = 35, .width = 350, .lines = 2}).At(0, 3);
    BoosterLook::Hand(pointer).At(0, -80);
}

void UIBoosterDaily::Build() {
    const kit::Box box(*this);
    txtTut = box.Label("BoosterBar/DailyGoal", {.size = 40, .width = 520, .lines = 2}).At(0, 40);
    auto bar = box.Bar({.size = {440, 48}, .colour = kit::Gold}).At(20, -55);
    // The bulb sits on the bar's left end, which is why the bar is 20 off the middle.
    bar.Icon("icons/bulb", 84).Left(-6, 4).Pulse();
    objTimer = bar;
    fillImage = bar;
}
