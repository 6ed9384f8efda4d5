/*
 * Builds the settings popup from the top down: a row of three switches, the language choice and
 * two wide buttons. Build stores each part in the member that the rest of UISetting works with, so
 * those refs are empty until it has run.
 */
#include "ui/kit/Kit.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/settings/UISetting.h"

namespace {

constexpr Vec2 kTileSize{186, 196};

// Adds one full-size look to a button. Both looks of a switch fill the same area, so only one of
// them should be active at a time.
kit::Box AddLook(const kit::Box& button, Sprite icon, kit::Hue colour) {
    const auto look = button.Image(kit::Piece("button", colour)).Fill();
    look.Icon(icon, 126).At(0, 10);
    return look;
}

// Returns the button and writes its two looks straight into the caller's members through on and
// off. The off look is the same icon in grey with a slash over it.
Ref<Button> AddTile(const kit::Box& row, std::string field, Sprite icon, std::string key, Ref<Node>& on,
                    Ref<Node>& off) {
    const auto tile = row.Group("Tile", {236, 270});
    const auto button = tile.BareButton(std::move(field), kTileSize).Top(kTileSize.y / 2);
    on = AddLook(button, icon, kit::Green);
    const auto offLook = AddLook(button, icon, kit::Grey);
    offLook.Icon("lobby/slash", 150).At(0, 10);
    off = offLook;
    tile.Label(std::move(key), {.size = 42}).Bottom(34);
    return button;
}

}  // namespace

void UISetting::Build() {
    const auto popup =
        kit::Popup(*this, {.title = "Settings/Title", .height = 1090, .ribbon = kit::Blue, .close = "btnClose"});
    btnClose = popup.close;
    const auto column = popup.Column(34);

    // Three tiles of 236 and two gaps of 16 come to 740, the width of the language well below.
    const auto tiles = column.Row(16);
    btnMusic = AddTile(tiles, "btnMusic", "icons/music", "Settings/Music", bgMusic, bgMusicOff);
    btnSound = AddTile(tiles, "btnSound", "icons/sound", "Settings/Sound", bgSound, bgSoundOff);
    btnVibrate = AddTile(tiles, "btnVibrate", "icons/vibration", "Settings/Vibration", bgVibrate, bgVibrateOff);

    const auto language = column.Well({740, 170});
    language.Label("Settings/Language", {.size = 46, .width = 250}).Left(155);
    language.Add<Nimbrel::Localization::LanguageSelectionDropdown>("Language", {420, 116}).Right(236, -4);

    btnRateUs = column.Button(
        "btnRateUs", {.label = "Settings/RateUs", .colour = kit::Orange, .size = {600, 150}, .icon = "icons/star"});
    btnRestorePurchase =
        column.Button("btnRestorePurchase", {.label = "Settings/Restore", .colour = kit::Blue, .size = {600, 130}});
}
