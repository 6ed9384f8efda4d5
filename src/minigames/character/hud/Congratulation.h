// The banners that praise the player's kills.
#pragma once

#include <vector>

#include "core/fsm/FSM.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class Character;
class Image;
class Text;

class Congratulation : public Component {
public:
    class CongratulationAction;

    // They index the two lists of sprites.
    enum class SingleKill { GOOD, GREAT, PERFECT, TOTAL };
    enum class MultiKill { DOUBLE_KILL, MULTI_KILL, ULTRA_KILL };

    std::vector<Sprite> singleKillSprites;
    std::vector<Sprite> multiKillSprites;
    Ref<Node> imageHolder;
    Ref<Image> image;

private:
    void Build() override;

    // The words are apart from the picture, so that they can be translated.
    Ref<Text> caption_;
};

// Shows the banners while its state lasts. The kills of one frame make one banner.
class Congratulation::CongratulationAction : public Common::FSM::FSMAction {
public:
    CongratulationAction(Common::FSM::FSMState& owner, Congratulation& congratulation)
        : FSMAction(owner), congratulation(congratulation) {}

    void OnEnter() override;
    void OnLateUpdate() override;
    void OnExit() override;

private:
    struct Entrance;

    void OnKill(Character& killer, Character& victim);
    void Show(const std::vector<Sprite>& sprites, int index, const Entrance& entrance);

    Ref<Congratulation> congratulation;
    int64_t frameCountOfLastKill = -1;
    int currentFrameKill = 0;
    Tween sequence;
};
