/*
 * Builds the popup from top to bottom: picture, note, progress bar, mission and buttons. Refresh
 * and UpgradeVisual index the vectors filled here, so the order in which they are filled carries
 * meaning.
 */
#include "liveops/rewards/piggy_bank/UiPiggyBank.h"
#include "monetisation/store/ElementPackIap.h"
#include "ui/kit/Kit.h"

namespace {
// Used for the button and for its place in the row, which must agree.
constexpr Vec2 kVideoButtonSize{340, 150};
}

void ItemPiggyCheckPoint::Build() {
    auto mark = kit::Box(*this).Image("piggy_bank/mark_grey").At(0, 82);
    imgBorder = mark;
    txtAmount = mark.Text("", {.size = 42, .width = 96, .outline = kit::Navy}).At(0, 12);
}

void BtnVideoAddGold::Build() {
    auto button = kit::Box(*this).Button("btnVideoAddGold",
                                         {.text = "+0", .colour = kit::Blue, .size = kVideoButtonSize, .video = true});
    btnVideoAddGold = button;
    txtAddCoin = button->label;
}

void UiPiggyBank::Build() {
    auto popup = kit::Popup(
        *this, {.title = "PiggyBank/Title", .height = 1440, .width = 940, .ribbon = kit::Pink, .close = "btnHome"});
    btnHome = popup.close;
    auto column = popup.Column(24);

    auto stage = column.Card({780, 600}, kit::Teal);
    stage.Rays(560).At(0, 10);
    // From thinnest to fullest, since UpgradeVisual picks by the number of thresholds passed.
    for (const char* picture : {"piggy_bank/pig_thin", "piggy_bank/pig_fed", "piggy_bank/pig_full"})
        arrVisualUpgrade.push_back(stage.Icon(picture, 520).At(0, 30).Bob(8));
    stage.Sparkles({640, 440});
    listSaveTickets = {stage.Counter("icons/token", "0", {260, 88}).Bottom(6)};

    auto note = column.Group("Note", {780, 110});
    txtSaveTickets = note.Label("PiggyBank/Saved", {.size = 50}).At(0, -20);
    // The timer lies on the label's spot; Refresh shows one or the other.
    auto timer = note.Timer({340, 76}).At(0, -20);
    txtTimeLimit = timer;
    timeLimit_ = timer;

    auto progress = column.Group("Progress", {780, 170});
    auto bar = progress.Bar({.size = {680, 64}, .colour = kit::Blue}).Bottom(36);
    imgFillProgress = bar;
    txtProgression = bar->label;
    // 24 narrower than the bar, 12 at each end. PlaceCheckpoints measures from the middle of this
    // group.
    auto marks = progress.Group("Checkpoints", {656, 1}).Bottom(36);
    cpointParent = marks;
    startPoint = marks.Add<ItemPiggyCheckPoint>("Start");
    maxPoint = marks.Add<ItemPiggyCheckPoint>("Max");

    txtMission = column.Label("PiggyBank/MissionEarn", {.size = 42, .lines = 2});
    auto buttons = column.Row(24);
    btnAddCoinToBank = buttons.Add<BtnVideoAddGold>("Video", kVideoButtonSize);
    // Index 0 is for level 1, and so on; Refresh shows the button at the pig's index.
    for (const IdPack pack : {IdPack::PIG1, IdPack::PIG3, IdPack::PIG4})
        btnBreakBanks.push_back(buttons.Add<ElementPackIap>("Break", {400, 150}, pack));
}
