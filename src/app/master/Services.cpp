// Ads, analytics, notifications and links.
#include "app/master/MasterScene.h"
#include "monetisation/ads/InterIngame.h"
#include "monetisation/ads/OddeAdsController.h"
#include "monetisation/links/ProcessDeepLinkManager.h"

// Nothing is wired here: the references that AddManager returns are dropped, whereas AssembleStore
// keeps its controller in scene.game.iap.
void AssembleServices(MasterScene& scene) {
    scene.AddManager<InterIngame>();
    scene.AddManager<OddeAdsController>();
    scene.AddManager<ProcessDeepLinkManager>();
}
