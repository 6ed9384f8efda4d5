// The HUD, and the screens that pause and end a level.
#include "app/master/MasterScene.h"
#include "ui/dialogs/PopupNoInternet.h"
#include "ui/hard_level/PopupHardLevel.h"
#include "ui/hud/Adlib.h"
#include "ui/hud/UILevelInfo.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/lose/UiLose.h"
#include "ui/pause/UIPauseGame.h"
#include "ui/reward/PopupRewardEndGame.h"
#include "ui/win/UiWin.h"

void AssembleLevelScreens(MasterScene& scene) {
    UiController& ui = scene.ui;
    // Comes before the screens, so its creation hook has run when theirs do.
    scene.AddManager<Nimbrel::Localization::LocalizationManager>();
    ui.LevelInfoDisplay = scene.AddActive<UILevelInfo>(scene.hud);
    // Taken from the level display, which must therefore exist already.
    ui.PauseButton = ui.LevelInfoDisplay->pauseButton;
    ui.Adlib = scene.AddScreen<Adlib>(scene.hud);
    ui.UIPauseGame = scene.AddScreen<UIPauseGame>(scene.popups);
    ui.UiLose = scene.AddScreen<UiLose>(scene.popups);
    ui.UiWin = scene.AddScreen<UiWin>(scene.popups);
    ui.PopupHardLevel = scene.AddScreen<PopupHardLevel>(scene.popups);
    ui.PopupRewardEndGame = scene.AddScreen<PopupRewardEndGame>(scene.popups);
    // What is kept is the result of Overlay(), not the popup itself. It runs from the start, and
    // its layer lies in front of every popup.
    ui.PopupNotiNoInternet = scene.AddActive<PopupNoInternet>(scene.overlay).Overlay();
}
