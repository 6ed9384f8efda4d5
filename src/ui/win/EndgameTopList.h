// The players who finished the level about as fast as this one, made up from the time and the stage.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

class PlayerStatTime;
class ScrollView;

class EndgameTopList : public Component {
public:
    void Init();
    // Scrolls from the top down, by as much as the player's rank calls for.
    Routine IScroll(float duration);

private:
    void Build() override;

    std::vector<Ref<PlayerStatTime>> playerStats;
    Ref<ScrollView> scrollbar;
    int playerRank = 0;
};
