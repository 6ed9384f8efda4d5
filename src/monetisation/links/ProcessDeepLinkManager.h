// Acts on links that open the game: the word after the first "?" says where the player wants to go.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"

// It belongs to the master scene, ahead of GameManager: a launch link is then handled after every manager has been
// created, and before the game manager's start reads its code.
class ProcessDeepLinkManager : public Component, public SceneInstance<ProcessDeepLinkManager> {
public:
    // The values of Statistic::open_deep_link.
    enum class Target { InGame = 1, BattlePass, DailyReward, Thanksgiving, Xmas };

    // The last link that was handled.
    std::string deeplinkURL;

    void onDeepLinkActivated(const std::string& link);

private:
    void OnCreate() override;
    void Start() override;

    Routine Open(Target target);
};
