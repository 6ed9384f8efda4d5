/*
 * Lays out the profile card from top to bottom: portrait and flag, name field, four figures, save
 * button. It sets the references that the handlers in UiProfile use, so it must run before
 * OnCreate and Init.
 */
#include "engine/ui/InputField.h"
#include "progress/profile/AvatarView.h"
#include "progress/profile/PopupFlagSelection.h"
#include "progress/profile/ProfileHelper.h"
#include "progress/profile/UiProfile.h"
#include "ui/kit/Kit.h"

namespace {

constexpr Vec2 kFigureSize{370, 190};

// Returns the label of the number.
Ref<Text> Figure(const kit::Box& grid, Sprite icon, const std::string& key) {
    auto well = grid.Well(kFigureSize);
    well.Label(key, {.size = 34, .width = 330, .colour = kit::kSoftInk}).Top(42);
    well.Icon(icon, 100).BottomLeft(82, 68);
    // Offsets run to the middle of a piece. The icon ends at 82 + 50 = 132 and the number starts
    // at 370 - 130 - 100 = 140, so a wider number would run into the icon.
    return well.Text({}, {.size = 68, .width = 200}).BottomRight(130, 68);
}

}  // namespace

void UiProfile::Build() {
    auto popup = kit::Popup(
        *this, {.title = "Profile/Title", .height = 1300, .width = 920, .ribbon = kit::Blue, .close = "btnBack"});
    btnBack = popup.close;
    auto column = popup.Column(30);

    auto identity = column.Row(50);
    imgAvatar = identity.Add<AvatarView>("Avatar", {320, 320});
    auto flag = identity.BareButton("btnFlag", {290, 230});
    btnFlag = flag;
    imgFlag = flag.Icon({}, 290);
    flag.Image(kit::Piece("round", kit::Green), {90, 90}).BottomRight(34, 36).Icon("icons/edit", 56).At(0, 4);

    auto name = column.Row(20);
    txtName = name.InputField("txtName", {630, 110});
    // The same limit that ProfileHelper applies to the stored name, so the field takes no more
    // than will be kept.
    txtName->SetCharacterLimit(ProfileHelper::kLongestName);
    btnEditName = name.IconButton("btnEditName", "icons/edit", kit::Green, 110);

    // Two wells and the gap make 370 + 20 + 370 = 760, as wide as the name row with 630 + 20 +
    // 110.
    auto figures = column.Grid(2, kFigureSize, 20);
    txtLevel = Figure(figures, "icons/trophy", "Profile/Level");
    txtStar = Figure(figures, "icons/star", "Profile/Stars");
    txtFirstTryWin = Figure(figures, "profile/target", "Profile/FirstTry");
    txtWinRate = Figure(figures, "profile/chart", "Profile/WinRate");
    btnSave = column.Button("btnSave", {.label = "Profile/Save", .size = {500, 150}});

    // The member hides the class of the same name here, so the type needs its leading colons.
    PopupFlagSelection = popup.screen.GetNode().AddChild("PopupFlagSelection", false).Add<::PopupFlagSelection>();
}
