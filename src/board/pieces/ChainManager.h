// On a 3D chain's root: remembers where its parts were before every move, and puts them back on an undo.
#pragma once

#include "board/boosters/Booster.h"
#include "board/pieces/ChainManager2D.h"

namespace Nimbrel::Screw::Mechanics {

class ChainManager : public Component {
private:
    void Start() override;
    void HandleInvokeCommand(std::shared_ptr<ICommand> cmd);
    void ActivateBoosterHandler(Booster booster);
    void Push();

    std::vector<ChainPosition> SavedPositions;
};

}  // namespace Nimbrel::Screw::Mechanics
