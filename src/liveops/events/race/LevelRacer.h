// One racer in a view of the standings, and the win screen's view of all five.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Image;
class MascotAnimation;
class Text;
namespace kit {
class Box;
}

namespace Nimbrel::Challenge::Race {

class LevelRacer : public Component {
public:
    // A lane has its own track, a result has none, and a token shares its node's width with the other racers.
    enum class Look { Lane, Result, Token };

    // `place` counts from 0.
    LevelRacer(Look look, int place) : look_(look), place_(place) {}

    void Init(int index, int levels, bool IsPlayer, bool isSetMascotPosition);
    // From 0 at the start to 1 at the finish.
    void SetMascotPosition(float share);
    // Only the player is named, and the label follows the player.
    void ActiveTxtPlayer(Node& parentTextLevel);

private:
    void Build() override;
    void BuildLane(const kit::Box& box);
    void BuildResult(const kit::Box& box);
    void BuildToken(const kit::Box& box);
    void BuildRunner(const kit::Box& box, float height, Vec2 begin, float endX);

    Look look_;
    int place_;
    Ref<Text> txtLevel;
    Ref<Text> txtWordLevel;
    Ref<Text> txtPlayer;
    Ref<MascotAnimation> mascotAnimation;
    Ref<Node> beginTransform;
    Ref<Node> endTransform;
    Ref<Node> mascotTransform;
    Ref<Image> imageTag;
    int level = 0;
    bool isPlayer = false;
};

// The rows, leader first, from the present standings.
void ShowStandings(const std::vector<Ref<LevelRacer>>& rows, bool isSetMascotPosition);

}  // namespace Nimbrel::Challenge::Race

// 960 x 190.
class IconRaceEndGame : public Component {
public:
    void InitBoard();

private:
    void Build() override;

    std::vector<Ref<Nimbrel::Challenge::Race::LevelRacer>> levelRacers;
    Ref<Node> parentTextLevel;
    Ref<Text> txtLevel;
};

// A fill that grows by the level just won.
class UIIconRaceEndGame : public Component {
public:
    Ref<Image> progress;

    void UpdateProgressRace();
};
