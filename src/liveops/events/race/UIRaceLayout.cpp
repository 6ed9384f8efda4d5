/*
 * Builds the node trees of the race popup, its panels and the prize box with the kit helpers.
 * UIRace::Build makes the popup, adds the three panels and keeps the buttons that UIRace::Start
 * later connects. The panels' own Build methods create texts and rows without race data, which
 * their Init methods fill in on opening. Only the podium of the offer gets its prizes while it is
 * being built.
 */
#include "liveops/events/race/LevelRacer.h"
#include "liveops/events/race/RaceHelper.h"
#include "liveops/events/race/UIRace.h"
#include "progress/skins/MascotAnimation.h"
#include "ui/kit/Kit.h"

void ItemReward::Build() {
    const kit::Box box(*this);
    const auto button = box.BareButton("btnView");
    btnView = button;
    btnView->OnClick(this, &ItemReward::OnClickBtnView);
    // Starts with the first place's box until InitBtnReward picks the right one.
    imgIconBoxReward = button.Icon(listIconBoxReward[0], GetNode().Size().x);
    UIInforComboBox = box.Add<::UIInforComboBox>("Preview", Vec2(120)).Top(30);
}

namespace Nimbrel::Challenge::Race {
namespace {

using Reward::RaceData::RaceData;

constexpr float kButtonHeight = 80;

std::vector<Ref<LevelRacer>> AddRacers(const kit::Box& panel, LevelRacer::Look look, float top, float height) {
    std::vector<Ref<LevelRacer>> rows;
    // The <= adds a fifth row, for the player beside the four opponents. The rows are their height
    // plus 4 apart: with a top of 166 and a height of 184 the offsets are 260, 448, 636, 824 and
    // 1012.
    for (int place = 0; place <= RaceHelper::OPPONENT_COUNT; ++place)
        rows.push_back(
            panel.Add<LevelRacer>("Racer", {830, height}, look, place).Top(top + (height + 4) * (place + 0.5f)));
    return rows;
}

// The winner stands in the middle.
void AddPodium(const kit::Box& well) {
    struct Step {
        float x, height;
        kit::Hue colour;
    };
    // Indexed by place, so the order matters: the second stands on the left and the third on the
    // right, each lower than the one before.
    constexpr Step kSteps[] = {{0, 150, kit::Gold}, {-250, 115, kit::Grey}, {250, 90, kit::Wood}};
    for (int place = 0; place < RaceData::kPrizes; ++place) {
        const auto& [x, height, colour] = kSteps[place];
        // Half the height is added so that steps of different heights share a base 16 above the
        // bottom: 150 gives an offset of 91, and 90 gives 61.
        well.Card({236, height}, colour)
            .Bottom(16 + height / 2, x)
            .Text(std::to_string(place + 1), {.size = 60})
            .At(0, 4);
        well.Add<ItemReward>("Prize", Vec2(180))
            .Bottom(height + 88, x)
            ->InitBtnReward(RaceData::Get().datas[place], place);
    }
}

}  // namespace

void PanelStart::Build() {
    const kit::Box panel(*this, kit::Cream);
    const auto scene = panel.Image("race/circuit").Top(190);
    // The first entry is spelt out as a std::pair to fix the list's element type; the others can
    // then be plain braces.
    for (const auto& [x, skin] : {std::pair(-250.f, 3), {-60.f, 12}, {140.f, 0}})
        scene.Add<MascotAnimation>("Runner", {165, 220}).At(x, -40).Rotate(-10).Bob(8)->Init(skin);
    textTitle = panel.Text({}, {.size = 46, .lines = 2}).Top(470);
    AddPodium(panel.Well({810, 370}).Top(750));
}

void PanelRace::Build() {
    const kit::Box panel(*this, kit::Cream);
    textTitle = panel.Text({}, {.size = 46}).Top(30);
    txtTimeLeft = panel.Timer({320, 68}).Top(112);
    levelRacers = AddRacers(panel, LevelRacer::Look::Lane, 166, 184);
}

void PanelFinish::Build() {
    const kit::Box panel(*this, kit::Cream);
    const auto stage = panel.Card({830, 440}, kit::Teal).Top(225);
    glow = stage.Rays(400, kit::Light(kit::Gold).WithAlpha(0.8f)).At(0, -30);
    txtWin = stage.Label("Race/Win", {.size = 56}).Top(66);
    const auto lose = stage.Group("Lose");
    // Refers to the whole group, so hiding this one node hides the losing label and the flags
    // together.
    txtLose = lose;
    lose.Label("Race/Lose", {.size = 52}).Top(66);
    lose.Icon("race/flags", 280).At(0, -40);
    levelRacers = AddRacers(panel, LevelRacer::Look::Result, 460, 124);
    // Shares its position with the flags of the losing group, as PanelFinish::Init shows only one
    // of the two.
    itemReward = stage.Add<ItemReward>("Prize", Vec2(260)).At(0, -40);
    BtnClaim = panel.Button("BtnClaim", {.label = "Common/Claim"}).Bottom(kButtonHeight);
    BtnEnd = panel.Button("BtnEnd", {.label = "Race/End", .colour = kit::Blue}).Bottom(kButtonHeight);
}

void UIRace::Build() {
    const auto popup = kit::Popup(
        *this, {.title = "Race/Title", .height = 1480, .width = 960, .ribbon = kit::Blue, .close = "BtnHome"});
    BtnHome = popup.close;
    const auto start = popup.Add<PanelStart>("Start");
    panelStart = start;
    BtnJoin = start.Button("BtnJoin", {.label = "Race/Join"}).Bottom(220).Pulse(0.02f);
    BtnNoThanks = start.TextButton("BtnNoThanks", "Common/NoThanks").Bottom(60);
    const auto race = popup.Add<PanelRace>("Race");
    panelRace = race;
    // Placed inside the race panel, so it is shown and hidden with it, though UIRace holds the
    // reference and handles the click.
    BtnPlay = race.Button("BtnPlay", {.label = "Common/Play"}).Bottom(kButtonHeight);
    panelFinish = popup.Add<PanelFinish>("Finish");
}

}  // namespace Nimbrel::Challenge::Race
