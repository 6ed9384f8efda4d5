// Low-poly models put together from coloured blocks, with the sun's light and shadow baked in.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "platform/Json.h"

// It stands on y = 0 and faces -z.
struct BlockModel {
    std::vector<Mesh> blocks;

    BlockModel Placed(Vec3 position, float yaw, float scale = 1) const;
    float Height() const;
    // What stands when the work has reached that height: a block that is under way is squashed to fit.
    BlockModel Below(float height) const;
    // The blocks that are not whole at that height.
    BlockModel Unfinished(float height) const;

    // For the two materials below.
    Mesh Sunlit() const;
    Mesh Shadow() const;
    static Material SunlitMaterial() { return {.unlit = true}; }
    static Material ShadowMaterial() { return {.colour = Color::Hex(0x1d3a5c, 0.24f), .unlit = true}; }
};

// Those of tables/city/models.json.
class BlockModels {
public:
    BlockModels();
    // Throws a JsonError for an unknown name.
    const BlockModel& Find(const Json& name) const;

private:
    std::map<std::string, BlockModel> models_;
};

// "#rrggbb"
Color ReadColour(const Json& text);
// [x, z]
Vec3 GroundPoint(const Json& pair);
// Adds a flat, convex patch of ground. The corners are x and z.
void AddPatch(Mesh& mesh, const std::vector<Vec2>& corners, float height, Color colour);
