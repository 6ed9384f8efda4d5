// Components that show or hide their node by the state of play, the level, or whether it was seen before.
#pragma once

#include "engine/scene/Component.h"

// The children are shown in the lobby and during play, and in no other state.
class IngameOnly : public Component {
private:
    void Update() override;

    bool isEnable = true;
};

// The first child is shown from the side quest's end until the level is won.
class MoveTuts : public Component {
private:
    void Start() override;
};

// The first child is shown from the level's start until the side quest ends.
class StartTuts : public Component {
private:
    void Start() override;
};

// Destroys its node once the player is past a level.
class LevelOnly : public Component {
public:
    explicit LevelOnly(int maxLevel) : maxLevel(maxLevel) {}

private:
    void Start() override;

    int maxLevel;
};

// Keeps appearing until it is marked. The mark is saved under the node's name.
class ShowUntil : public Component {
public:
    void MarkAsShowed();

private:
    void OnEnable() override;
    std::string PreferenceKey() const { return "Showed" + GetNode().Name(); }

    bool showed = false;
};

// Appears exactly once.
class ShowFirstTime : public ShowUntil {
private:
    void Start() override { MarkAsShowed(); }
};
