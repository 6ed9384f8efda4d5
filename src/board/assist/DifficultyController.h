// Helps a player who keeps failing a stage, on its later levels. The remote configuration picks one way for the run:
// secret holes, free hammer strikes, or a bar that is quietly missing.
#pragma once

#include "engine/scene/Component.h"

class DifficultyController : public Component {
public:
    // Announces the free hammer over the hard-level popup, if it is due.
    void ShowPopUpBreakOff();

private:
    void Start() override;

    void ActiveHidingHole();
    void Init();
    void ActionRemoveBar() const;
    void RemoveBarUnintention();
    Routine RemoveFirstPlainBar();
    void AnimIconBreakOff();

    int numberOfBarRemove = 0;
};
