/*
 * Builds models from the blocks of a table and bakes them into meshes that carry their own light
 * and shadow. BlockModels reads every block once, and Find lends the result out. Placed, Below and
 * Unfinished return changed copies and leave their source alone. Sunlit and Shadow come last: the
 * light depends on where a face points and the shadow on its height, so a baked mesh turned
 * afterwards would have the wrong light.
 */
#include "minigames/city/look/BlockModel.h"

#include <algorithm>
#include <charconv>

#include "engine/render/MeshShapes.h"

namespace {

// Points to -x and -z, while kShadowDrift points to +x and +z. Change one with the other, or the
// shadows fall towards the sun.
const Vec3 kToSun = glm::normalize(Vec3(-0.55f, 0.8f, -0.42f));
constexpr Color kShade{0.64f, 0.66f, 0.8f};
constexpr Color kSunlight{1.08f, 1.06f, 1};
// Where the shadow of a point falls, for each unit of its height.
const Vec2 kShadowDrift{0.42f, 0.16f};
// Above every layer of the ground.
constexpr float kShadowHeight = 0.005f;

Vec3 ReadVector(const Json& triple) {
    // A null triple is zero, which does nothing as a turn, a place or a step.
    if (triple.IsNull()) return Vec3(0);
    const auto values = triple.As<std::array<float, 3>>();
    return {values[0], values[1], values[2]};
}

// A unit across and high, standing on the origin.
Mesh UnitShape(const Json& name) {
    const std::string shape = name.AsString();
    // Shapes centred on the origin are raised by half their height. With their foot at y = 0,
    // scaling them later makes them grow upwards only.
    const Vec3 lift(0, 0.5f, 0);
    if (shape == "box") return MeshShapes::Box(Vec3(1)).Move(lift);
    if (shape == "drum") return MeshShapes::Cylinder(0.5f, 1, 10).Move(lift);
    if (shape == "cone") return MeshShapes::Cone(0.5f, 1, 8).Move(lift);
    if (shape == "ball") return MeshShapes::Sphere(0.5f, 7).Move(lift);
    // A four-sided cone with a radius of √0.5 has a base with a diagonal of √2, and so sides of 1.
    // The turn by 45 degrees lines them up with the axes.
    if (shape == "pyramid") return MeshShapes::Cone(std::sqrt(0.5f), 1, 4).Rotate({0, 45, 0}).Move(lift);
    if (shape != "gable") name.Fail("is not a shape");
    Mesh gable = MeshShapes::Box(Vec3(1)).Move(lift);
    // Pinches the box towards the top: x stays whole at y = 0 and becomes 0 at y = 1, leaving a
    // ridge along z. It relies on the lift above, which brings y into 0 to 1.
    for (MeshVertex& vertex : gable.vertices) vertex.position.x *= 1 - vertex.position.y;
    return gable;
}

void AddBlocks(BlockModel& model, const Json& block) {
    Mesh mesh = UnitShape(block["shape"]);
    // The order matters: the block is sized along its own axes, turned about its foot, and only
    // then moved into place.
    mesh.Scale(ReadVector(block["size"])).Rotate(ReadVector(block["turn"])).Move(ReadVector(block["at"]));
    mesh.Paint(ReadColour(block["colour"]));
    for (int copy = 0; copy < block.Get("count", 1); ++copy) {
        model.blocks.push_back(mesh);
        // Moved after the push, so the first copy stays in place. A count of 3 with a step of [2,
        // 0, 0] puts copies at 0, 2 and 4 along x.
        mesh.Move(ReadVector(block["step"]));
    }
}

// The lowest and the highest y.
std::pair<float, float> HeightRange(const Mesh& mesh) {
    if (mesh.vertices.empty()) return {0.0f, 0.0f};
    float low = mesh.vertices.front().position.y, high = low;
    for (const MeshVertex& vertex : mesh.vertices) {
        low = std::min(low, vertex.position.y);
        high = std::max(high, vertex.position.y);
    }
    return {low, high};
}

// Sorts the points from left to right and walks them twice, there for the lower edge and back for
// the upper one. The corners come out anticlockwise in x and y, and a single point yields an empty
// hull.
std::vector<Vec2> ConvexHull(std::vector<Vec2> points) {
    std::ranges::sort(points, {}, [](Vec2 point) { return std::pair(point.x, point.y); });
    // Strictly left: points on a straight edge and repeated points fail the test and are dropped.
    const auto turnsLeft = [](Vec2 a, Vec2 b, Vec2 c) { return (b - a).x * (c - a).y > (b - a).y * (c - a).x; };
    std::vector<Vec2> hull;
    for (int side = 0; side < 2 && !points.empty(); ++side) {
        // Keeps the second walk from removing corners that the first one found.
        const size_t start = hull.size();
        for (const Vec2& point : points) {
            while (hull.size() >= start + 2 && !turnsLeft(hull[hull.size() - 2], hull.back(), point)) hull.pop_back();
            hull.push_back(point);
        }
        // The last point of one walk is the first of the other, and would otherwise appear twice.
        hull.pop_back();
        std::ranges::reverse(points);
    }
    return hull;
}

}  // namespace

BlockModel BlockModel::Placed(Vec3 position, float yaw, float scale) const {
    BlockModel placed = *this;
    // Turn and scale work about the model's origin, and the position is added unscaled.
    const Quat turn = Euler({0, yaw, 0});
    for (Mesh& block : placed.blocks)
        for (MeshVertex& vertex : block.vertices) vertex.position = turn * vertex.position * scale + position;
    return placed;
}

float BlockModel::Height() const {
    // Starting at 0, an empty model has no height, and neither has one that lies wholly below the
    // ground.
    float height = 0;
    for (const Mesh& block : blocks) height = std::max(height, HeightRange(block).second);
    return height;
}

BlockModel BlockModel::Below(float height) const {
    BlockModel built;
    for (const Mesh& block : blocks) {
        const auto [low, high] = HeightRange(block);
        // The floor of 0 keeps blocks that reach below the ground out of a building whose work has
        // not begun.
        if (height <= std::max(low, 0.0f)) continue;
        // A block from y 1 to 3 has a share of 0.5 at height 2. As the third block standing it is
        // squashed to 0.498, so its top ends at 1.996.
        const float share = InverseLerp(low, high, height);
        // Blocks under way end a little apart, or their tops would flicker through each other.
        const float squash = share < 1 ? share * (1 - 0.002f * static_cast<float>(built.blocks.size())) : 1;
        for (MeshVertex& vertex : built.blocks.emplace_back(block).vertices)
            vertex.position.y = low + (vertex.position.y - low) * squash;
    }
    return built;
}

BlockModel BlockModel::Unfinished(float height) const {
    BlockModel rest = *this;
    // A block under way stays in here at full size, so it appears both in this model and in the
    // one from Below.
    std::erase_if(rest.blocks, [height](const Mesh& block) { return HeightRange(block).second <= height; });
    return rest;
}

// Every triangle gets corners of its own, and so one flat shade.
Mesh BlockModel::Sunlit() const {
    Mesh lit;
    for (const Mesh& block : blocks) {
        for (size_t first = 0; first < block.indices.size(); first += 3) {
            const auto corner = [&](size_t i) { return block.vertices[block.indices[first + i]]; };
            const Vec3 origin = corner(0).position;
            // The direction follows from the order of the triangle's corners, so mirroring a block
            // would turn its light inside out.
            const Vec3 normal = Normalized(glm::cross(corner(1).position - origin, corner(2).position - origin));
            // A face square to the sun gets a weight of 1.05, one edge-on to it 0.25, and one
            // turned away less still.
            const Color light = Lerp(kShade, kSunlight, 0.25f + 0.8f * glm::dot(normal, kToSun));
            for (size_t i = 0; i < 3; ++i) {
                lit.indices.push_back(static_cast<uint32_t>(lit.vertices.size()));
                lit.vertices.push_back({corner(i).position, normal, {}, corner(i).colour * light});
            }
        }
    }
    return lit;
}

Mesh BlockModel::Shadow() const {
    // One outline around all blocks is a single patch, so the see-through shadow does not darken
    // where blocks overlap. A corner at x 1, z 0 and height 2 falls on (1.84, 0.32).
    std::vector<Vec2> points;
    for (const Mesh& block : blocks)
        for (const MeshVertex& vertex : block.vertices)
            points.push_back(Vec2(vertex.position.x, vertex.position.z) + kShadowDrift * vertex.position.y);
    Mesh shadow;
    AddPatch(shadow, ConvexHull(std::move(points)), kShadowHeight, Color::White());
    return shadow;
}

BlockModels::BlockModels() {
    // An entry is made with its first block, so a model with an empty list is unknown to Find.
    for (const auto& [name, blocks] : Json::LoadAsset("tables/city/models.json").Members())
        for (const Json& block : blocks.Items()) AddBlocks(models_[name], block);
}

// The reference points into the map and must not outlive this object. Callers that keep a model
// take a copy, as Placed does.
const BlockModel& BlockModels::Find(const Json& name) const {
    const auto found = models_.find(name.AsString());
    if (found == models_.end()) name.Fail("is not a model");
    return found->second;
}

Color ReadColour(const Json& text) {
    const std::string hex = text.AsString();
    const char* end = hex.data() + hex.size();
    uint32_t rgb = 0;
    // All six digits must be read: "#12g456" stops at the g and fails.
    if (hex.size() != 7 || hex[0] != '#' || std::from_chars(hex.data() + 1, end, rgb, 16).ptr != end)
        text.Fail("expected #rrggbb");
    return Color::Hex(rgb);
}

Vec3 GroundPoint(const Json& pair) {
    const auto values = pair.As<std::array<float, 2>>();
    return {values[0], 0, values[1]};
}

void AddPatch(Mesh& mesh, const std::vector<Vec2>& corners, float height, Color colour) {
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (const Vec2& corner : corners) mesh.vertices.push_back({{corner.x, height, corner.y}, Axis::Up, {}, colour});
    // A fan from the first corner, which is why the patch must be convex. Four corners give the
    // triangles 0 1 2 and 0 2 3; fewer than three give none.
    for (uint32_t i = 2; i < corners.size(); ++i) mesh.AddTriangle(first, first + i - 1, first + i);
}
