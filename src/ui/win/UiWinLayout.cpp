/*
 * Builds the win screen's tree of nodes and stores in UiWin's references the parts that its other
 * methods change later. Everything hangs from one stage over a backdrop: rays and stars on top,
 * the frame with level, time and gold in the middle, and the row of buttons below. The multiplier
 * bar and the top list are both built here, though they take the same part of the frame.
 */
#include "engine/render/ParticleSystem.h"
#include "liveops/events/race/LevelRacer.h"
#include "progress/skins/MascotAnimation.h"
#include "ui/kit/Kit.h"
#include "ui/win/EndgameTopList.h"
#include "ui/win/ForceBar.h"
#include "ui/win/IngameFeedback.h"
#include "ui/win/StarsLevel.h"
#include "ui/win/UiWin.h"

void UiWin::Build() {
    auto stage = kit::Overlay(*this, {.backdrop = kit::Piece("backdrop", kit::Blue)});
    stage.Rays(1700, kit::Light(kit::Blue).WithAlpha(0.5f)).At(0, 480);
    stage.Glow(900, kit::Light(kit::Gold).WithAlpha(0.6f)).At(0, 500);
    stage.Sparkles({960, 520}).At(0, 560);
    endgameStars = stage.Add<StarsLevel>("Stars", {760, 360}).At(0, 600);

    auto frame = stage.Frame({880, 900}).At(0, -110).PopIn();
    txtLevel = frame.Ribbon({}, 1020).Top(10);
    txtTime = frame.Text({}, {.size = 48}).Top(150);

    auto coins = frame.Well({560, 170}).Top(290);
    sectionCoin = coins;
    auto amount = coins.Row(24);
    amount.Icon("icons/coin", 130);
    txtCoin = amount.Text({}, {.size = 104, .colour = kit::kGoldInk, .outline = kit::Wood});

    auto bar = frame.Add<ForceBar>("ForceBar", {720, 390}).Bottom(280).PopIn();
    forceBar = bar;
    auto claim = bar.Button("btnClaimMultiple", {.size = {620, 180}, .video = true}).Bottom(90).Pulse(0.02f);
    btnClaimMultiple = claim;
    txtClaimMultiple = claim->label;
    // The glow, the coins and the sparkles are made on the text, 205 units off it, so they follow
    // it as one group.
    auto claimed = frame.Text({}, {.size = 76, .colour = kit::kGoodInk}).Bottom(150).PopIn();
    txtClaimed = claimed;
    claimed.Glow(460, kit::Light(kit::Gold)).At(0, 205);
    claimed.Icon("icons/coins", 270).At(0, 205).Bob();
    claimed.Sparkles({520, 260}).At(0, 205);

    auto list = frame.Add<EndgameTopList>("TopList", {760, 556}).Bottom(340);
    endgameTopList = list;
    // One object serves as both the section and its text, so hiding the section hides the amount
    // as well.
    auto listCoins = list.Amount("icons/coin", {}, 76).Top(-42);
    sectionCoinTopList_ = listCoins;
    txtCoinTopList = listCoins;

    auto avatar = stage.Add<MascotAnimation>("Mascot", {210, 280}).At(-440, -560);
    objAvaScrew = avatar;
    mascot = avatar;
    iconRaceEndGame = stage.Add<IconRaceEndGame>("Race", {960, 190}).At(0, -585);
    // The row starts at the place under the bar; the place under the top list is 10 units lower.
    auto buttons = stage.Group("ButtonArea", {1080, 1}).At(0, -170).Row(30).At(kButtonsUnderBar.x, kButtonsUnderBar.y);
    buttonRect = buttons;
    btnHome = buttons.IconButton("btnHome", "icons/home");
    btnCollectGold = buttons.TextButton("btnCollectGold", "Common/NoThanks", {400, 130});
    btnReplay = buttons.IconButton("btnReplay", "icons/replay", kit::Orange);

    stage.Add<Nimbrel::IngameFeedback::IngameFeedback>("Feedback", {980, 100}).At(0, -840);
    winFX = stage.Confetti().At(0, 380);
}
