/*
 * Builds the popup's controls and stores them in the fields that its other methods use. The tools
 * lie in a grid of two columns, above a scrolling list that starts out empty and is filled by
 * Init.
 */
#include "ui/kit/Kit.h"
#include "ui/level_picker/PopupLevelSellected.h"

namespace {

constexpr Vec2 kStageButtonSize{264, 110};
constexpr Vec2 kToolButtonSize{400, 120};

}  // namespace

void ButtonSellectLevel::Build() {
    GetNode().SetSize(kStageButtonSize);
    const auto button = kit::Box(*this).Button("selectButton", {.colour = kit::Blue, .size = kStageButtonSize});
    selectButton = button;
    levelText = button->label;
}

void PopupLevelSellected::Build() {
    const auto popup = kit::Popup(
        *this, {.title = "Lobby/Levels", .height = 1500, .width = 980, .ribbon = kit::Purple, .close = "btnBack"});
    btnBack = popup.close;

    const auto tools = popup.Grid(2, kToolButtonSize, 16).Top(130);
    for (size_t i = 0; i < options.size(); ++i)
        btnVersions[i] =
            tools.Button("btnVersions", {.text = options[i], .colour = kit::Purple, .size = kToolButtonSize});
    const auto wallet = tools.Button(
        "btnWallet",
        {.text = options[selectedIndex], .colour = kit::Orange, .size = kToolButtonSize, .icon = "icons/coins"});
    // The wallet button's caption doubles as the display of the chosen set, which SelectVersion
    // rewrites.
    btnWallet = wallet;
    txtVersion = wallet->label;
    nextbtn = tools.Button("nextbtn", {.label = "Lobby/WinLevel", .size = kToolButtonSize, .icon = "icons/trophy"});

    content = popup.Well({}).Fill({.top = 284}).Add<ScrollView>("Stages").Fill(Insets::All(10))->Content();
    // Three columns take 3 * 264 + 2 * 10 + 2 * 8 = 828, and the list has 980 - 130 - 2 * 10 =
    // 830: a wider button or gap needs a wider popup.
    content->Add<GridLayout>(3, kStageButtonSize,
                             LayoutOptions{.spacing = 10, .padding = Insets::All(8), .fitHeight = true});
    buttonPrefab = {"Stage", [](Node& node) { node.Add<ButtonSellectLevel>(); }};
}
