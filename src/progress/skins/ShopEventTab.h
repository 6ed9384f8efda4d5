// One collection of the skin shop: a strip of cards, the owned ones first, with an arrow at each end.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "progress/rewards/TypeEquipment.h"

class Button;
class ScrollView;
class ShopEventItem;

class ShopEventTab : public Component {
public:
    explicit ShopEventTab(TypeEquipment kind) : kind_(kind) {}

    // Sorts the cards anew, goes back to the first, and clears the collection's notice.
    void Init();
    void RefreshCards();

private:
    static constexpr int kCardsInView = 3;

    void Build() override;
    void BuildCards(int count);
    void OnCreate() override;
    void ScrollBy(int cards);

    TypeEquipment kind_;
    std::vector<Ref<ShopEventItem>> shopItems;
    Ref<ScrollView> scrollBar;
    Ref<Button> btnArrowLeft;
    Ref<Button> btnArrowRight;
    Tween currentTween;
};
