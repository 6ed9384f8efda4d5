/*
 * Builds a piece from nearly flat meshes stacked in depth: a lit body in front, then a dark
 * border, a side and a shadow, with a select outline that is off until needed. ShowBar,
 * ShowChainLink and ShowChainRing make the contours and the body and hand them to Show, which
 * keeps the body unpainted and derives the silhouettes. SetColour then paints a fresh copy, so a
 * new colour needs no new geometry. ShowCopyOf skips Show and shares the other piece's unpainted
 * mesh. LateUpdate follows the shared select flag.
 */
#include "board/look/PieceLook.h"

#include <charconv>

#include "board/level/BoardMetrics.h"
#include "board/look/DrawOrder.h"
#include "board/look/RenderController.h"
#include "engine/math/Polygon.h"
#include "engine/render/MeshRenderer.h"
#include "platform/Json.h"

namespace look {
namespace {

// In the body's edges these are marks, not paint: SetColour compares vertices with kEdge exactly,
// so the black must come through meshing unchanged.
constexpr Color kFace = Color::White();
constexpr Color kEdge = Color::Black();

// Several pieces lie one over another within a link layer, so each is all but flat; normals make its edge look round.
constexpr float kFaceZ = -0.0016f;
// The camera looks along +z, so larger is further back: face at -0.0016, the body's rim at 0, then
// border, side and shadow, 0.003 in all.
constexpr float kBorderZ = 0.0004f;
constexpr float kSideZ = 0.0008f;
constexpr float kShadowZ = 0.0014f;
constexpr float kDebrisThickening = 40;
constexpr EdgeStep kBarEdge[] = {
    {0.074f, kFaceZ, 0, kFace}, {0.05f, -0.0014f, 24, kFace}, {0.028f, -0.0008f, 48, kFace}, {0.01f, 0, 90, kEdge}};
constexpr EdgeStep kHoleEdge[] = {{0.026f, kFaceZ, 0, kFace}, {0.008f, 0, 90, kEdge}};
// A wire of 0.076 has room for the deepest inset from both sides, 0.072 together, so a link needs
// no narrowing as in BarBody.
constexpr EdgeStep kWireEdge[] = {{0.036f, kFaceZ, 0, kFace}, {0.021f, -0.001f, 35, kFace}, {0.006f, 0, 90, kEdge}};
// The dark silhouette behind the body fades out over about a pixel, which smooths it without multisampling.
constexpr EdgeStep kSilhouetteEdge[] = {{0.006f, 0, 0, kFace}, {-0.008f, 0, 0, Color::Clear()}};
constexpr EdgeStep kOutlineEdge[] = {{-0.078f, 0, 0, kFace}, {-0.1f, 0, 0, Color::Clear()}};
constexpr EdgeStep kShadowEdge[] = {{0.03f, 0, 0, kFace}, {-0.055f, 0, 0, Color::Clear()}};

// The board is seen from a little above, so a piece's thickness shows below it, and its shadow below that.
const Vec3 kBarSide{0, -0.048f, kSideZ};
const Vec3 kChainSide{0, -0.018f, kSideZ};
const Vec3 kShadowOffset{0.025f, -0.1f, kShadowZ};
constexpr Color kShadow = Color::Hex(0x2a1204, 0.27f);
const Vec2 kGrainSize{2.56f, 1.28f};
constexpr float kCornerRadius = 0.1f;
constexpr float kWireWidth = 0.076f;
// As few as still look round: without a graphics chip, triangles are most of a board's cost.
constexpr int kHoleSegments = 14;
constexpr int kRingSegments = 20;
constexpr int kLinkCornerSegments = 3;

std::vector<Color> ReadColours(const Json& list, int count) {
    std::vector<Color> colours;
    for (const Json& item : list.Items()) {
        const std::string hex = item.AsString();
        uint32_t rgb = 0;
        // The parse has to stop right behind the sixth character, so "ff80" and "ff8000ff" both
        // fail.
        if (std::from_chars(hex.data(), hex.data() + hex.size(), rgb, 16).ptr != hex.data() + 6)
            item.Fail("expected six hexadecimal digits");
        colours.push_back(Color::Hex(rgb));
    }
    if (std::ssize(colours) != count) list.Fail(fmt::format("expected {} colours", count));
    return colours;
}

struct ColorMaterialData {
    ColorMaterialData() {
        const Json table = Json::LoadAsset("tables/bar_colours.json");
        WoodMaterialData = ReadColours(table["wood"], 2 * BoardMetrics::kLayerCount);
        MetalMaterialData = ReadColours(table["metal"], BoardMetrics::kLayerCount);
    }

    std::vector<Color> WoodMaterialData;
    std::vector<Color> MetalMaterialData;
};

// Darker and more saturated, as a shaded edge is.
Color Deepened(Color colour, float brightness) {
    // Squaring pulls weak channels down more than strong ones: at brightness 0.6 a channel of 1
    // becomes 0.6, but one of 0.5 becomes 0.15.
    return (colour * colour * brightness).WithAlpha(1);
}

// The least wood between an opening and the outline, or another opening.
float NarrowestRim(const Contour& outline, const std::vector<Contour>& openings) {
    float narrowest = INFINITY;
    for (auto opening = openings.begin(); opening != openings.end(); ++opening) {
        for (Vec2 point : *opening) {
            narrowest = std::min(narrowest, Polygon::DistanceToEdge(outline, point));
            // Only earlier openings, so each pair is measured once and none against itself.
            for (auto other = openings.begin(); other != opening; ++other)
                narrowest = std::min(narrowest, Polygon::DistanceToEdge(*other, point));
        }
    }
    return narrowest;
}

// Edges that met would leave the face with a contour that crosses itself, so a narrow rim gets narrower ones.
Mesh BarBody(const Contour& outline, const std::vector<Contour>& openings) {
    // The deepest insets, 0.074 and 0.026, with 3% to spare make 0.103. A rim of 0.0515 gives a
    // share of 0.5, so they shrink to 0.037 and 0.013, and their sum of 0.05 still fits. Without
    // openings the rim is infinite and the share stays 1.
    constexpr float kRoomNeeded = (kBarEdge[0].inset + kHoleEdge[0].inset) * 1.03f;
    const float share = std::min(1.f, NarrowestRim(outline, openings) / kRoomNeeded);
    const auto narrowed = [share](std::span<const EdgeStep> edge) {
        std::vector<EdgeStep> steps(edge.begin(), edge.end());
        for (EdgeStep& step : steps) step.inset *= share;
        return steps;
    };
    return MeshShapes::ExtrudeEdges(outline, narrowed(kBarEdge), openings, narrowed(kHoleEdge));
}

}  // namespace

void PieceLook::Build() {
    Node& node = GetNode().AddChild("Look");
    body_ = node.Add<MeshRenderer>();
    shadow_ = node.Add<MeshRenderer>();
    outline_ = node.Add<MeshRenderer>();
    side_ = node.Add<MeshRenderer>();
    border_ = node.Add<MeshRenderer>();
    border_->worldOffset.z = kBorderZ;
    outline_->material = side_->material = border_->material = {.unlit = true, .transparent = true};
    outline_->SetEnabled(false);
    outline_->sortingOrder = side_->sortingOrder = border_->sortingOrder = order::kBarShadow;
    shadow_->material = {.colour = kShadow, .unlit = true, .transparent = true, .dissolveEdge = Color::Black()};
    shadow_->sortingOrder = order::kBarShadow;
    shadow_->worldOffset = kShadowOffset;
}

void PieceLook::Show(Mesh body, const Contour& outline, const std::vector<Contour>& openings, bool chain) {
    chain_ = chain;
    // Has to be set before SetColour, which only remembers the colour while this is null. The call
    // at the end then applies a colour that was set before the shape.
    unpainted_ = std::make_shared<Mesh>(std::move(body));
    side_->mesh = std::make_shared<Mesh>(MeshShapes::ExtrudeEdges(outline, kSilhouetteEdge, openings));
    // Set for a chain too, though its side is hidden, as half of it becomes the outline's offset:
    // -0.009 for a link, -0.024 for a bar.
    side_->worldOffset = chain ? kChainSide : kBarSide;
    // A link is so thin that its border, set a little lower, does for its side too.
    side_->SetEnabled(!chain);
    border_->worldOffset.y = chain ? kChainSide.y / 2 : 0;
    // Takes the node's own z back out, so an edge-on link, moved 0.002 towards the viewer, still
    // has its outline level with its neighbours'.
    outline_->worldOffset = {0, side_->worldOffset.y / 2, kSideZ - body_->GetNode().LocalPosition().z};
    if (chain) outline_->mesh = std::make_shared<Mesh>(MeshShapes::ExtrudeEdges(outline, kOutlineEdge));
    border_->mesh = shadow_->mesh = side_->mesh;
    SetColour(theme_, colour_);
}

void PieceLook::ShowBar(const BarShape& shape) {
    const Contour outline = Contours::RoundCorners(shape.outline, kCornerRadius);
    std::vector<Contour> cutouts;
    cutouts.reserve(shape.cutouts.size());
    for (const Contour& cutout : shape.cutouts) cutouts.push_back(Contours::RoundCorners(cutout, kCornerRadius));
    std::vector<Contour> openings = cutouts;
    for (Vec2 hole : shape.holes) openings.push_back(Contours::Circle(hole, BoardMetrics::kHoleRadius, kHoleSegments));

    Mesh body = BarBody(outline, openings);
    // Each bar is cut from another part of the plank.
    const Vec2 cut = glm::fract(Vec2(0.618f, 0.377f) * static_cast<float>(Id().slot)) * kGrainSize;
    // Slot 3 gives the fractions 0.854 and 0.131, so a cut of about (2.19, 0.17). One copy of the
    // grain covers that rectangle; the rest of the bar relies on repeatTexture.
    Show(body.ProjectUv({cut, cut + kGrainSize}), outline, openings, false);
    // Has to follow Show, which gives the shadow the side's mesh. This one is softer and, like the
    // outline, stays solid at the screw holes.
    shadow_->mesh = std::make_shared<Mesh>(MeshShapes::ExtrudeEdges(outline, kShadowEdge, cutouts));
    outline_->mesh = std::make_shared<Mesh>(MeshShapes::ExtrudeEdges(outline, kOutlineEdge, cutouts));
}

// The joints lie one wire width in from either end, so a length of 0.3 draws a link of 0.452. An
// edge-on link's node is moved before Show reads its z; at -0.002 even its border is level with a
// flat neighbour's face.
void PieceLook::ShowChainLink(float length, bool edgeOn) {
    const Vec2 size(length + 2 * kWireWidth, edgeOn ? kWireWidth * 1.15f : 0.235f);
    const Contour outline = Contours::RoundedRect(size, size.y, kLinkCornerSegments);
    std::vector<Contour> openings;
    if (!edgeOn) openings.push_back(Contours::Offset(outline, -kWireWidth));
    // An edge-on link passes over its neighbours.
    body_->GetNode().SetLocalPosition({0, 0, edgeOn ? kFaceZ - kBorderZ : 0});
    Show(MeshShapes::ExtrudeEdges(outline, kWireEdge, openings), outline, openings, true);
}

void PieceLook::ShowChainRing() {
    const Contour outline = Contours::Circle({}, BoardMetrics::kBarHalfWidth, kRingSegments);
    const std::vector<Contour> openings{Contours::Circle({}, BoardMetrics::kHoleRadius, kHoleSegments)};
    Show(MeshShapes::ExtrudeEdges(outline, kWireEdge, openings), outline, openings, true);
}

// `other` must already show a shape, since the body mesh that SetColour paints is read back here.
void PieceLook::ShowCopyOf(const PieceLook& other) {
    chain_ = other.chain_;
    unpainted_ = other.unpainted_;
    SetColour(other.theme_, other.colour_);
    // Debris tumbles, so it needs the back that a piece on the board goes without.
    Mesh both = *body_->mesh;
    both.Append(Mesh(both).Scale({1, 1, -1}));
    // The face goes from -0.0016 to -0.064 and its mirror image to 0.064, while the rim at z 0
    // stays, so the halves still meet.
    for (MeshVertex& vertex : both.vertices) vertex.position.z *= kDebrisThickening;
    body_->mesh = std::make_shared<Mesh>(std::move(both));
}

void PieceLook::SetColour(BarTheme theme, int colour) {
    theme_ = theme;
    colour_ = colour;
    if (!unpainted_) return;
    const bool metal = chain_ || theme == BarTheme::Metal;
    const ColorMaterialData& data = PerRun<ColorMaterialData>();
    const std::vector<Color>& colours = metal ? data.MetalMaterialData : data.WoodMaterialData;
    // With eight layers, colour 9 is entry 9 of the wood list, but wraps to entry 1 of the metal
    // list, which is half as long.
    const Color paint = colours[static_cast<size_t>(colour) % colours.size()];

    Mesh painted = *unpainted_;
    for (MeshVertex& vertex : painted.vertices) vertex.colour = vertex.colour == kEdge ? Deepened(paint, 0.6f) : paint;
    body_->mesh = std::make_shared<Mesh>(std::move(painted));
    Material& material = body_->material;
    material.texture = chain_ ? "" : metal ? "board/grain_metal" : "board/grain_wood";
    material.repeatTexture = true;
    material.gloss = metal ? 0.6f : 0.3f;
    material.metallic = metal ? 0.8f : 0;
    material.emission = metal ? paint * 0.12f : Color::Black();
    side_->material.colour = Deepened(paint, 0.68f);
    border_->material.colour = Deepened(paint, 0.5f);
}

void PieceLook::SetDissolve(float edge) {
    // The select outline is left out and does not dissolve.
    for (const Ref<MeshRenderer>& part : {body_, border_, side_, shadow_}) part->material.dissolve = edge;
}

void PieceLook::LateUpdate() {
    const auto controller = RenderController::Instance();
    outline_->SetEnabled(controller && controller->ChainSelectFeatures.active);
    if (!outline_->Enabled()) return;
    outline_->material.colour =
        Lerp(controller->ChainSelectFeatures.colour, Color::White(), RenderController::Pulse() * 0.7f);
}

}  // namespace look
