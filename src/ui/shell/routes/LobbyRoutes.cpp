#include "liveops/rewards/end_level/UiEndLevelChest.h"
#include "ui/shell/UiController.h"

void UiController::OpenPopupEndLevelChest() {
    PopupEndLevelChest->Init();
    PopupEndLevelChest->Show(true, true);
}
