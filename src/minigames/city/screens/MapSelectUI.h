// The carousel of maps, and its entries.
#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "engine/ui/Pointer.h"
#include "minigames/city/CityBuilderMapManager.h"

class Button;
class Image;
class ScrollView;
class Text;

class MapSelectElementUI : public Component {
public:
    void SetUp(const CityBuilderMapManager::CityBuilderMap& map);
    void Lock() { SetUnlocked(false); }
    void Unlock() { SetUnlocked(true); }
    bool IsUnlocked() const { return unlocked; }
    void Select();
    void Deselect();

private:
    void Build() override;
    // An entry that is hidden in mid-animation comes back at its normal size.
    void OnDisable() override { Rewind(); }
    void SetUnlocked(bool isUnlocked);
    void Rewind();

    Ref<Node> card_;
    Ref<Image> iconDisplay;
    Ref<Text> nameDisplay;
    Ref<Image> lockIcon;
    // At most one runs: Select, Deselect and Rewind each kill the old one first, so two never set
    // the scale together.
    Tween selectAnimation;
    bool unlocked = false;
};

class MapSelectUI : public Component, public PointerHandler {
public:
    // It lies outside the carousel.
    Ref<Button> openBtn;

    void Open();
    void Close() { SetActive(false); }
    // The entries are created in Start; before that every index throws std::out_of_range.
    void UnlockMap(int index) { elements.at(index)->Unlock(); }
    // Touching the carousel stops a running slide even if no drag follows. Such a press ends in
    // OnPointerUp, and a drag in DragEnded, both with a snap.
    void OnPointerDown(const PointerEvent&) override { Grab(); }
    void OnPointerUp(const PointerEvent&) override { SnapToNearestElement(); }

private:
    void Build() override;
    void Start() override;
    void Init();
    void SelectMap();
    void Grab();
    void SnapToNearestElement();
    void SnapToElement(int index);
    void UpdateSelectStatus();
    // From one entry to the next.
    float Stride() const { return elementSize.x + spacing; }

    Ref<Button> returnBtn;
    Ref<Button> selectBtn;
    Ref<Text> selectMsg;
    Prefab elementPrefab;
    Ref<ScrollView> scrollRect;
    // In the order of the manager's maps, so one index serves both lists.
    std::vector<Ref<MapSelectElementUI>> elements;
    // This and elementSize are zero until Init measures them, and Stride, by which the snap
    // divides, is useful only afterwards.
    float spacing = 0;
    Vec2 elementSize;
    Tween snapTween;
    int currentMap = 0;
};
