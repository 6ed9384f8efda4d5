// Reward icons that pop up, fly to a counter one after the other, and shake it. Positions are in canvas units.
#pragma once

#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class Image;
class ParticleSystem;
namespace Nimbrel::Utilities {
class IconSetup;
}

class IconFlyingFx : public Component {
public:
    explicit IconFlyingFx(Sprite sprite = "icons/coin", int iconCount = 6) : sprite_(sprite), iconCount_(iconCount) {}

    bool IsPlaying() const { return _sequence.IsPlaying(); }
    // May be left empty.
    void SetTargetShakeIcon(Ref<Node> target) { targetShakeIcon = target; }
    void SetTargetPosition(Vec3 destination) { targetPosition->SetPosition(destination); }
    void ResetPoint();

    // Each ends the effect that is running. With sprites, one icon flies for each; without, all do.
    void PlayFX();
    void PlayFx(Vec3 position, Vec3 destination);
    void PlayFx(const std::vector<Sprite>& sprites);
    void PlayFx(const std::vector<Sprite>& sprites, Vec3 position);
    void PlayFx(const std::vector<Sprite>& sprites, Vec3 position, Vec3 destination);
    void PlayFx(const std::vector<Sprite>& sprites, const std::vector<Vec3>& positions);
    void PlayFx(const std::vector<Sprite>& sprites, const std::vector<Vec3>& positions, Vec3 destination);
    void PlayFx(Sprite sprite, Vec3 position, Vec3 destination, Callback<> onLanded);
    void PlayFx(Sprite sprite, Ref<Node> shakeTarget, Vec3 position, Vec3 destination, Callback<> onLanded);

private:
    struct Icon {
        Ref<Nimbrel::Utilities::IconSetup> setup;
        Ref<Image> image;
        Ref<ParticleSystem> Particle;
    };

    void Build() override;
    // For the first so many icons.
    void InitSequence(size_t count);
    void AddFlight(const Icon& icon, float delay);

    Sprite sprite_;
    int iconCount_;
    Ref<Node> parentStartIcons;
    Ref<Node> targetShakeIcon;
    Ref<Node> targetPosition;
    std::vector<Icon> presetIcons;
    Tween _sequence;
    Callback<> _completeAction;
};
