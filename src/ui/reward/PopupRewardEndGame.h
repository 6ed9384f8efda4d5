// Presents one skin or amount of a currency. Whoever opens it grants the reward itself.
#pragma once

#include "progress/rewards/RewardEndGame.h"
#include "ui/shell/UICanvas.h"

class Image;
class Text;
enum class TypeDialogReward;

class PopupRewardEndGame : public UICanvas {
public:
    void Init(const RewardEndGame& reward, TypeDialogReward dialogType);
    void Show(bool isShown, bool isHideMain = true) override;

    // When it closes over a won level.
    Event<> OnCloseEndgame;

private:
    static constexpr int kExtraGold = 1000;

    void Build() override;
    void Start() override;

    bool IsOwned() const;
    void ShowOwned();
    void ShowNewSkin();
    void ShowButtons();
    static void ActiveReward();

    void OnRewardedVideo(int x);
    void OnClickBtnVideo();
    void OnClickBtnExtra();
    void OnClickBtnX2();
    void OnClickBtnClose();
    static void SetupNextReward();

    Ref<Image> imgIcon;
    Ref<Button> btnVideo;
    Ref<Button> btnClose;
    Ref<Button> btnClaim;
    Ref<Button> btnJustClaim;
    Ref<Button> btnExtraCoin;
    // Neither mode offers it.
    Ref<Button> btnX2;
    Ref<Node> amount_;
    Ref<Image> imgCoinReplace;
    Ref<Text> txtCoinReplace;
    Ref<Text> txtTitle;
    RewardEndGame _reward;
    TypeDialogReward type{};
};
