/*
 * Runs a horizontal carousel with one entry for each map. Start binds the buttons and drag events,
 * then Init creates the entries and measures the spacing on which all later positions rest. Grab
 * frees the content for the finger, and SnapToNearestElement turns the place of release into an
 * index, slides there and updates the button. That index, currentMap, is also what SelectMap
 * loads.
 */
#include "minigames/city/screens/MapSelectUI.h"

#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "ui/kit/Kit.h"

namespace {

constexpr float kSelectedScale = 1.18f;
constexpr float kSelectSeconds = 0.25f;
constexpr float kSnapSeconds = 0.2f;

}  // namespace

void MapSelectElementUI::SetUp(const CityBuilderMapManager::CityBuilderMap& map) {
    iconDisplay->SetSprite(map.icon);
    nameDisplay->SetText(map.Title());
}

void MapSelectElementUI::SetUnlocked(bool isUnlocked) {
    unlocked = isUnlocked;
    iconDisplay->SetColour(unlocked ? Color::White() : Color::Black());
    lockIcon->SetActive(!unlocked);
}

void MapSelectElementUI::Select() {
    // Starting again from scale 1 lets the growth play even if the entry was already enlarged.
    Rewind();
    selectAnimation = Tweens::Scale(*card_, kSelectedScale, kSelectSeconds).SetEase(Ease::OutBack);
}

void MapSelectElementUI::Deselect() {
    // Shrinks from whatever scale was reached, so a half-grown entry does not jump.
    selectAnimation.Kill();
    selectAnimation = Tweens::Scale(*card_, 1.0f, kSelectSeconds);
}

void MapSelectElementUI::Rewind() {
    selectAnimation.Kill();
    card_->SetLocalScale(1);
}

void MapSelectUI::Start() {
    returnBtn->OnClick(this, &MapSelectUI::Close);
    openBtn->OnClick(this, &MapSelectUI::Open);
    selectBtn->OnClick(this, &MapSelectUI::SelectMap);
    // The scroll view takes the press away when it becomes a drag.
    scrollRect->DragBegan.Add(this, &MapSelectUI::Grab);
    scrollRect->DragEnded.Add(this, &MapSelectUI::SnapToNearestElement);
    Init();
    Close();
}

void MapSelectUI::Init() {
    const CityBuilderMapManager& manager = CityBuilderMapManager::Instance();
    Node& content = scrollRect->Content();
    for (int i = 0; i < std::ssize(manager.maps); ++i) {
        auto& element = *content.Instantiate(elementPrefab).Get<MapSelectElementUI>();
        element.SetUp(manager.maps[i]);
        manager.IsUnlocked(i) ? element.Unlock() : element.Lock();
        elements.emplace_back(element);
    }
    // Needs at least one map, as `front` on an empty list is undefined.
    elementSize = elements.front()->GetNode().Size();
    // So that the chosen entry stands in the middle, and a quarter of each neighbour shows.
    spacing = scrollRect->GetNode().Size().x / 2 - 0.75f * elementSize.x;
    // Centres the first entry. With a view 1080 wide and entries of 520, spacing is 540 - 390 =
    // 150 and the padding 280, which is (1080 - 520) / 2.
    const float padding = std::trunc(spacing + 0.25f * elementSize.x);
    content.Add<RowLayout>(LayoutOptions{.spacing = spacing, .padding = {.left = padding}, .horizontal = Align::Start});
    const auto count = static_cast<float>(elements.size());
    // Leaves the same margin after the last entry, so that it can be centred too: three entries
    // give 520 * 3.5 + 150 * 4 = 2420, or 280 + 1860 + 280.
    content.SetSize({elementSize.x * (count + 0.5f) + spacing * (count + 1), elementSize.y});
}

void MapSelectUI::Open() {
    SetActive(true);
    currentMap = CityBuilderMapManager::Instance().CurrentMapIndex();
    snapTween.Kill();
    Node& content = scrollRect->Content();
    // Jumps without a slide. Each map lies one stride further left: with a stride of 670, index 2
    // stands at -1340.
    content.SetAnchoredPosition({-Stride() * static_cast<float>(currentMap), content.AnchoredPosition().y});
    UpdateSelectStatus();
}

void MapSelectUI::SelectMap() {
    CityBuilderMapManager::Instance().LoadMap(currentMap);
}

void MapSelectUI::Grab() {
    // Otherwise the slide would go on moving the content against the finger.
    snapTween.Kill();
    elements[currentMap]->Deselect();
}

void MapSelectUI::SnapToNearestElement() {
    // At x = -900 and a stride of 670, 1.34 rounds to entry 1. Content pulled beyond either end
    // gives an index outside the list, hence the clamp.
    const int nearest = RoundToInt(-scrollRect->Content().AnchoredPosition().x / Stride());
    SnapToElement(std::clamp(nearest, 0, static_cast<int>(elements.size()) - 1));
}

void MapSelectUI::SnapToElement(int index) {
    currentMap = index;
    // Leftover scrolling would compete with the slide below.
    scrollRect->StopMovement();
    Node& content = scrollRect->Content();
    const auto scrollTo = [&content](float x) {
        content.SetAnchoredPosition({std::round(x), content.AnchoredPosition().y});
    };
    snapTween.Kill();
    snapTween = Tweens::Float(content, content.AnchoredPosition().x, -Stride() * static_cast<float>(index),
                              kSnapSeconds, scrollTo);
    // Done at once, so the button already speaks for the new entry during the slide.
    UpdateSelectStatus();
}

void MapSelectUI::UpdateSelectStatus() {
    MapSelectElementUI& element = *elements[currentMap];
    selectBtn->SetInteractable(element.IsUnlocked());
    kit::SetLabel(*selectMsg, element.IsUnlocked() ? "City/Enter" : "City/Locked");
    element.Select();
}
