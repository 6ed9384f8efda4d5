/*
 * Lays out the flag popup and its buttons. Build makes the frame and the scroll view; BuildFlags
 * then fills the view's content, so it can only run afterwards.
 */
#include "progress/catalog/FlagData.h"
#include "progress/profile/PopupFlagSelection.h"
#include "ui/kit/Kit.h"

namespace {

constexpr Vec2 kCell{188, 150};

}  // namespace

void FlagButton::Build() {
    auto button = kit::Box(*this).BareButton("m_button");
    m_button = button;
    flag_ = button.Icon({}, 190);
    // Hidden until SelectFlag ticks this button.
    tick = button.Icon("icons/check", 76).BottomRight(36, 38).PopIn().Hidden();
}

void PopupFlagSelection::Build() {
    auto popup = kit::Popup(
        *this, {.title = "Profile/ChooseFlag", .height = 1390, .width = 920, .ribbon = kit::Blue, .close = "btnClose"});
    btnClose = popup.close;
    auto column = popup.Column(20);
    txtCountry_ = column.Text({}, {.size = 56});
    // Four columns by seven rows: 752 by 1050.
    const Vec2 view = kCell * Vec2(kColumns, kRowsInView);
    scrollRect = column.Well(view + Vec2(30)).Add<ScrollView>("Flags", view);
}

void PopupFlagSelection::BuildFlags() {
    Node& content = scrollRect->Content();
    content.SetSize(kCell * Vec2(kColumns, Rows()));
    for (int i = 0; i < std::ssize(FlagData::Get().flags); ++i) {
        // The middle of the flag's cell: flag 5 is in column 1, row 1, so at 282, 225.
        const Vec2 place = kCell * (Vec2(i % kColumns, i / kColumns) + 0.5f);
        // Buttons start hidden, and InitFlags shows those near the view.
        flagButtons.push_back(
            kit::Box(*this, content).Add<FlagButton>("Flag", kCell).TopLeft(place.x, place.y).Hidden());
    }
}
