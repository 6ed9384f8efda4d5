/*
 * Opens the end-level chest and the replay popup, running Init before Show; the replay is also
 * given its level.
 */
#include "liveops/rewards/end_level/UiEndLevelChest.h"
#include "ui/replay/PopupReplayLevel.h"
#include "ui/shell/UiController.h"

void UiController::OpenPopupEndLevelChest() {
    PopupEndLevelChest->Init();
    PopupEndLevelChest->Show(true, true);
}

void UiController::OpenPopupReplayLevel(int level) {
    PopupReplayLevel->Init(level);
    PopupReplayLevel->Show(true, true);
}
