// Announces the later levels of a stage as hard. Closing it starts the level that loaded behind it.
#pragma once

#include "ui/shell/UICanvas.h"

class Image;
class PopupInfo;
class Text;
namespace Nimbrel::Reward::WinStreak {
class PopupSale;
class PopupWinStreak;
}  // namespace Nimbrel::Reward::WinStreak

class PopupHardLevel : public UICanvas {
public:
    enum class LevelType { HARD, SUPER_HARD };

    // It starts no countdown, whatever the duration.
    void Play(LevelType type, float duration = 6);
    // Counts the seconds down, then starts the level. Closing the popup sooner ends it.
    Routine IClosePopup(float duration);
    void OnClickBtnContinue();
    // Where an icon should fly to, to land on that prize of the sale.
    Node& GetItemSalePosition(int itemIndex, int prizeIndex) const;

private:
    void Build() override;
    void Start() override;

    void Dress(LevelType type);
    void ShowWinStreakSection();
    void ShowWinStreakPopup();
    void ShowOffers(bool shown);
    void RefreshCurrencies();
    void OnClickBtnStreakInfo();
    void OnClosePopup();

    Ref<Image> icon;
    Ref<Image> ribbon_;
    Ref<Text> title_;
    Ref<Text> txtTimeLeft;
    Ref<Button> btnContinue;
    Ref<Button> btnStreakInfo;
    Ref<Nimbrel::Reward::WinStreak::PopupWinStreak> PopupWinStreak;
    Ref<Nimbrel::Reward::WinStreak::PopupSale> PopupSale;
    Ref<Node> Currencies;
    Ref<Text> gold_;
    Ref<Text> tokens_;
    Ref<Text> semiTokens_;
    Ref<PopupInfo> PopupWinStreakInfo;
};
