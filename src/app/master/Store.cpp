// The store, the shop and the sales.
#include "app/master/MasterScene.h"
#include "monetisation/store/IapController.h"

void AssembleStore(MasterScene& scene) {
    scene.game.iap = scene.AddManager<IapController>();
}
