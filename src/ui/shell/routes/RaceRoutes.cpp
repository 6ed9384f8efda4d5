// Opens the race.
#include "liveops/events/race/UIRace.h"
#include "ui/shell/UiController.h"

// Init is run anew at each opening, before Show.
void UiController::OpenUIRace() {
    UIRace->Init();
    UIRace->Show(true);
}
