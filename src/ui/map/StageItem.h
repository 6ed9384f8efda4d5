// One stage's node on the map.
#pragma once

#include <array>

#include "core/flow/StageData.h"
#include "core/sound/SoundData.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"
#include "ui/map/StatusLevel.h"

class Button;
class Image;
class MilestoneFx;
class Text;

namespace Nimbrel::Lobby::LevelMap {

class BoxLobbyAnimation;
class StarMap;

struct LevelMapData {
    // Current, done and locked; then the same three for a hard stage.
    std::array<Sprite, 6> ItemFrameSprites{"map/node_orange",      "map/node_green",      "map/node_grey",
                                           "map/node_hard_orange", "map/node_hard_green", "map/node_hard_red"};
    AudioClip FXSoundReach = Sounds::kMapReach;
    AudioClip FXSoundLevelUp = Sounds::kMapAdvance;
};

class StageItem : public Component {
public:
    int StageNumber() const { return _stageNumber; }
    Lobby::LevelMap::StatusLevel StatusLevel() const { return _statusLevel; }
    bool IsHardStage() const { return StageData::IsHardStageNumber(_stageNumber); }
    BoxLobbyAnimation& GiftBox() const { return *giftBoxAnimation; }

    // A number below 1 hides the node.
    void Init(int stageNumber, bool isLevelMapEndGame);
    // The end-of-level map is one stage behind.
    Lobby::LevelMap::StatusLevel GetStageStatus(int stageIndex) const;
    void SetStageStatus();
    void SetStageStatus(Lobby::LevelMap::StatusLevel status);
    void ReInitStatus();

    void PlayAnimationLevelDone();
    // Scaled down for the stage that is left, and up for the one that is reached.
    void PlayAnimationLevelReach(bool isScaleDown);
    void PlayMileStoneFx();
    void PlayClaimChest();
    void SetTextTween();
    void ReplayButtonOnClick();

private:
    void Build() override;
    void Start() override;
    void ResetDefault();
    Sprite Frame(Lobby::LevelMap::StatusLevel status) const;
    void OutlineNumber(Lobby::LevelMap::StatusLevel status);

    Ref<Button> btnReplay;
    Ref<Image> imgItemFrame;
    Ref<Text> txtStage;
    Ref<Image> imgTick;
    Ref<Image> imgAimationFrame;
    Ref<MilestoneFx> _milestoneFx;
    Ref<Image> imgHardLevel;
    Ref<Image> imgHardLevelAnimation;
    Ref<Text> txtHardLevelAnimation;
    Ref<Node> x2Reward;
    Ref<BoxLobbyAnimation> giftBoxAnimation;
    Ref<StarMap> starMap;
    Ref<Node> stageInfo;
    Ref<Node> glow_;
    LevelMapData data;
    int _stageNumber = 0;
    Lobby::LevelMap::StatusLevel _statusLevel = Lobby::LevelMap::StatusLevel::LOCK;
    Vec2 defaultTextStagePos;
    Vec2 defaultImgTextLevelHardPos;
    bool _isLevelMapEndgame = false;
};

}  // namespace Nimbrel::Lobby::LevelMap
