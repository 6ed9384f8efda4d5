// The road of stages, with its scenery. After a win it ticks the stage off, pays its gift box, and moves on.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "ui/map/StageItem.h"

class ScrollView;
namespace kit {
class Box;
}

namespace Nimbrel::Lobby::LevelMap {

// Fills its node. A hedge along the bottom is the place for the screen's buttons.
class LevelMap2D : public Component {
public:
    explicit LevelMap2D(bool isEndGame = false) : isEndGameLevelMap(isEndGame) {}

    bool IsEndGameLevelMap() const { return isEndGameLevelMap; }
    bool IsPlayingAnimation() const { return isPlayingAnimation; }
    int currentLevel() const;
    void SetCurrentStageItem(Ref<StageItem> item) { _currentStageItem = item; }
    void SetNextStageItem(Ref<StageItem> item) { _nextStageItem = item; }

    void InitLevelMap2D(bool isPlayAnimationNextStage);
    void IncreaseStageAnimation(float timeDelayForLoading);
    void ClaimGiftBoxAnimation();
    void SetDefault();
    // Clips the road that far below the top, for a bar that lies over the map.
    void KeepTopClear(float height);

private:
    void Build() override;
    void BuildScenery(const kit::Box& map);
    void BuildRoad(const kit::Box& map);
    void Start() override;
    void OnDisable() override;

    void Init();
    void FindCurrentStage();
    void ShowFinishedStageAsCurrent();
    void SetContentPosition();
    float RestHeight() const;
    void SetPlayingAnimation(bool playing);
    Routine Advance(float timeDelayForLoading);
    Routine OpenGiftBox();
    // Pays the chest if its milestone is reached.
    bool OnClaimGiftBox();

    // The top one first.
    std::vector<Ref<StageItem>> _stageItems;
    Ref<ScrollView> view_;
    Ref<Node> mapContent;
    Ref<Image> imgBarOn;
    Ref<Image> imgBarOff;
    LevelMapData levelMapData;
    bool isEndGameLevelMap;
    Ref<StageItem> _currentStageItem;
    Ref<StageItem> _nextStageItem;
    Vec2 topPos;
    Vec2 lastPos;
    float distance = 236;
    float clearTop_ = 0;
    int startIndex = 0;
    bool isPlayingAnimation = false;
    bool isFirstInit = false;
    // For Christmas.
    std::vector<Ref<Node>> decorations;
};

}  // namespace Nimbrel::Lobby::LevelMap
