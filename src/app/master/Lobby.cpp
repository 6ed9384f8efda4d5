// The lobby, its bars, and the common dialogs.
#include "app/master/MasterScene.h"

void AssembleLobby(MasterScene&) {}
