// The three currency counters at the top of the lobby and of a level. They count along with the wallet.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class Button;
class Text;
enum class TypeItem;

class UiTop : public Component {
public:
    // How far the bar reaches down from the top of the screen.
    static constexpr float kBottom = 159;

    // The game states show and hide these.
    Ref<Node> coinCounter;
    Ref<Node> tokenCounter;
    Ref<Node> semiTokenCounter;

    void UpdateUIHaveAnim(TypeItem type);
    void UpdateUiGold(TypeItem type);
    void UpdateUiToken();
    void UpdateUiSemiToken();
    void SetTextCoin(int coin);
    void SetTextToken(int token);
    void SetTextSemiToken(int token);
    void PlayAnimationScale(Node& label);
    void OnClickButtonAddGold();
    void OnClickButtonAddToken();
    void OnClickButtonAddSemiToken();

private:
    void Build() override;
    void Start() override;
    void LateUpdate() override;
    Tween Count(Text& label, int& shown, int to);

    Ref<Node> row_;
    Ref<Text> txtGold;
    Ref<Text> txtToken;
    Ref<Text> txtSemiToken;
    Ref<Button> btnAddGold;
    Ref<Button> btnAddToken;
    Ref<Button> btnAddSemiToken;
    Tween tweenCoin;
    Tween tweenToken;
    Tween tweenSemiToken;
    int tmpCoin = 0;
    int tmpToken = 0;
    int tmpSemiToken = 0;
};
