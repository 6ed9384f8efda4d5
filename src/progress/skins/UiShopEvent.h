// The skin shop: what is worn now, a tab for each collection, and the gacha.
#pragma once

#include "progress/rewards/RewardEndGame.h"
#include "ui/shell/UICanvas.h"

class Image;
class MascotAnimation;
class ShopEventTab;
class Text;
namespace kit {
class TabBar;
}

class UiShopEvent : public UICanvas {
public:
    void Init();
    void OnClickBtnTab(int index);

private:
    static constexpr int kScrewTab = 2;

    void Build() override;
    void OnCreate() override;
    void OnClickBtnBack();
    void OnPlayerEquipSkin();
    void OnGoldChanged();
    void ShowOutfit();
    void OnClickBtnGacha();
    void GetAvailableItem(TypeEquipment type);
    void GachaItem(TypeEquipment type);
    void GrantDraw(const RewardEndGame& reward);

    std::vector<Ref<ShopEventTab>> tabs;
    Ref<kit::TabBar> btnTabs;
    Ref<Button> btnBack;
    Ref<Button> btnGacha;
    // The skins that a draw can give.
    std::vector<int> availableItem;
    int currentTab = kScrewTab;

    Ref<MascotAnimation> mascot_;
    // By tab.
    std::vector<Ref<Image>> worn_;
    Ref<Text> txtGold_;
};
