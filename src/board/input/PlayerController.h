// Holds the surfaces that take taps on the board, and switches on the one that the loaded level needs.
#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"
#include "engine/tween/Tween.h"

class PlayerController : public Component, public SceneInstance<PlayerController> {
public:
    // Each of these four fills the screen, behind every screen of the UI.
    // The screw board's input, and the daily challenge's.
    std::array<Ref<Node>, 2> PlayerInteractor;
    // The hammer's and the screwdriver's choice of a target.
    Ref<Node> ChainSelector;
    Ref<Node> BoltSelector;

    Ref<Node> PlayerControllerRectTransform;
    Ref<Node> Wind;

    void LoadLevelHandler();
    // For as long as the pieces fly back after an undo.
    void ShowRewind();
    bool IsRewinding() const { return rewind_.IsActive(); }

private:
    void Build() override;
    void OnCreate() override { ClaimInstance(); }
    void Start() override;

    Node& AddSurface(std::string name);
    void SetRewindShown(bool shown);

    Tween rewind_;
};
