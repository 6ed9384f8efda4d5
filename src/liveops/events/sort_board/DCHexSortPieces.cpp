/*
 * Builds the coloured screws and tile holes of the sort board and keeps the link between them. A
 * hole takes one screw at a time: AddScrew stores it, moves its node under the hole's seat and
 * records in IsScrewSameColor whether the colours match, and RemoveScrew undoes this. The
 * completed count is not touched here; the board's manager keeps it.
 */
#include "liveops/events/sort_board/DCHexSortPieces.h"

#include "board/look/DrawOrder.h"
#include "board/look/Effects.h"
#include "board/look/PanelLook.h"
#include "board/look/ScrewLook.h"
#include "board/physics/PhysicHelper.h"
#include "board/pieces/Screw.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "liveops/events/sort_board/SortBoardData.h"

namespace {

// Compared with a squared distance, so a single channel may differ by about 0.00001, the square
// root of 1e-10.
constexpr float kColourTolerance = 9.9999994e-11f;
// No piece has to pass between these screws, so most of the tile can take the tap.
constexpr float kTapRadius = 0.3f;
constexpr float kTilePicture = SortBoardData::kPitch * 1.25f;
// A screw has landed by then.
constexpr float kCheerDelay = 0.22f;

}  // namespace

bool IsSameColour(Color a, Color b) {
    const Color d = a - b;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < kColourTolerance;
}

void DCHexSortScrew::Build() {
    baseScrew = GetNode().Add<Screw>();
    GetNode().Get<CircleCollider2D>()->SetRadius(kTapRadius);
    targetRenderer = baseScrew->m_renderer;
    UpdateColor();
}

void DCHexSortScrew::UpdateColor() {
    targetRenderer->SetTint(color);
}

void DCHexSortHole::Build() {
    Node& node = GetNode();
    node.SetTag(BoardTag::kHole);
    node.SetLayer(BoardLayer::Hole);
    targetRenderer =
        node.AddChild("Tile").Add<SpriteRenderer>("challenge/tile", Vec2(kTilePicture), look::order::kHole - 1);
    look::DressHole(node);
    holeTransform = node.AddChild("Seat");
    UpdateColor();
}

void DCHexSortHole::UpdateColor() {
    targetRenderer->colour = color;
}

void DCHexSortHole::AddScrew(DCHexSortScrew& screw) {
    // A second screw is turned away without a word to the caller, so RemoveScrew has to come first
    // when a hole is refilled.
    if (currentScrew) return;
    currentScrew = screw;
    screw.GetNode().SetParent(*holeTransform, true);
    IsScrewSameColor = Wants(screw);
    if (!IsScrewSameColor) return;
    Tweens::DelayedCall(this, kCheerDelay,
                        [this] { look::PlayEffect(GetNode(), look::Effect::KeySparkle, GetNode().Position()); });
}

void DCHexSortHole::RemoveScrew() {
    if (!currentScrew) return;
    // Has to run while currentScrew still points at the screw; its node goes back beside the
    // hole's, under the same parent.
    currentScrew->GetNode().SetParent(*GetNode().Parent(), true);
    currentScrew = nullptr;
    IsScrewSameColor = false;
}
