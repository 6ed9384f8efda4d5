// The small parts of a stage's node: its stars, its gift box, and the burst when it is reached.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Image;
class ParticleSystem;

namespace Nimbrel::Lobby::LevelMap {

class StarMap : public Component {
public:
    static constexpr int kStarCount = 3;

    void Init(int star);
    void ResetDefault();
    // Lights that many, one after the other.
    void Play(int count);
    // The grey stars rise in first.
    void PlayAnimation(int count, float duration);

protected:
    void Build() override;

    std::vector<Ref<Node>> starsOn;
    std::vector<Ref<Image>> starOff;

private:
    void StopMotion();
};

class BoxLobbyAnimation : public Component {
public:
    void SetBoxClose();
    void SetCurrentLevelBox() { SetBoxClose(); }
    void SetBoxOpened();
    void PlayOpenAnimation();

private:
    void Build() override;

    Ref<Node> boxOpened;
    Ref<Node> boxClose;
    Ref<ParticleSystem> _particle;
};

}  // namespace Nimbrel::Lobby::LevelMap

// Five rings that swell and fade, one after the other.
class MilestoneFx : public Component {
public:
    // Takes the rings' present scales and colours as those to play with.
    void BakeDefault();
    void Preset();
    void PlayAnimation();

private:
    struct Layer {
        Ref<Image> image;
        Vec3 defaultScale;
        Color defaultColor;
    };

    void Build() override;
    Routine Burst();

    // Green, brown, orange, red, pink.
    std::vector<Layer> layers_;
    float timeScaleOut = 0.7f;
    float timeFadeOut = 0.45f;
    float timeDelay = 0.09f;
};
