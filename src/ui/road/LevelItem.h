// One block of the 3D road, and its small parts. Lengths are in the road's units, a thousand to the world's one.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "ui/map/StatusLevel.h"

class MeshRenderer;
class SpriteRenderer;
class TextRenderer;

namespace Nimbrel::Lobby::LevelMap {

class StarMap;

// The dots that lead from a block to the next.
class RoadMap : public Component {
public:
    explicit RoadMap(Vec2 toNextBlock) : toNextBlock_(toNextBlock) {}

    void Init(bool active);
    void Play(float delayTime);

private:
    void Build() override;

    Vec2 toNextBlock_;
    std::vector<Ref<Node>> activePoints;
};

// A row of stars that fade in.
class Stars : public Component {
public:
    void Init(int star);
    void Play(int count);

private:
    void Build() override;

    std::vector<Ref<SpriteRenderer>> stars;
};

class LevelItem : public Component {
public:
    static constexpr float kSide = 1100;

    explicit LevelItem(Vec2 toNextBlock) : toNextBlock_(toNextBlock) {}

    Ref<Lobby::LevelMap::RoadMap> RoadMap;
    Ref<Lobby::LevelMap::StarMap> StarMap;
    Ref<Node> reward;

    int Level() const { return level; }
    // A number below 1 hides the block.
    void Init(int number);
    void SetBlockLevel(StatusLevel status);
    static void ChangeColor(MeshRenderer& renderer, Color colour);

private:
    void Build() override;

    Vec2 toNextBlock_;
    Ref<TextRenderer> txtLevel;
    Ref<MeshRenderer> _rendererBlock;
    Ref<MeshRenderer> _rendererBorder;
    int level = 0;
};

}  // namespace Nimbrel::Lobby::LevelMap
