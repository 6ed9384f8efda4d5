// One collection of the skin shop: a strip of cards, the owned ones first, with an arrow at each end.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "progress/skins/ShopEventItem.h"

class Button;
class ScrollView;

class ShopEventTab : public Component {
public:
    TypeEquipment Kind() const { return kind_; }
    // Sorts the cards anew, goes back to the first, and clears the collection's notice.
    void Init();
    void RefreshCards();

protected:
    explicit ShopEventTab(TypeEquipment kind) : kind_(kind) {}

private:
    static constexpr int kCardsInView = 3;

    virtual ShopEventItem& AddCard(Node& node) const = 0;
    void Build() override;
    void BuildCards(int count);
    void OnCreate() override;
    void OnClickBtnArrowLeft() { ScrollBy(-1); }
    void OnClickBtnArrowRight() { ScrollBy(1); }
    void ScrollBy(int cards);

    TypeEquipment kind_;
    std::vector<Ref<ShopEventItem>> shopItems;
    Ref<ScrollView> scrollBar;
    Ref<Button> btnArrowLeft;
    Ref<Button> btnArrowRight;
    Tween currentTween;
};

template <class Card>
class TabOf : public ShopEventTab {
public:
    TabOf() : ShopEventTab(Card::kKind) {}

private:
    ShopEventItem& AddCard(Node& node) const override { return node.Add<Card>(); }
};

class TabBackground : public TabOf<BackgroundItem> {};
class TabBar : public TabOf<BarItem> {};
class TabBolt : public TabOf<BoltItem> {};
class TabPanel : public TabOf<PanelItem> {};
