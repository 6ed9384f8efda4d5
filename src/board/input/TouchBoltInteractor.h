// Turns taps on the screw board into lifted bolts and moves.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Pointer.h"

class ParticleSystem;
class Screw;

class TouchBoltInteractor : public Component, public PointerHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    // Whether a board can be played now. A tap in the lobby starts the level.
    static bool AcceptsTaps();

    // The lifted bolt, and the hole that it came out of.
    Ref<Screw> currentBolt;
    Ref<Node> currentHole;

private:
    // A tap that misses is tried again at this many points, this many pixels away.
    static constexpr int RAYCAST_NUMBER = 6;
    static constexpr int SENSITIVITY = 10;

    void Build() override;
    void Start() override;

    bool CustomRaycast(Ref<Node>& hit) const;
    void PlayTouchFX();
    void TapBolt(Screw& screw);
    void TapHole(Node& hole);
    void TapCover(Node& cover);
    void SelectScrew(Screw& screw);
    void SelectHole(Node& hole);
    void PutBack();
    void InvalidInteraction();

    Ref<ParticleSystem> FXTouch;
    Ref<Node> FXTouchRectTransform;
    Tween forgetting_;
};
