// What a character sees: a fan of rays along the ground, drawn as a cone that stops at whatever is in the way.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Node.h"

class Character;
class MeshRenderer;
struct ConeFOVData;
struct Mesh;

// The cone starts at its renderer's node, and is centred on that node's forward axis.
class FieldOfView {
public:
    FieldOfView(Character& character, MeshRenderer& meshFilter);

    const ConeFOVData& Parameter() const { return *parameter; }
    // Comes before everything else. Throws for fewer than two rays.
    void SetParameter(std::shared_ptr<const ConeFOVData> data);
    int RayCount() const;
    float FovAngle() const;
    float ViewDistance() const;

    // Casts the rays afresh.
    void DrawFieldOfView();
    void DeleteFieldOfView();
    // As of the last draw, each once: the others that can be killed, and what can be broken.
    const std::vector<Ref<Character>>& Characters() const { return characters_; }
    const std::vector<Ref<Node>>& BreakableObjectsInView() const { return breakableObjectsInView; }

    // By geometry alone, for a thing of that half-width.
    bool IsInRange(Vec3 point, float size) const;
    bool IsInRangeIgnoreDistance(Vec3 point, float size) const;

    static bool CheckCharacter(Node& node);
    bool CheckBreakableObject(const Node& node) const;

private:
    void Handle(Node& seen);

    Ref<Character> character;
    Ref<MeshRenderer> meshFilter;
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<const ConeFOVData> parameter;
    std::vector<const Node*> handled_;
    std::vector<Ref<Node>> breakableObjectsInView;
    std::vector<Ref<Character>> characters_;
};
