// The shop: a tab of the lobby, and elsewhere a page over everything.
#pragma once

#include <array>
#include <vector>

#include "monetisation/store/IdPack.h"
#include "ui/shell/UICanvas.h"

class ElementPackIap;
class FillPackIap;
class FlashSalePack;
class FreeVideoDaily;
class ScrollView;
class Text;
namespace kit {
class Box;
}

class ShopIAP : public UICanvas {
public:
    // Positions of the list. The sections are laid out to match, whatever the screen's height.
    static constexpr float kAtTop = 1;
    static constexpr float kAtTokens = 0.85f;
    static constexpr float kAtSemiTokensForReplay = 0.66f;
    static constexpr float kAtSemiTokens = 0.48f;
    static constexpr float kAtGold = 0;

    ShopIAP(Node& tabLayer, Node& popupLayer) : tabLayer_(tabLayer), popupLayer_(popupLayer) {}

    Ref<ScrollView> Scrollbar;

    // Opens the shop with its list at that position.
    static void OpenAt(float position);

    void Init();
    void Show(bool isShown, bool isHideMain = true) override;
    void OnBackPressed() override;

private:
    static constexpr float kHeightWithFlashSale = 6100;
    static constexpr float kHeightWithFreeVideo = 5700;

    void Build() override;
    void BuildDailySection(const kit::Box& content);
    void BuildShelves(const kit::Box& shelves);
    void BuildVipShelf(const kit::Box& shelves);
    void BuildWeekShelf(const kit::Box& shelves);
    void Start() override;
    void ShowWallet();
    void OnClickBtnBack() { OnBackPressed(); }

    std::vector<Ref<ElementPackIap>> listElementPackIap;
    std::vector<Ref<FillPackIap>> cards_;
    // Two for weekdays, then two for the weekend.
    std::array<Ref<Node>, 4> listPackSubstitute;
    Ref<Node> weekdayHeading_;
    Ref<Node> weekendHeading_;
    Ref<::FreeVideoDaily> FreeVideoDaily;
    Ref<::FlashSalePack> FlashSalePack;
    Ref<Node> rectScroll;
    Ref<Button> btnBack;
    Ref<Text> txtGold_;
    Ref<Text> txtToken_;
    Ref<Text> txtSemiToken_;
    Ref<Node> tabLayer_;
    Ref<Node> popupLayer_;
    bool pausedTheGame_ = false;
};

// A currency pack as a tile of kTileSize. Returns its buy button.
Ref<ElementPackIap> AddCurrencyTile(const kit::Box& parent, IdPack pack);
inline constexpr Vec2 kTileSize{330, 430};
