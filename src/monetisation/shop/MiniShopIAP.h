// A few packs of the currency that the player has just run out of.
#pragma once

#include <vector>

#include "progress/rewards/TypeEquipment.h"
#include "ui/shell/UICanvas.h"

class ElementPackIap;
class FillPackIap;

class MiniShopIAP : public UICanvas {
public:
    void Init(TypeEquipment type);
    // Bit i shows section i.
    void ShowSection(int sectionMask);

private:
    void Build() override;
    void Start() override;
    void OnClickBtnMoreOffer();
    void OnClickBtnClose() { OnBackPressed(); }

    Ref<Node> topTitle;
    std::vector<Ref<Node>> SectionPacks;
    Ref<Button> btnMore;
    Ref<Button> btnClose;
    std::vector<Ref<ElementPackIap>> packages;
    std::vector<Ref<FillPackIap>> cards_;
    Ref<Node> sections_;
    TypeEquipment currentType = TypeEquipment::TOKEN;
};
