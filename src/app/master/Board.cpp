// The board's backdrop, the boosters and their popups.
#include "app/master/MasterScene.h"

void AssembleBoard(MasterScene&) {}
