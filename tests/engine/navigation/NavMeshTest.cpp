/*
 * Sends an agent across a small walkable rectangle with obstacles and checks its path, its halt
 * and the refusal of goals out of reach.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/navigation/NavMeshAgent.h"
#include "support/WorldTest.h"

namespace {

using NavMeshTest = WorldTest;

TEST_F(NavMeshTest, AnAgentWalksAroundAWallAndStopsShortOfAGoalInsideOne) {
    NavMeshSurface& surface = root.AddChild("Ground").Add<NavMeshSurface>(Rect{{-10, -10}, {10, 10}});
    // The wall leaves a gap only from x 3 to 10.
    const Rect wall{{-10, 2}, {3, 3}};
    surface.AddObstacle(wall);
    surface.AddObstacle({{-1, 7}, {1, 10}});
    Node& walker = root.AddChild("Walker");
    NavMeshAgent& agent = walker.Add<NavMeshAgent>();

    ASSERT_TRUE(agent.SetDestination({0, 0, 7.2f}));
    for (int frame = 0; frame < 300; ++frame) {
        Frames(1);
        ASSERT_FALSE(wall.Contains({walker.Position().x, walker.Position().z}));
    }
    EXPECT_LT(glm::distance(walker.Position(), Vec3(0, 0, 6.5f)), 0.001f);
    EXPECT_EQ(agent.Velocity(), Vec3());

    // Closes that gap, so the origin can no longer be reached from z 6.5.
    surface.AddObstacle({{3, 2}, {10, 3}});
    EXPECT_FALSE(agent.SetDestination({}));
    EXPECT_FALSE(NavMesh::SamplePosition({30, 0, 0}, 6));
}

}  // namespace
