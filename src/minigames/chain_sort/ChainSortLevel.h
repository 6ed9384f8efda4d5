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

    // In canvas units from the screen's middle, y up: the lowest that a link may hang. The hint is below it.
    static constexpr float kLowestLink = -550;

    // How many boards the player has won. After the last, they come round again.
    int boardsWon_ = 0;
    // The board's scale: the more links it has, the smaller it is drawn, so that its longest chain fits.
    float canvasUnitsPerWorldUnit_ = 0;
    Ref<Button> btnRetry;
    Ref<Button> btnNext;
    Ref<Node> winScreen_;
};
