// Sprites that are thrown out, drift and fade. Works in the world and in the UI, in its node's units.
#pragma once

#include <random>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/render/Drawable.h"

// Each particle draws its own value between the two.
struct Between {
    float low = 0;
    float high = low;
};

struct ParticleSettings {
    // Each particle takes one of each. No sprite draws squares.
    std::vector<Sprite> sprites;
    std::vector<Color> colours;
    // Thrown at the start of each cycle, and per second during it.
    int burst = 0;
    float rate = 0;
    float duration = 1;
    bool loop = false;
    Between life{1};
    // Particles start within this box around the node, and this far along their direction.
    Vec2 area;
    Between radius;
    // Degrees counter-clockwise from the right.
    Between direction{0, 360};
    Between speed;
    Vec2 gravity;
    // The share of the speed lost in a second, as an exponential rate.
    float drag = 0;
    // The width; the height follows the sprite's shape.
    Between size{1};
    float endScale = 1;
    Between angle;
    Between spin;
    // Points the sprite's x axis along its motion.
    bool alignToMotion = false;
    // Turns over like a scrap of paper, this many times a second.
    float flutter = 0;
    // Shares of a particle's life.
    float fadeIn = 0;
    float fadeOut = 0.3f;
    bool additive = false;
    // Leaves particles where they were born when the node moves.
    bool worldSpace = false;
    bool unscaledTime = false;
    bool playOnEnable = true;
    bool destroyNodeWhenDone = false;
};

class ParticleSystem : public FlatDrawable {
public:
    ParticleSystem() = default;
    explicit ParticleSystem(ParticleSettings settings) : settings(std::move(settings)) {}

    // Starts a new cycle.
    void Play();
    // Starts a new cycle as if it had begun that many seconds ago: what it would have thrown since is in the air,
    // and what would have died is gone.
    void PlayFrom(float seconds);
    // Ends the emission; particles in the air live on.
    void Stop() { emitting_ = false; }
    void Clear() { particles_.clear(); }
    void Emit(int count);
    bool IsPlaying() const { return emitting_ || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    void Paint(Painter& painter) override;

    ParticleSettings settings;

private:
    struct Particle {
        Vec2 position, velocity;
        Vec3 birthplace;
        float age, life, size, angle, spin, phase;
        Sprite sprite;
        Color colour;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Advance(float delta);
    void AdvanceEmission(float delta);
    float Draw(Between range);

    std::vector<Particle> particles_;
    // Its own, so that an effect never changes what the game's random numbers decide.
    std::minstd_rand random_;
    bool emitting_ = false;
    float cycleTime_ = 0;
    float owed_ = 0;
};
