// The HUD, and the screens that pause and end a level.
#include "app/master/MasterScene.h"

void AssembleLevelScreens(MasterScene&) {}
