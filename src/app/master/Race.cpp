// The race.
#include "app/master/MasterScene.h"
#include "liveops/events/race/UIRace.h"

void AssembleRace(MasterScene& scene) {
    // Added inactive: the race shows nothing until it is opened.
    scene.ui.UIRace = scene.AddScreen<Nimbrel::Challenge::Race::UIRace>(scene.popups);
}
