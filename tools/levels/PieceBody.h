// One bar or chain of the board model, as Box2D bodies. The game's rings weigh next to nothing: here they are points.
#pragma once

#include <box2d/box2d.h>

#include <vector>

#include "levels/BoardModel.h"

namespace levels {

inline b2Vec2 ToBox2D(Vec2 vector) {
    return {vector.x, vector.y};
}

class PieceBody {
public:
    // Its fixtures carry `index` as their user data, and its hinges hang on `ground`.
    PieceBody(b2Body& ground, const PieceData& data, int index, const Wobble& wobble);

    int RingCount() const { return static_cast<int>(rings_.size()); }
    Vec2 RingPosition(int ring) const;
    // The ring within `tolerance` of the point, or -1.
    int RingAt(Vec2 point, float tolerance) const;
    bool Touches(Vec2 point, float radius) const;
    // Of the first link only.
    Vec2 Momentum() const;
    // Far enough above or below the board to count as fallen.
    bool HasLeft(float zoom) const;
    bool IsAwake() const;
    bool IsAtRest() const;
    std::vector<Vec3> Poses() const;

    void Place(const std::vector<Vec3>& poses);
    // Hangs the piece on the holes that `state` pins it to, or takes a fallen one out of the world.
    void Fasten(const PieceState& state, const std::vector<HoleData>& holes);
    void Push(int ring);
    void Wake();
    void BeforeStep();
    void AfterStep();

private:
    struct Ring {
        b2Body* link;
        b2Vec2 local;
    };

    void BuildBar();
    void BuildChain();
    b2Body& AddLink(Vec2 position, float radians);
    void AddShape(b2Body& link, const b2Shape& shape);
    void AddCapsule(b2Body& link, float length, float radius);
    void Weigh(size_t link, float mass);
    b2Joint* Hinge(b2Body& first, b2Vec2 onFirst, b2Body& second, b2Vec2 onSecond, float friction = 0);
    void MeasureBounds();
    float Speed() const;

    b2Body* ground_;
    const PieceData* data_;
    int index_;
    Wobble wobble_;
    std::vector<b2Body*> links_;
    std::vector<b2MassData> masses_;
    std::vector<Ring> rings_;
    std::vector<b2Joint*> hinges_;
    b2AABB bounds_;
    bool pinned_ = false;
    float stillSeconds_ = 0;
};

}  // namespace levels
