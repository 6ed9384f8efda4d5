// Runs the board's commands over successive frames, and keeps the finished moves for an undo.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"

class ICommand;

enum class QueueType { Sequence, Concurrent };

class CommandStack : public Component, public SceneInstance<CommandStack> {
public:
    void PushCommand(std::shared_ptr<ICommand> command, QueueType queueType);
    // A move that still runs counts as the last.
    void UndoLastCommand();
    // Drops every command, the running ones too.
    void Clear();

    int CommandCount() const { return static_cast<int>(commandQueue.size()); }
    int OldCommandCount() const { return static_cast<int>(oldCommandStack.size()); }
    bool IsBusy() const;

    // Stays set after it is done.
    std::shared_ptr<ICommand> currentCommand;

private:
    void OnCreate() override { ClaimInstance(); }
    void Start() override;
    void Update() override;

    void RunSequence();
    void RunConcurrent();
    void HandleInvokeCommand(std::shared_ptr<ICommand> cmd);

    std::deque<std::shared_ptr<ICommand>> commandQueue;
    std::vector<std::shared_ptr<ICommand>> oldCommandStack;
    std::vector<std::shared_ptr<ICommand>> concurrentCommandQueue;
};
