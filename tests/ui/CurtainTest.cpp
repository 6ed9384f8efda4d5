/*
 * Plays timed calls to a loading curtain frame by frame and compares whether it covers the screen
 * with the interval that each case expects. One curtain and one move-out counter serve the cases
 * in turn, so each case has to end with the curtain gone before the next begins.
 */
#include "core/events/EventBroker.h"
#include "platform/TestDevice.h"
#include "support/WorldTest.h"
#include "ui/loading/AnimationLoading.h"

namespace {

// The device comes first, so that it outlives the world.
struct Curtain : private TestDevice, WorldTest {};

struct Call {
    float at;
    bool isLoading;
    bool isSkipWaiting = false;
};

struct Case {
    const char* name;
    std::vector<Call> calls;
    // The curtain covers the screen from one time to the other, and then moves out once.
    float coversFrom;
    // The later of the end of the move-in and the end of the load: opened at 0.5 and closed at 1,
    // the curtain stays until 0.5 + 1.02 = 1.52, while a load that ends at 2.5 outlasts the
    // move-in.
    float coversUntil;
};

// The move-in, wobble included, takes 1.02 s.
const Case kCases[] = {
    {"the load ends during the move-in", {{0, true}, {0.3f, false}}, 0, 1.02f},
    {"the load ends long after the move-in", {{0, true}, {2.5f, false}}, 0, 2.5f},
    {"no load to wait for", {{0, true, true}}, 0, 1.02f},
    {"a second load during the move-in", {{0, true}, {0.5f, true}, {0.6f, false}}, 0, 1.02f},
    {"a close while idle", {{0, false}, {0.5f, true}, {1, false}}, 0.5f, 1.52f},
};

TEST_F(Curtain, LeavesWhenItIsInAndTheLoadIsOverInEitherOrder) {
    EventBroker& bus = root.AddChild("Bus").Add<EventBroker>();
    AnimationLoading& curtain = root.AddChild("Curtain").Add<AnimationLoading>();
    Frames(1);
    int moveOuts = 0;
    bus.OnLoadingMoveOut.Add(root, [&] { ++moveOuts; });
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.name);
        moveOuts = 0;
        std::string wrong;
        size_t next = 0;
        // The two extra seconds leave room for the move-out, and for a wrong second one to be
        // counted.
        for (float time = 0; time < test.coversUntil + 2; time += kFrame) {
            for (; next < test.calls.size() && test.calls[next].at <= time; ++next)
                curtain.SetAnimation(test.calls[next].isLoading, test.calls[next].isSkipWaiting);
            // Within two frames of a boundary either answer passes, as time advances here in whole
            // frames.
            const float margin = 2 * kFrame;
            const bool mustCover = time > test.coversFrom + margin && time < test.coversUntil - margin;
            const bool mustNot = time < test.coversFrom - margin || time > test.coversUntil + margin;
            const bool isCovering = curtain.IsCovering();
            // Keeps the first mismatch alone, so that a failure names the moment it began.
            if (wrong.empty() && ((mustCover && !isCovering) || (mustNot && isCovering)))
                wrong = (isCovering ? "covering at " : "open at ") + std::to_string(time);
            Frames(1);
        }
        EXPECT_EQ(wrong, "");
        EXPECT_EQ(moveOuts, 1);
    }
}

}  // namespace
