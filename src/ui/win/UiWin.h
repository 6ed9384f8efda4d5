// The screen of a won campaign stage. Its gold is pending until the player leaves it.
#pragma once

#include "engine/tween/Tween.h"
#include "ui/shell/UICanvas.h"

class EndgameTopList;
class ForceBar;
class IconRaceEndGame;
class MascotAnimation;
class ParticleSystem;
class StarsLevel;
class Text;
namespace kit {
class KitButton;
}

class UiWin : public UICanvas {
public:
    // With the gold that one star pays; the screen must be shown already. The win's frame owes that gold until the
    // screen hands it over, so that a kill before then loses none of it: the next start pays it.
    void Init(int gold);

private:
    // Where the buttons stand, in the frame's lower part, under the multiplier bar or the fastest players.
    static constexpr Vec2 kButtonsUnderBar{0, -490};
    static constexpr Vec2 kButtonsUnderTopList{0, -500};

    void Build() override;
    void Start() override;
    void Update() override;

    void ShowGold(int gold);
    void ResetButtons();
    void ActiveIconRace();
    Routine Reveal();
    Routine AskForRating();

    void OnClickBtnClaimMultiple();
    void OnReceiveMultiple(int);
    void PlayTextGold(int from);

    void OnClickBtnNoThank();
    void OnClickBtnHome();
    void OnClickBtnReplay();
    void BankGold();
    static void GoToLobby();
    Routine StartReplay();

    Ref<Button> btnReplay;
    Ref<kit::KitButton> btnCollectGold;
    Ref<Button> btnHome;
    Ref<Text> txtCoin;
    Ref<Text> txtCoinTopList;
    Ref<Node> sectionCoin;
    Ref<Node> sectionCoinTopList_;
    Ref<ParticleSystem> winFX;
    Ref<Text> txtLevel;
    Ref<Text> txtTime;
    Ref<StarsLevel> endgameStars;
    Ref<EndgameTopList> endgameTopList;
    Ref<Node> buttonRect;
    // The claim button is its child, so that it pays once.
    Ref<ForceBar> forceBar;
    Ref<MascotAnimation> mascot;
    Ref<Button> btnClaimMultiple;
    Ref<Text> txtClaimMultiple;
    Ref<Text> txtClaimed;
    Ref<Node> objAvaScrew;
    Ref<IconRaceEndGame> iconRaceEndGame;

    int _gold = 0;
    Tween tweenCoin;
};
