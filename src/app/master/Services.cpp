// Ads, analytics, notifications and links.
#include "app/master/MasterScene.h"

void AssembleServices(MasterScene&) {}
