// The changes of a bolt's place: a move to another hole, which can be undone, and a removal, which cannot.
#pragma once

#include <memory>

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

class Screw;

// Made with std::make_shared.
class ICommand : public std::enable_shared_from_this<ICommand> {
public:
    virtual ~ICommand() = default;

    bool IsDone() const { return isDone_; }
    void SetIsDone(bool isDone) { isDone_ = isDone; }
    // Called on every frame until the command is done.
    virtual void Execute() = 0;
    virtual void Undo() = 0;

private:
    bool isDone_ = false;
};

class MoveCommand : public ICommand {
public:
    MoveCommand(Ref<Screw> bolt, Ref<Node> oldHole, Ref<Node> newHole)
        : oldHole(oldHole), newHole(newHole), bolt(bolt) {}

    void Execute() override;
    void Undo() override;
    bool IsExecuting() const { return isExecuting_; }
    // Seats a flying bolt at once.
    void Hurry();

    Ref<Node> oldHole;
    Ref<Node> newHole;
    Ref<Screw> bolt;

private:
    Vec3 BoltPositionIn(const Node& hole) const;
    void Complete();

    bool isExecuting_ = false;
    Tween flight_;
};

class RemoveCommand : public ICommand {
public:
    void Execute() override;
    void Undo() override {}

    Ref<Node> bolt;
    Ref<Node> hole;
};
