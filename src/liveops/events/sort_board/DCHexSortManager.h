// The sort board of a daily level: counts the screws that sit on their colour, and wins the level.
#pragma once

#include <vector>

#include "board/commands/CommandStack.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"

class DCHexSortHole;
class DCHexSortScrew;

class DCHexSortManager : public Component, public SceneInstance<DCHexSortManager> {
public:
    using Holes = std::vector<Ref<DCHexSortHole>>;

    // Set by the board's builder. The covered hole is not among the holes.
    Holes holes;
    Ref<Node> tutorialCanvas;

    int completedCount = 0;
    bool isActiveLightBulb = false;

    const Holes& GetListHoles() const { return holes; }
    // Those that hold a screw of another colour, in board order.
    Holes HolesNotDone() const;

    void AddCompletion();
    void RemoveCompletion() { --completedCount; }
    // Gives a screw that belongs to no hole to this one, and counts it if the colours match.
    void Seat(DCHexSortScrew& screw, DCHexSortHole& hole);
    // Seats a lifted screw, and flies it there.
    void Move(DCHexSortScrew& screw, DCHexSortHole& from, DCHexSortHole& to, QueueType queue);
    // While the light bulb is on, fills the hole that a right move has emptied.
    void ActiveLightblub(DCHexSortHole& emptied);

private:
    void OnCreate() override;
    void Start() override;

    bool IsSorted() const { return completedCount == std::ssize(holes) - 1; }
    Routine CheckEnd();
};
