/*
 * Builds the carousel overlay and the look of a single entry. Entries come from a prefab that
 * MapSelectUI::Init instantiates for each map, and their picture and name are filled in afterwards
 * by SetUp.
 */
#include "engine/ui/ScrollView.h"
#include "minigames/city/screens/MapSelectUI.h"
#include "ui/kit/Kit.h"

namespace {

// Turns only by dragging, since a turn of the wheel would not end on an entry.
class Carousel : public ScrollView {
public:
    Carousel() : ScrollView(ScrollAxis::Horizontal) {}
    bool OnWheel(float) override { return false; }
};

}  // namespace

void MapSelectElementUI::Build() {
    auto card = kit::Box(*this).Card(GetNode().Size());
    card_ = card;
    iconDisplay = card.Icon({}, 470).At(0, 60);
    lockIcon = card.Icon("icons/lock", 190).At(0, 50);
    nameDisplay = card.Text("", {.size = 54, .width = 450}).Bottom(90);
}

void MapSelectUI::Build() {
    auto overlay = kit::Overlay(*this, {.darkness = 0.78f});
    overlay.Ribbon("City/Maps", 760).At(0, 640);
    auto view = overlay.screen.Add<Carousel>("Carousel", {1080, 860}).At(0, 130);
    // An invisible target for presses, so a drag can also begin in the gaps between entries.
    view.GetNode().Add<Image>(Color::Clear()).SetRaycastTarget(true);
    scrollRect = view;
    elementPrefab = {"Map", [](Node& node) {
                         // The size comes before the component, whose Build takes the card's size
                         // from the node.
                         node.SetSize({520, 650});
                         node.Add<MapSelectElementUI>();
                     }};
    auto select = overlay.Button("selectBtn", {.label = "City/Enter"}).At(0, -520);
    selectBtn = select;
    // Kept apart from the button because its text changes between enter and locked.
    selectMsg = select->label;
    returnBtn = overlay.screen.CloseButton("returnBtn").TopRight(100, 230);
}
