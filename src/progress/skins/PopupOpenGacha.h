// The chest that a gacha draw comes in. The draw is already granted when it appears.
#pragma once

#include "engine/assets/Sprite.h"
#include "ui/shell/UICanvas.h"

class Image;
class ParticleSystem;
class Text;
struct RewardEndGame;

class PopupOpenGacha : public UICanvas {
public:
    void Init(const RewardEndGame& reward);

private:
    static constexpr float breakAnimTime = 0.8f;

    void Build() override;
    void OnCreate() override;
    void OnTapChest();
    Routine OpenChest();

    Ref<Node> initGo;
    Ref<Node> resultGo;
    Ref<Image> chestIcon;
    // Shut, and open.
    Sprite chestSprites[2] = {"rewards/chest_purple", "rewards/chest_open_purple"};
    Ref<Text> txtTap;
    Ref<Image> iconResult;
    Ref<Text> txtResult;
    Ref<Text> txtResultTitle;
    Ref<Button> btnTapChest;
    Ref<Button> btnClaim;
    Ref<ParticleSystem> confetti_;
};
