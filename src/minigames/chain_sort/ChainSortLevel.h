// A level of the chain sort: builds the player's present board from tables/chain_sort.json, and moves on after a win.
#pragma once

#include "core/flow/LevelManager.h"

class Button;

class ChainSortLevel : public LevelManager {
public:
    void EndGame(LevelResult levelResult) override;

private:
    void Build() override;
    void BuildChains();
    void BuildScreens();
    void Start() override;
    void LateUpdate() override;
    void Reload();

    // How many boards the player has won. After the last, they come round again.
    int boardsWon_ = 0;
    Ref<Button> btnRetry;
    Ref<Button> btnNext;
    Ref<Node> winScreen_;
};
