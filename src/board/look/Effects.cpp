/*
 * Describes effects as particle settings and attaches them to nodes. Debris and Flare are the two
 * base shapes that all the effects but Wind start from, some adjusting fields afterwards, and
 * SettingsOf picks the recipe. AddEffect leaves a burst waiting for Play, whereas PlayEffect makes
 * a node for it, starts it and has the node removed at the end.
 */
#include "board/look/Effects.h"

#include "board/look/DrawOrder.h"
#include "engine/render/ParticleSystem.h"

namespace look {
namespace {

const std::vector<Color> kParty{Color::Hex(0xff5a50), Color::Hex(0xffd633), Color::Hex(0x74dc41),
                                Color::Hex(0x45b0ff), Color::Hex(0xb878ff), Color::Hex(0xff7ac0)};
const std::vector<Color> kGolden{Color::Hex(0xffd633), Color::Hex(0xffa726), Color::White()};

// Bits thrown up and out that spin and fall.
ParticleSettings Debris(std::vector<Sprite> sprites, std::vector<Color> colours, int count) {
    return {.sprites = std::move(sprites),
            .colours = std::move(colours),
            .burst = count,
            .life = {0.5f, 0.9f},
            .radius = {0, 0.2f},
            .direction = {-20, 200},
            .speed = {1.5f, 4.5f},
            .gravity = {0, -11},
            .size = {0.14f, 0.32f},
            .angle = {0, 360},
            .spin = {-500, 500}};
}

// A round burst that slows to a stop.
ParticleSettings Flare(Sprite sprite, std::vector<Color> colours, int count, float reach, Between size) {
    // The speed is 2 to 6 times the reach, so a reach of 0.9 gives 1.8 to 5.4. Under a drag of 6
    // in proportion to speed, a bit travels about speed / 6, which puts the fastest one reach
    // away.
    return {.sprites = {sprite},
            .colours = std::move(colours),
            .burst = count,
            .life = {0.35f, 0.65f},
            .speed = {reach * 2, reach * 6},
            .drag = 6,
            .size = size,
            .endScale = 0.3f,
            .angle = {0, 360},
            .spin = {-120, 120}};
}

ParticleSettings Splash() {
    ParticleSettings splash = Debris({"board/fx_paper", "board/fx_paper", "board/fx_star"}, kParty, 34);
    splash.life = {0.9f, 1.4f};
    // A cone of 22 degrees either side of straight up, in place of Debris's wide fan.
    splash.direction = {68, 112};
    splash.speed = {5, 12};
    splash.drag = 1.6f;
    splash.gravity = {0, -8};
    splash.size = {0.16f, 0.28f};
    splash.flutter = 2;
    splash.worldSpace = true;
    return splash;
}

ParticleSettings Lightning() {
    ParticleSettings bolts =
        Flare("board/fx_bolt", {Color::Hex(0x7fdcff), Color::Hex(0xfff06b), Color::White()}, 20, 2.0f, {0.7f, 1.4f});
    bolts.alignToMotion = true;
    return bolts;
}

ParticleSettings Explosion() {
    ParticleSettings blast =
        Flare("board/fx_puff", {Color::Hex(0xffe14d), Color::Hex(0xff9a1c), Color::Hex(0xf2502c), Color::Hex(0x4a4452)},
              46, 1.9f, {0.45f, 1.0f});
    blast.life = {0.5f, 1};
    // Flare sets 3.8 to 11.4 for this reach. The lower start leaves slow puffs near the centre, so
    // the blast is filled and not a hollow ring.
    blast.speed.low = 0.5f;
    blast.endScale = 1.3f;
    blast.fadeOut = 0.5f;
    return blast;
}

ParticleSettings Wind() {
    // The one looping effect, so AddEffect lets it start with its node. The burst gives it six
    // streaks at once, before the steady rate has built up.
    return {.sprites = {"board/fx_streak"},
            .colours = {Color::White().WithAlpha(0.85f)},
            .burst = 6,
            .rate = 45,
            .loop = true,
            .life = {0.35f, 0.55f},
            .area = {6, 9},
            .radius = {-2},
            .direction = {88, 92},
            .speed = {7, 11},
            .size = {0.9f, 1.8f},
            .alignToMotion = true,
            .fadeIn = 0.3f,
            .fadeOut = 0.4f};
}

ParticleSettings Touch() {
    // Sizes in the tens and speeds of 160 to 480, against sizes below 2 in the other effects, so
    // it needs a node with a matching scale.
    ParticleSettings touch = Flare("kit/sparkle", kGolden, 9, 80, {34, 60});
    touch.radius = {30, 44};
    touch.life = {0.25f, 0.42f};
    return touch;
}

ParticleSettings SettingsOf(Effect effect) {
    const std::vector<Color> wood{Color::Hex(0xf5cf94), Color::Hex(0xdf9448), Color::Hex(0xffe27a)};
    // With no default label, a compiler that checks switches can point out an effect without a
    // case. The empty settings below cover values outside the enum.
    switch (effect) {
        case Effect::Splash: return Splash();
        case Effect::HammerHit: return Debris({"board/fx_chip", "board/fx_chip", "board/fx_star"}, wood, 26);
        case Effect::ThunderHit: return Lightning();
        case Effect::IceBreak: return Debris({"board/fx_shard"}, {Color::White(), Color::Hex(0x8fd8ff)}, 16);
        case Effect::Explosion: return Explosion();
        case Effect::KeySparkle: return Flare("board/fx_star", kGolden, 18, 0.9f, {0.2f, 0.38f});
        case Effect::Disappear: return Flare("board/fx_puff", {}, 12, 0.55f, {0.4f, 0.7f});
        case Effect::CoinSplash: return Debris({"icons/coin"}, {}, 14);
        case Effect::ScrewDust: return Flare("board/fx_chip", wood, 7, 0.42f, {0.07f, 0.12f});
        case Effect::Wind: return Wind();
        case Effect::Touch: return Touch();
    }
    return {};
}

}  // namespace

ParticleSystem& AddEffect(Node& node, Effect effect) {
    ParticleSettings settings = SettingsOf(effect);
    // Loops run whenever their node is enabled; bursts wait for a call to Play.
    settings.playOnEnable = settings.loop;
    // The tools strike while the game is paused.
    settings.unscaledTime = true;
    auto& particles = node.Add<ParticleSystem>(std::move(settings));
    particles.sortingOrder = order::kEffect;
    particles.alwaysOnTop = true;
    return particles;
}

void PlayEffect(Node& parent, Effect effect, Vec3 position) {
    Node& node = parent.AddChild("Effect");
    node.SetPosition(position);
    ParticleSystem& particles = AddEffect(node, effect);
    // Set here and not in AddEffect, where the node belongs to the caller. This suits bursts, as a
    // loop has no end of its own.
    particles.settings.destroyNodeWhenDone = true;
    particles.Play();
}

}  // namespace look
