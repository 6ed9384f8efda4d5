/*
 * Update executes the command at the front of the sequence frame after frame until it is done,
 * then files it as undoable history and goes on to the next one. Concurrent commands run side by
 * side and leave no history. An undo first brings a running move to its end, so that it passes
 * into the history like the others and is the one taken back. The start of a removal wipes the
 * history.
 */
#include "board/commands/CommandStack.h"

#include <algorithm>

#include "board/commands/Commands.h"
#include "core/events/EventBroker.h"

void CommandStack::Start() {
    EventBroker::Instance()->OnLoadNewLevel.Add(this, &CommandStack::Clear);
    EventBroker::Instance()->OnStartInvokeCommand.Add(this, &CommandStack::HandleInvokeCommand);
}

void CommandStack::PushCommand(std::shared_ptr<ICommand> command, QueueType queueType) {
    if (queueType == QueueType::Sequence) {
        commandQueue.push_back(std::move(command));
    } else {
        concurrentCommandQueue.push_back(std::move(command));
    }
}

bool CommandStack::IsBusy() const {
    return currentCommand && !currentCommand->IsDone();
}

void CommandStack::Update() {
    RunSequence();
    RunConcurrent();
}

void CommandStack::RunSequence() {
    if (commandQueue.empty()) return;
    // The local copy keeps the command alive even if Execute ends in a call to Clear.
    const auto command = currentCommand = commandQueue.front();
    command->Execute();
    if (!command->IsDone()) return;
    // Erased by value, as the queue may have been emptied during Execute.
    std::erase(commandQueue, command);
    if (!dynamic_cast<RemoveCommand*>(command.get())) oldCommandStack.push_back(command);
    EventBroker::Instance()->EmitUpdateCommandStack();
}

void CommandStack::RunConcurrent() {
    // Goes over a copy, so that a command may push another while it executes.
    for (const auto& command : std::vector(concurrentCommandQueue)) {
        command->Execute();
        if (command->IsDone()) EventBroker::Instance()->EmitUpdateCommandStack();
    }
    if (std::ranges::all_of(concurrentCommandQueue, &ICommand::IsDone)) concurrentCommandQueue.clear();
}

void CommandStack::UndoLastCommand() {
    // The pieces' snapshots already include a running move, so it is the one that they would take back.
    if (!commandQueue.empty() && commandQueue.front() == currentCommand) {
        if (auto* move = dynamic_cast<MoveCommand*>(currentCommand.get())) move->Hurry();
        // Execute returns at once for a finished move, so this pass just files it in
        // oldCommandStack, where the lines below pick it up.
        RunSequence();
    }
    if (oldCommandStack.empty()) return;
    const auto command = oldCommandStack.back();
    oldCommandStack.pop_back();
    command->Undo();
    EventBroker::Instance()->EmitUpdateCommandStack();
}

void CommandStack::Clear() {
    currentCommand = nullptr;
    commandQueue.clear();
    oldCommandStack.clear();
    concurrentCommandQueue.clear();
}

void CommandStack::HandleInvokeCommand(std::shared_ptr<ICommand> cmd) {
    if (dynamic_cast<RemoveCommand*>(cmd.get())) oldCommandStack.clear();
}
