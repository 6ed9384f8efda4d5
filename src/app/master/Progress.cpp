// Catalogues, reward popups, lives, the profile, rankings and skins.
#include "app/master/MasterScene.h"

void AssembleProgress(MasterScene&) {}
