// Announces one new thing by its icon, and closes by itself. The opener's ActionClose carries the icon on.
#pragma once

#include "engine/assets/Sprite.h"
#include "engine/tween/Tween.h"
#include "progress/rewards/TypeGift.h"
#include "ui/shell/UICanvas.h"

class Image;
class Text;

class PopupIntro : public UICanvas {
public:
    // A kind that is never announced changes nothing.
    void Init(TypeGift type);
    void Show(bool isShown, bool isHideMain = true) override;
    // Flies a copy of the icon to the target.
    void PlayAnimation(const Node& target);

    Ref<Image> icon;

private:
    void Build() override;
    void OnCreate() override;

    void Fill(const std::string& name, const std::string& title, const Sprite& picture);
    void OnClickBtnBack();

    Ref<Text> txtBoosterName;
    Ref<Text> txtTitle;
    Ref<Node> rectParent;
    Ref<Button> btnExit;
    Tween entrance_;
    Tween autoClose;
};
