// On a piece's root: remembers where its parts were before every command, and flies them back on an undo.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class Collider2D;
class ICommand;
class MoveCommand;

// One entry for each part.
struct ChainPosition {
    std::vector<Vec3> poses;
    std::vector<Vec3> rotations;
    std::vector<bool> isKine;
};

class ChainManager2D : public Component {
public:
    void Undo();

private:
    void Start() override;

    void HandleInvokeCommand(std::shared_ptr<ICommand> cmd);
    void UndoHandler(const std::shared_ptr<MoveCommand>&) { Undo(); }
    void Push();
    void Land(const ChainPosition& saved);

    std::vector<ChainPosition> SavedPositions;
    std::vector<Ref<Collider2D>> chainRb;
    Tween flight_;
};
