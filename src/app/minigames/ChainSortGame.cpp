// The chain sort. All of it lives in its level scene.
#include "app/minigames/MiniGames.h"
#include "minigames/chain_sort/ChainSortLevel.h"

MiniGame ChainSortGame() {
    return {.name = "chain-sort",
            .assemble = [](MasterScene&) {},
            .buildLevel = [](Node& root) { root.Add<ChainSortLevel>(); }};
}
