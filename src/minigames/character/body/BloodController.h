// A pooled splash that leaves a fading stain on the ground, and then returns itself to its pool.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

class ParticleSystem;
class SpriteRenderer;

class BloodController : public Component {
public:
    void SplashBlood();

    Ref<ParticleSystem> bloodSplashFX;
    Ref<Node> decal;
    std::vector<Ref<SpriteRenderer>> images;
    // Of the stain. It is 1 again for the next use.
    float Size = 1;

private:
    void OnDisable() override;

    static Routine ResumeOrDespawn(Ref<BloodController> effect);
    Routine Splash();
    Routine FadeDecal();
    void SetDecalAlpha(float alpha);
    void Despawn();

    bool isPlaying_ = false;
};
