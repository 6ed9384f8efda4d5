// A board of 3D pieces: one chain between two bolts, on the game's core alone.
#include <gtest/gtest.h>

#include "app/GameScenes.h"
#include "app/master/MasterScene.h"
#include "board/commands/Commands.h"
#include "board/physics/PhysicMechanics.h"
#include "board/pieces/ChainMaker.h"
#include "board/world/FallBackPlane.h"
#include "board/world/WorldAPI.h"
#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "core/flow/LevelManager.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/scene/Scenes.h"
#include "playtest/Player.h"
#include "ui/localization/LocalizationManager.h"

namespace {

// Indices into worldAPI->holes, in the order in which Build adds them: the chain's two holes at x
// -0.6 and 0.6, then two empty ones higher up at x -2 and 2. Change both together.
enum Hole3D { kLeft, kRight, kSpare, kOtherSpare };

class Level3D : public LevelManager {
public:
    // Only records the result and does not call the base class, so the test can read the decision
    // while the level stays as it is.
    void EndGame(LevelResult levelResult) override { decided = levelResult; }

    LevelResult decided = LevelResult::NotDecided;

private:
    void Build() override {
        Node& root = GetNode();
        root.Add<::PhysicMechanics>();
        worldAPI = root.Add<::WorldAPI>();
        for (const Vec3& position : {Vec3(-0.6f, 1, 0), Vec3(0.6f, 1, 0), Vec3(-2, 2.5f, 0), Vec3(2, 2.5f, 0)})
            worldAPI->holes.emplace_back(root.AddChild("Hole"))->SetPosition(position);
        // Only the chain's two holes get a bolt, so the spare ones can take a move from the start.
        for (const int hole : {kLeft, kRight}) {
            Node& bolt = root.AddChild("Bolt");
            bolt.SetLayer(BoardLayer::Bolt);
            // The bolt stands one unit in front of its hole. A ray that starts three units in
            // front, as in the last test, therefore meets its sphere after 3 - 1 - 0.2 = 1.8
            // units.
            bolt.SetPosition(worldAPI->holes[hole]->Position() - Axis::Forward);
            bolt.Add<SphereCollider>(0.2f);
        }
        worldAPI->AllChains = {root.Add<ChainMaker>().Create(*worldAPI->holes[kLeft], *worldAPI->holes[kRight])};
        FallBackPlane::AddVolume3D(root);
    }
};

void RegisterScenes3D() {
    Scenes::Register("Splash", BuildSplashScene);
    Scenes::Register("Master", [](Node& root) {
        MasterScene scene(root);
        AssembleCore(scene);
        scene.AddManager<Nimbrel::Localization::LocalizationManager>();
        scene.AddManager<FallBackPlane>();
        scene.game.GameStateController().DropOwnActions();
    });
    // Each level of the family is this same board, whichever number the game asks for.
    Scenes::RegisterFamily("Level", [](Node& root) { root.Add<Level3D>(); });
}

class Board3D : public testing::Test {
protected:
    void SetUp() override {
        // The level is looked up only after the game reports IN_GAME, because its scene has to be
        // loaded before Find can return it.
        player.Launch();
        player.Until("IN_GAME");
        level = Scenes::Find<Level3D>();
        chain = level->worldAPI->AllChains.front();
        level->worldAPI->SetupHoles();
    }
    Node& Hole(int hole) const { return *level->worldAPI->holes[hole]; }
    bool IsPlugged(int hole) const { return Hole(hole).Get<CapsuleCollider>()->Enabled(); }
    float Gap(const char* ring, int hole) const {
        return glm::distance(chain->Find(ring)->Position(), Hole(hole).Position());
    }
    // Plays a move without taps: the start and the completion are emitted back to back. The
    // command is returned because an undo has to name the very same one.
    std::shared_ptr<MoveCommand> Move(int from, int to) {
        auto move = std::make_shared<MoveCommand>(nullptr, Hole(from), Hole(to));
        EventBroker::Instance()->EmitStartInvokeCommandEvent(move);
        EventBroker::Instance()->EmitCommandCompleteEvent(move);
        return move;
    }

    Player player{{.registerScenes = RegisterScenes3D}};
    Ref<Level3D> level;
    Ref<Node> chain;
};

TEST_F(Board3D, AChainSwingsOnOneBoltIsPutBackByAnUndoAndWinsByFalling) {
    EXPECT_EQ(chain->ChildCount(), 6);  // two rings, three links and the one before the last ring
    EXPECT_TRUE(IsPlugged(kRight));
    EXPECT_FALSE(IsPlugged(kSpare));

    const auto move = Move(kRight, kSpare);
    player.Run(4);
    // The ring started at height 1, at 1.2 units from the left hole. It must have dropped by more
    // than 0.7 and still hang within 1.4 of that hole, which shows a swing and not a fall.
    EXPECT_LT(chain->Find("LastRing")->Position().y, 0.3f);
    EXPECT_LT(Gap("LastRing", kLeft), 1.4f);
    EXPECT_FALSE(IsPlugged(kRight));
    EXPECT_TRUE(IsPlugged(kSpare));

    EventBroker::Instance()->EmitActivateBoosterEvent(Booster::Undo);
    EventBroker::Instance()->EmitUndoCommandEvent(move);
    player.Run(1.5f);
    EXPECT_LT(Gap("LastRing", kRight), 0.001f);
    EXPECT_TRUE(IsPlugged(kRight));
    EXPECT_FALSE(IsPlugged(kSpare));
    EXPECT_EQ(level->decided, LevelResult::NotDecided);

    // After the undo both bolts are in their first holes again, so these two moves leave the chain
    // with nothing to hold it.
    Move(kRight, kSpare);
    Move(kLeft, kOtherSpare);
    player.Run(4);
    EXPECT_EQ(level->decided, LevelResult::Win);
    EXPECT_TRUE(level->worldAPI->AllAvailableChains.empty());
}

TEST_F(Board3D, ABoltPinsTheRingOverItsHoleAndQueriesFindIt) {
    IPhysicMechanic& physics = *level->physicMechanics;
    physics.CheckReleaseRing(Hole(kRight).Position());
    // The spare hole is put 0.1 to the left of the released ring, at x 0.5. Fixing the ring there
    // must pull it onto the hole's exact place, to within 0.001.
    Hole(kSpare).SetPosition(Hole(kRight).Position() + Vec3(-0.1f, 0, 0));
    physics.CheckFixedRing(Hole(kSpare).Position());
    player.Run(1);
    EXPECT_LT(Gap("LastRing", kSpare), 0.001f);

    Ref<Node> hit;
    const Vec3 inFront = Hole(kLeft).Position() - 3.0f * Axis::Forward;
    EXPECT_TRUE(physics.Raycast({inFront, Axis::Forward}, hit, 10, MaskOf(BoardLayer::Bolt)));
    EXPECT_EQ(hit->Name(), "Bolt");
    EXPECT_TRUE(physics.SphereCheck(inFront, hit, 0, PhysicHelper::GetRingMask()));
    EXPECT_EQ(hit->Name(), "FirstRing");
    // This query is not available on a board of 3D pieces and throws instead of giving an answer.
    EXPECT_THROW(physics.CheckHole(inFront), std::logic_error);
}

}  // namespace
