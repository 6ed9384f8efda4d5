/*
 * Compares what is drawn on the board with the data behind it: bar meshes with their shapes,
 * selection outlines with the booster events, and the background with the equipped skin. The mesh
 * tests work on triangles directly, by summed area or by the distance of their centres from the
 * shape. The other two launch a player, emit events and read the resulting state from the
 * controllers.
 */
#include "board/level/BarShapes.h"
#include "board/level/BoardMetrics.h"
#include "board/level/LevelData.h"
#include "board/look/BGController.h"
#include "board/look/PieceLook.h"
#include "board/look/RenderController.h"
#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "core/save/PlayerDataManager.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "playtest/Player.h"
#include "support/WorldTest.h"

TEST(BoardLook, EveryBarsFaceCoversItsWoodAndLeavesItsHolesOpen) {
    // The loop relies on BarID values running from 0 without gaps, and a value placed after
    // ARROW_HEAD would not be covered.
    for (int id = 0; id <= static_cast<int>(BarID::ARROW_HEAD); ++id) {
        const BarShape shape = BarShape::Of(static_cast<BarID>(id));
        std::vector<Contour> openings;
        if (!shape.cutout.empty()) openings.push_back(shape.cutout);
        for (Vec2 hole : shape.holes) openings.push_back(Contours::Circle(hole, BoardMetrics::kHoleRadius));
        // The outline must wind so that its signed area is positive. Openings are subtracted by
        // absolute area, so their winding does not matter.
        float wood = Contours::SignedArea(shape.outline);
        for (const Contour& opening : openings) wood -= std::abs(Contours::SignedArea(opening));

        const Mesh face = MeshShapes::ExtrudeEdges(shape.outline, std::array<EdgeStep, 1>{}, openings);
        const auto corner = [&](size_t i) { return Vec2(face.vertices[face.indices[i]].position); };
        float covered = 0;
        // Face triangles wind the opposite way to the outline, hence the minus. A triangle facing
        // the wrong way lowers the sum, and one that overlaps another or covers a hole raises it,
        // so either shows up as a difference from the wood.
        for (size_t i = 0; i < face.indices.size(); i += 3)
            covered -= Contours::SignedArea({corner(i), corner(i + 1), corner(i + 2)});
        EXPECT_NEAR(covered, wood, 1e-3f) << EnumName(shape.id);
    }
}

using ScaledShapes = WorldTest;

// Shrinking a shape leaves its holes their size, and so little wood around them.
TEST_F(ScaledShapes, AreDrawnWithinTheirOutlines) {
    for (int id = 1; id <= 220; ++id) {
        const auto level = LevelData::Load(id);
        for (const PieceData& piece : level->pieces) {
            // Chains and plain bars are left out, so the shapes checked are the ones cut from a
            // fixed outline.
            if (piece.IsChain() || piece.shape.id == BarID::BAR) continue;
            const BarShape& shape = piece.shape;
            look::BarShape drawn{shape.outline, shape.holes};
            if (!shape.cutout.empty()) drawn.cutouts.push_back(shape.cutout);
            Node& node = root.AddChild("Bar");
            node.Add<look::PieceLook>().ShowBar(drawn);

            const Mesh& body = *node.GetInChildren<MeshRenderer>()->mesh;
            const auto corner = [&](size_t i) { return body.vertices[body.indices[i]].position; };
            int strays = 0;
            for (size_t i = 0; i < body.indices.size(); i += 3) {
                // A triangle belongs to a flat face when its three corners share one z. The sides
                // join different depths and are not counted.
                const bool isFace = corner(i).z == corner(i + 1).z && corner(i).z == corner(i + 2).z;
                // The triangle's centre is tested, so one that bridges a notch in the outline is
                // caught even though its corners lie on the edge. Up to 0.02 outside is tolerated.
                strays += isFace && shape.DistanceTo((corner(i) + corner(i + 1) + corner(i + 2)) / 3.f) > 0.02f;
            }
            EXPECT_EQ(strays, 0) << EnumName(shape.id) << " of level " << id;
        }
    }
}

TEST(BoardLook, EachOutlineLastsFromItsBoosterToTheRemoval) {
    Player player;
    player.Launch();
    const auto events = EventBroker::Instance();
    // The lambda keeps the controller and reads both flags anew at each call, chains first and
    // bolts second.
    const auto shown = [controller = RenderController::Instance()] {
        return std::pair(controller->ChainSelectFeatures.active, controller->BoltSelectFeatures.active);
    };
    events->OnActivateBooster.Emit(Booster::BreakOff_Gold);
    EXPECT_EQ(shown(), std::pair(true, false));
    events->OnActivateBooster.Emit(Booster::RemovePin);
    EXPECT_EQ(shown(), std::pair(true, true));
    // Removing a bolt ends just the bolt outline. The chain outline from the earlier booster stays
    // until the level starts.
    events->OnRemoveBolt.Emit();
    EXPECT_EQ(shown(), std::pair(true, false));
    events->OnLevelStart.Emit();
    EXPECT_EQ(shown(), std::pair(false, false));
}

TEST(BoardLook, TheBackgroundIsTheEquippedOneOrElseTurnsWithTheLevels) {
    Player player;
    player.Launch();
    const auto shownFor = [](int equipped, int playTimes) {
        PlayerDataManager::Instance()->SetIdEquipSkin(TypeEquipment::BG, equipped);
        GameManager::Instance()->PlayTimes = playTimes;
        // The event comes after both values are set, because the background is chosen again in
        // response to it.
        EventBroker::Instance()->EmitPlayerEquipSkin();
        return Scenes::Find<BGController>()->rd->GetSprite().Key();
    };
    EXPECT_EQ(shownFor(3, 7), "backgrounds/bg_3");
    // 25 stands for no usable background, so the play count decides: 17 gives 2 and 0 gives 13,
    // whereas 3 above is used whatever the count.
    EXPECT_EQ(shownFor(25, 17), "backgrounds/bg_2");
    EXPECT_EQ(shownFor(25, 0), "backgrounds/bg_13");
}
