// Acts on links that open the game: the word after the first "?" says where the player wants to go.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"

// It belongs to the master scene, after GameManager: its creation hook then handles the launch link once the counters
// have been reset, and before the game manager's start reads the link's code.
class ProcessDeepLinkManager : public Component, public SceneInstance<ProcessDeepLinkManager> {
public:
    // The values of Statistic::open_deep_link.
    enum class Target { InGame = 1, BattlePass, DailyReward, Thanksgiving, Xmas };

    // The last link that was handled.
    std::string deeplinkURL;

    void onDeepLinkActivated(const std::string& link);

private:
    void OnCreate() override;

    Routine Open(Target target);
};
