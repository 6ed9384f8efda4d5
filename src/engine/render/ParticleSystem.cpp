/*
 * Simulates short-lived particles and paints each as a quad. Each frame Update calls Advance,
 * which moves the particles, removes the dead and then lets AdvanceEmission add new ones through
 * Emit. PlayFrom runs the same steps at once to catch up. The system counts as playing while it
 * emits or has particles left, and Update does nothing otherwise.
 */
#include "engine/render/ParticleSystem.h"

#include <utility>

#include "engine/render/Painter.h"

namespace {

// Emit drops what goes beyond this; it isn't made up for later.
constexpr size_t kMostParticles = 1000;
// The steps in which a later start is caught up with, so that particles fly as they would have frame by frame.
constexpr float kCatchUpStep = 1.0f / 60;

Vec2 Heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

}  // namespace

float ParticleSystem::Draw(Between range) {
    return Lerp(range.low, range.high, static_cast<float>(random_()) / static_cast<float>(random_.max()));
}

void ParticleSystem::Play() {
    // Every engine starts from the same default seed, so the slot is mixed in to set apart systems
    // that start in the same frame.
    random_.seed(random_() + static_cast<uint32_t>(Time::FrameCount()) * 7919 + Id().slot * 104729);
    // With neither a loop nor a rate, the burst below is everything, and the system plays on until
    // those particles die.
    emitting_ = settings.loop || settings.rate > 0;
    cycleTime_ = owed_ = 0;
    Emit(settings.burst);
}

void ParticleSystem::PlayFrom(float seconds) {
    Play();
    // The last step is shorter: 0.04 seconds takes two steps of 1/60 and one of about 0.0067.
    for (; seconds > 0 && IsPlaying(); seconds -= kCatchUpStep) Advance(std::min(seconds, kCatchUpStep));
}

void ParticleSystem::Emit(int count) {
    for (; count > 0 && particles_.size() < kMostParticles; --count) {
        const Vec2 heading = Heading(Draw(settings.direction));
        const Vec2 scatter = Vec2{Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f})} * settings.area;
        // Braces evaluate their values in order, so reordering these fields changes what a given
        // seed produces.
        Particle particle{.position = scatter + heading * Draw(settings.radius),
                          .velocity = heading * Draw(settings.speed),
                          .birthplace = GetNode().Position(),
                          .age = 0,
                          .life = Draw(settings.life),
                          .size = Draw(settings.size),
                          .angle = Draw(settings.angle),
                          .spin = Draw(settings.spin),
                          .phase = Draw({0, 1})};
        if (!settings.sprites.empty()) particle.sprite = settings.sprites[random_() % settings.sprites.size()];
        if (!settings.colours.empty()) particle.colour = settings.colours[random_() % settings.colours.size()];
        particles_.push_back(particle);
    }
}

void ParticleSystem::OnEnable() {
    if (settings.playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

void ParticleSystem::AdvanceEmission(float delta) {
    // Carries fractions of a particle between frames: a rate of 30 at 60 frames a second owes 0.5
    // each time and throws one every second frame.
    owed_ += settings.rate * delta;
    Emit(static_cast<int>(owed_));
    owed_ -= std::floor(owed_);
    cycleTime_ += delta;
    if (cycleTime_ < settings.duration) return;
    cycleTime_ = 0;
    emitting_ = settings.loop;
    if (emitting_) Emit(settings.burst);
}

void ParticleSystem::Update() {
    if (IsPlaying()) Advance(settings.unscaledTime ? Time::UnscaledDelta() : Time::Delta());
}

void ParticleSystem::Advance(float delta) {
    // An exponential makes the loss independent of the frame rate, as two half steps multiply to
    // the same factor as one whole step.
    const float kept = std::exp(-settings.drag * delta);
    for (Particle& particle : particles_) {
        particle.age += delta;
        particle.velocity = (particle.velocity + settings.gravity * delta) * kept;
        particle.position += particle.velocity * delta;
        particle.angle += particle.spin * delta;
    }
    // Removing comes before emission, which frees room under the limit and lets new particles be
    // painted first at age 0.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    if (emitting_) AdvanceEmission(delta);
    if (!IsPlaying() && settings.destroyNodeWhenDone) GetNode().Destroy();
}

void ParticleSystem::Paint(Painter& painter) {
    if (particles_.empty()) return;
    // The zero matrix cancels the birthplace, so particles follow the node. In world space the
    // inverse brings the birthplace into the node's units.
    const Mat4 fromWorld = settings.worldSpace ? glm::inverse(GetNode().WorldMatrix()) : Mat4(0);
    const bool wasAdditive = std::exchange(painter.state.additive, settings.additive);
    for (const Particle& particle : particles_) {
        const float progress = particle.age / particle.life;
        Color colour = particle.colour;
        if (settings.fadeIn > 0) colour.a *= Clamp01(progress / settings.fadeIn);
        // With a fadeOut of 0.3, alpha is full until 0.7 of the life and half at 0.85.
        if (settings.fadeOut > 0) colour.a *= Clamp01((1 - progress) / settings.fadeOut);

        const float half = particle.size * Lerp(1.0f, settings.endScale, progress) / 2;
        float tallness = particle.sprite ? particle.sprite.Size().y / particle.sprite.Size().x : 1;
        // The cosine passes through zero to negative, which flattens the sprite and then shows it
        // upside down. The phase keeps particles out of step.
        if (settings.flutter > 0) tallness *= std::cos((particle.age * settings.flutter + particle.phase) * 2 * kPi);
        const Vec3 along =
            settings.alignToMotion ? Normalized({particle.velocity, 0}) : Vec3(Heading(particle.angle), 0);
        // `y` is `along` turned a quarter counter-clockwise, which gives the corner order that
        // DrawQuad expects.
        const Vec3 x = along * half, y = Vec3(-along.y, along.x, 0) * half * tallness;
        const Vec3 centre = Vec3(particle.position, 0) + Vec3(fromWorld * Vec4(particle.birthplace, 1));
        painter.DrawQuad(particle.sprite, std::array{centre - x - y, centre + x - y, centre + x + y, centre - x + y},
                         std::array{colour, colour, colour, colour});
    }
    painter.state.additive = wasAdditive;
}
