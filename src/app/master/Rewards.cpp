// Recurring rewards.
#include "app/master/MasterScene.h"

void AssembleRewards(MasterScene&) {}
