/*
 * Bakes the unmoving parts of a map into two meshes, one solid and one of see-through shadows, so
 * that two renderers are enough for any number of props. Props places the listed models and
 * scatters the groves, DressLandscape bakes each into both meshes, and the ground's layers join
 * the solid one.
 */
#include "minigames/city/look/Landscape.h"

#include "core/VectorUlti.h"
#include "engine/render/MeshShapes.h"
#include "minigames/city/look/BlockModel.h"
#include "platform/Random.h"

namespace {

// The ground's layers lie this far apart, the topmost just below y = 0.
constexpr float kLayerStep = 0.004f;
constexpr int kRoundEndCorners = 28;

// A band with round ends through the layer's points. Through a single point, it is a disc.
void AddLayer(Mesh& ground, const Json& layer, float height) {
    const Color colour = ReadColour(layer["colour"]);
    const float radius = layer["width"].AsFloat() / 2;
    for (const Json& line : layer["lines"].Items()) {
        // Begins anew with each line, so that the end of one road is not joined to the start of
        // the next.
        std::optional<Vec2> last;
        for (const Json& item : line.Items()) {
            const Vec2 point = VectorUlti::ToVectorXZ(GroundPoint(item));
            // A disc at every point rounds the ends and also fills the gaps where two stretches
            // meet at an angle.
            AddPatch(ground, Contours::Circle(point, radius, kRoundEndCorners), height, colour);
            if (last) {
                // At right angles to the stretch and half the width long. From (0, 0) to (4, 0)
                // with a width of 2 it is (0, -1), and the corners run from (0, 1) through (0, -1)
                // and (4, -1) to (4, 1).
                const Vec2 side = glm::normalize(Vec2(point.y - last->y, last->x - point.x)) * radius;
                AddPatch(ground, {*last - side, *last + side, point + side, point - side}, height, colour);
            }
            last = point;
        }
    }
}

Mesh Ground(const Json& layers) {
    Mesh ground;
    // Later layers lie higher and cover earlier ones: three layers lie at -0.012, -0.008 and
    // -0.004.
    for (int i = 0; i < layers.Size(); ++i)
        AddLayer(ground, layers[i], -kLayerStep * static_cast<float>(layers.Size() - i));
    return ground;
}

std::vector<BlockModel> Props(const Json& map, const BlockModels& models) {
    std::vector<BlockModel> props;
    for (const Json& prop : map["props"].Items())
        props.push_back(
            models.Find(prop["model"]).Placed(GroundPoint(prop["at"]), prop.Get("yaw", 0.0f), prop.Get("scale", 1.0f)));

    // Its own sequence, so that the map looks the same at every visit.
    RandomGenerator random;
    // All groves draw from one sequence, so adding a plant to one changes the look of those after
    // it.
    for (const Json& grove : map["groves"].Items()) {
        const Vec3 from = GroundPoint(grove["from"]), to = GroundPoint(grove["to"]);
        const int count = grove["count"].AsInt();
        for (int i = 0; i < count; ++i) {
            // Even steps across and golden-ratio steps along keep the plants apart.
            const float across = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
            // Before the random shift, plants 0 to 3 lie at 0, 0.618, 0.236 and 0.854 of the way
            // along z.
            const float along = Repeat(static_cast<float>(i) * 0.618f + random.Range(0.0f, 0.06f), 1);
            const BlockModel& model = models.Find(random.Pick(grove["models"].Items()));
            // Drawn in its own statement, because C++ leaves the order of a call's arguments open
            // and the scale draws from the same sequence.
            const float yaw = random.Range(0.0f, 360.0f);
            props.push_back(model.Placed(from + (to - from) * Vec3(across, 0, along), yaw, random.Range(0.8f, 1.2f)));
        }
    }
    return props;
}

}  // namespace

void DressLandscape(Node& node, const Json& map, const BlockModels& models) {
    Mesh solid, shadows;
    for (const BlockModel& prop : Props(map, models)) {
        solid.Append(prop.Sunlit());
        shadows.Append(prop.Shadow());
    }
    solid.Append(Ground(map["ground"]));
    node.AddChild("Land").Add<MeshRenderer>(std::move(solid), BlockModel::SunlitMaterial());
    node.AddChild("Shadows").Add<MeshRenderer>(std::move(shadows), BlockModel::ShadowMaterial()).sortingOrder = -1;
}
