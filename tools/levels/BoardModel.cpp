/*
 * Plays a board in fixed Box2D steps and applies the rules for pins, falls and specials after each
 * one. The rules live in `state_` and the bodies in `physics_`, and the contact filter reads the
 * pins straight from `state_`, so a change to a piece's pins or its fall has to be followed by
 * Fasten. A turn is Move, which releases the old screw only after the flight, and then Settle,
 * which steps until all is quiet. Poses and leaning are copied back into `state_` only by Settle,
 * so a state is worth keeping for Restore after that, not straight after Move.
 */
#include "levels/BoardModel.h"

#include <algorithm>
#include <set>
#include <utility>

#include "board/level/BoardMetrics.h"
#include "board/physics/PieceTuning.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/scene/Time.h"
#include "levels/PieceBody.h"

namespace levels {
namespace {

using namespace BoardMetrics;
using namespace PieceTuning;

constexpr int kVelocityIterations = 16;
constexpr int kPositionIterations = 8;
constexpr float kFlightSeconds = 0.28f;
constexpr float kLongestSettling = 10;
// A ring this close to a hole lets a screw through.
constexpr float kAligned = 0.0346f;
constexpr float kSweptRadius = 0.4f;
// The momentum that cracks ice.
constexpr float kHardHit = 0.633f;
// How long the cap of a countdown and a padlock take to come off.
constexpr float kUncapSeconds = 0.5f;
constexpr float kUnlockSeconds = 1.3f;

}  // namespace

int PieceState::PinCount() const {
    return static_cast<int>(std::ranges::count_if(pins, [](int hole) { return hole >= 0; }));
}

int BoardState::PiecesLeft() const {
    return static_cast<int>(std::ranges::count(pieces, false, &PieceState::fallen));
}

int BoardState::HeldBy(int hole) const {
    int held = 0;
    for (const PieceState& piece : pieces) held += static_cast<int>(std::ranges::count(piece.pins, hole));
    return held;
}

// A fixture's user data is its piece's index or, after those, its hole's.
struct BoardModel::Physics : b2ContactFilter {
    // The pieces come before the bolts because AddBolt numbers its fixture from `pieces.size()`.
    // With 5 pieces, the bolt of hole 0 gets 5 and that of hole 2 gets 7. There is a bolt for
    // every hole, even an empty one, so that a bolt's index is its hole's; Restore and Move enable
    // the ones that hold a screw.
    Physics(const LevelData& level, const BoardState& state, const Wobble& wobble) : level(level), state(state) {
        world.SetContactFilter(this);
        const b2BodyDef fixed;
        b2Body& ground = *world.CreateBody(&fixed);
        for (const PieceData& piece : level.pieces) pieces.emplace_back(ground, piece, pieces.size(), wobble);
        for (const HoleData& hole : level.holes) AddBolt(hole.position);
    }

    void AddBolt(Vec2 position) {
        b2BodyDef body;
        body.position = ToBox2D(position);
        b2CircleShape disc;
        disc.m_radius = kBoltRadius;
        b2FixtureDef definition;
        definition.shape = &disc;
        definition.friction = kBoltFriction;
        definition.restitution = kBoltBounciness;
        definition.userData.pointer = pieces.size() + bolts.size();
        bolts.emplace_back(world.CreateBody(&body))->CreateFixture(&definition);
    }

    // Box2D never pairs two static bodies, so the smaller index is always a piece. With 5 pieces,
    // indices 2 and 7 mean piece 2 and hole 2, which collide unless one of the piece's rings is
    // pinned there. Two pieces collide only within a layer, when neither is a chain and they share
    // no screw in the level data. That last test uses the starting screws, so such a pair still
    // passes through each other after the screws have moved.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        const auto [piece, other] = std::minmax(a->GetUserData().pointer, b->GetUserData().pointer);
        if (other >= pieces.size())
            return std::ranges::count(state.pieces[piece].pins, static_cast<int>(other - pieces.size())) == 0;
        const PieceData &first = level.pieces[piece], &second = level.pieces[other];
        return first.layer == second.layer && !first.IsChain() && !second.IsChain() &&
               std::ranges::find_first_of(first.screws, second.screws) == first.screws.end();
    }

    // Box2D lists a contact as soon as the bounding boxes overlap, so only a touching one counts.
    bool IsLeanedOn(int hole) const {
        for (const b2ContactEdge* edge = bolts[hole]->GetContactList(); edge; edge = edge->next)
            if (edge->contact->IsTouching()) return true;
        return false;
    }

    // What rested on a screw that has gone must not sleep on in mid-air.
    void WakeAll() {
        for (PieceBody& piece : pieces) piece.Wake();
    }

    const LevelData& level;
    // Refers to the model's own `state_`, so the filter sees new pins without being told.
    const BoardState& state;
    // Declared before the pieces, so it is built before them and destroyed after them.
    b2World world{ToBox2D(Physics2D::kGravity)};
    std::vector<PieceBody> pieces;
    std::vector<b2Body*> bolts;
    // Pairs of a special and a piece that is inside it.
    std::set<std::pair<int, int>> insideIce;
    // Until then, a cap or a padlock is still coming off.
    float openingUntil = 0;
};

// `state_` is declared before `physics_`, so the reference handed to Physics is to a finished
// object. The bodies are built first because the starting poses and rings are read from them.
BoardModel::BoardModel(const LevelData& level, Wobble wobble)
    : level_(level), wobble_(wobble), physics_(std::make_unique<Physics>(level, state_, wobble)) {
    // A screw is named after its first hole: screwed, empty, screwed gives 0, -1, 2.
    for (const HoleData& hole : level.holes)
        start_.screws.push_back(hole.kind == HoleKind::Screwed ? static_cast<int>(start_.screws.size()) : -1);
    start_.leanedOn.resize(level.holes.size());
    for (size_t i = 0; i < level.pieces.size(); ++i) {
        const PieceBody& body = physics_->pieces[i];
        PieceState piece{body.Poses(), std::vector(body.RingCount(), -1)};
        // The level lists holes, not rings, so the ring for each screw is found by its position.
        for (int hole : level.pieces[i].screws) piece.pins[body.RingAt(level.holes[hole].position, kAligned)] = hole;
        start_.pieces.push_back(piece);
    }
    for (const SpecialData& special : level.specials) {
        const bool isShut = special.kind == SpecialKind::Lock || (special.kind == SpecialKind::Switch && !special.open);
        start_.counts.push_back(isShut ? 1 : special.count);
    }
    // Restore compares the old pieces with the new ones, so there must be as many of them. Their
    // empty pin lists differ from those of any piece with rings, which makes the first Restart
    // fasten all of these.
    state_.pieces.resize(level.pieces.size());
    Restart();
}

BoardModel::~BoardModel() = default;

// Touches only what differs, which keeps jumping between states cheap: a piece is fastened again
// when its pins or its fall changed, and placed again when it is awake or its poses are not
// exactly the same.
void BoardModel::Restore(const BoardState& state) {
    const BoardState before = std::exchange(state_, state);
    for (size_t hole = 0; hole < state.screws.size(); ++hole)
        physics_->bolts[hole]->SetEnabled(state.screws[hole] >= 0);
    for (size_t i = 0; i < state.pieces.size(); ++i) {
        PieceBody& body = physics_->pieces[i];
        const PieceState &was = before.pieces[i], &piece = state.pieces[i];
        if (was.pins != piece.pins || was.fallen != piece.fallen) body.Fasten(piece, level_.holes);
        if (!piece.fallen && (body.IsAwake() || body.Poses() != piece.poses)) body.Place(piece.poses);
    }
    // The saved state was at rest, so nothing is still coming off. Pieces that already lie in ice
    // are noted as inside, or their next small movement could count as a new hit.
    physics_->openingUntil = 0;
    physics_->insideIce.clear();
    for (size_t s = 0; s < level_.specials.size(); ++s)
        for (size_t i = 0; i < state.pieces.size() && level_.specials[s].kind == SpecialKind::Ice; ++i)
            if (physics_->pieces[i].Touches(level_.holes[level_.specials[s].hole].position, kBlockerRadius))
                physics_->insideIce.emplace(s, i);
}

// Clearing the pins keeps a fallen piece out of HeldBy and out of the search for pins in Move.
// Called directly, this leaves the countdowns alone; CountFall is what lowers them.
void BoardModel::RemovePiece(int piece) {
    PieceState& state = state_.pieces[piece];
    state.fallen = true;
    std::ranges::fill(state.pins, -1);
    physics_->pieces[piece].Fasten(state, level_.holes);
}

// A weak special belongs to a screw and follows it: if screw 4 now sits in hole 7, then
// `screws[7]` is 4 and hole 7 is blocked once the count is 0. The others belong to a hole and
// block it while their count is above 0. A lock or countdown at 0 also blocks until
// `openingUntil`, a single time that all of them share.
bool BoardModel::IsBlocked(int hole) const {
    for (size_t i = 0; i < level_.specials.size(); ++i) {
        const SpecialData& special = level_.specials[i];
        const int count = state_.counts[i];
        const bool isSlow = special.kind == SpecialKind::Lock || special.kind == SpecialKind::CountDown;
        if (special.kind == SpecialKind::Weak) {
            if (special.hole == state_.screws[hole] && count == 0) return true;
        } else if (special.hole == hole && (count > 0 || (isSlow && state_.seconds < physics_->openingUntil))) {
            return true;
        }
    }
    return false;
}

bool BoardModel::CanLift(int hole) const {
    return state_.screws[hole] >= 0 && !IsBlocked(hole);
}

// A piece over the hole is no obstacle if one of its rings lines up with it. The margin tightens
// both tests: 0.02 widens the covering radius by 0.04 and narrows the alignment from 0.0346 to
// 0.0146.
bool BoardModel::IsFree(int hole, float margin) const {
    const HoleData& data = level_.holes[hole];
    if (state_.screws[hole] >= 0 || data.kind == HoleKind::Covered || data.kind == HoleKind::Secret) return false;
    for (size_t i = 0; i < state_.pieces.size(); ++i) {
        const PieceBody& body = physics_->pieces[i];
        if (!state_.pieces[i].fallen && body.Touches(data.position, kCoveringRadius + 2 * margin) &&
            body.RingAt(data.position, kAligned - margin) < 0)
            return false;
    }
    return !IsBlocked(hole);
}

bool BoardModel::IsSwept(int hole) const {
    return MovingPieceTouches(level_.holes[hole].position, kSweptRadius);
}

int BoardModel::RingsOver(int hole) const {
    int rings = 0;
    for (size_t i = 0; i < state_.pieces.size(); ++i)
        rings += !state_.pieces[i].fallen && physics_->pieces[i].RingAt(level_.holes[hole].position, kAligned) >= 0;
    return rings;
}

bool BoardModel::MovingPieceTouches(Vec2 point, float radius) const {
    return std::ranges::any_of(physics_->pieces,
                               [&](const PieceBody& body) { return !body.IsAtRest() && body.Touches(point, radius); });
}

bool BoardModel::IsAtRest() const {
    return std::ranges::all_of(physics_->pieces, &PieceBody::IsAtRest) && state_.seconds >= physics_->openingUntil;
}

// CountMove comes first because it looks up the weak screw by `screws[from]`, which the next line
// clears. Moving screw 2 from hole 2 to hole 5 leaves `screws[5]` at 2 and `screws[2]` at -1.
// During the flight both bolts are enabled and the old pins still hold, so a piece with rings at
// both holes hangs from both.
void BoardModel::Move(int from, int to) {
    CountMove(from);
    state_.screws[to] = std::exchange(state_.screws[from], -1);
    for (size_t i = 0; i < state_.pieces.size(); ++i) {
        PieceBody& body = physics_->pieces[i];
        if (state_.pieces[i].fallen || !body.Touches(level_.holes[to].position, kBoltRadius)) continue;
        // Has to be written before Wait steps the world, or the filter would let the new bolt push
        // away the piece that it goes through.
        if (const int ring = body.RingAt(level_.holes[to].position, kAligned); ring >= 0)
            state_.pieces[i].pins[ring] = to;
        body.Fasten(state_.pieces[i], level_.holes);
    }
    physics_->bolts[to]->SetEnabled(true);
    Wait(kFlightSeconds);

    physics_->bolts[from]->SetEnabled(false);
    for (size_t i = 0; i < state_.pieces.size(); ++i) {
        PieceState& piece = state_.pieces[i];
        PieceBody& body = physics_->pieces[i];
        if (const auto pin = std::ranges::find(piece.pins, from); pin != piece.pins.end()) {
            *pin = -1;
            body.Fasten(piece, level_.holes);
            body.Push(static_cast<int>(pin - piece.pins.begin()));
        }
    }
    physics_->WakeAll();
    // Long enough for what leaned on the screw to start moving.
    Wait(3 * Time::kFixedStep);
}

void BoardModel::CountMove(int from) {
    for (size_t i = 0; i < level_.specials.size(); ++i) {
        const SpecialData& special = level_.specials[i];
        int& count = state_.counts[i];
        if (special.kind == SpecialKind::Weak && special.hole == state_.screws[from]) --count;
        // Each move flips a switch between 1 and 0. Lifting the screw out of the switch's own hole
        // makes it -1, which no later move changes and which blocks nothing.
        if (special.kind == SpecialKind::Switch && count >= 0) count = special.hole == from ? -1 : 1 - count;
    }
}

void BoardModel::Wait(float seconds) {
    // Rounds to whole steps: if a step were 0.02 s, a flight of 0.28 s would take 14. A wait of 0
    // takes none.
    for (int steps = RoundToInt(seconds / Time::kFixedStep); steps > 0; --steps) Step();
}

// The answer is taken before the lingering, while the poses and the leaning are recorded after it,
// so they show the board as the player would find it.
bool BoardModel::Settle() {
    const float deadline = state_.seconds + kLongestSettling;
    while (!IsAtRest() && !state_.blownUp && state_.seconds < deadline) Step();
    const bool settled = IsAtRest();
    Wait(wobble_.linger);
    for (size_t i = 0; i < state_.pieces.size(); ++i) state_.pieces[i].poses = physics_->pieces[i].Poses();
    for (size_t hole = 0; hole < state_.screws.size(); ++hole) state_.leanedOn[hole] = physics_->IsLeanedOn(hole);
    return settled;
}

void BoardModel::Step() {
    // Time passes even when every piece sleeps. Otherwise `openingUntil` would never be reached
    // and IsAtRest would stay false.
    state_.seconds += Time::kFixedStep;
    std::vector<PieceBody>& bodies = physics_->pieces;
    if (std::ranges::none_of(bodies, &PieceBody::IsAwake)) return;
    for (PieceBody& body : bodies)
        if (body.IsAwake()) body.BeforeStep();
    physics_->world.Step(Time::kFixedStep, kVelocityIterations, kPositionIterations);

    for (int i = 0; i < std::ssize(bodies); ++i) {
        // Asked again because the world's step may have put the piece to sleep.
        if (!bodies[i].IsAwake()) continue;
        bodies[i].AfterStep();
        TouchSpecials(i);
        // A piece that is out of view but still pinned has not fallen. The specials are touched
        // first, while the piece is still on the board.
        if (bodies[i].HasLeft(level_.zoom) && state_.pieces[i].PinCount() == 0) CountFall(i);
    }
    if (onMotion) onMotion();
}

void BoardModel::CountFall(int piece) {
    RemovePiece(piece);
    // The test for more than 0 keeps a finished countdown from going on below zero and from
    // starting its uncapping again. A count of 2 opens at the second fall.
    for (size_t i = 0; i < level_.specials.size(); ++i)
        if (level_.specials[i].kind == SpecialKind::CountDown && state_.counts[i] > 0 && --state_.counts[i] == 0)
            physics_->openingUntil = state_.seconds + kUncapSeconds;
}

void BoardModel::TouchSpecials(int piece) {
    const PieceBody& body = physics_->pieces[piece];
    for (int i = 0; i < std::ssize(level_.specials); ++i) {
        const SpecialData& special = level_.specials[i];
        int& count = state_.counts[i];
        if (special.kind == SpecialKind::Bomb) {
            state_.blownUp |= body.Touches(special.position, kSpecialRadius);
        } else if (special.kind == SpecialKind::Lock && count > 0 && body.Touches(special.position, kSpecialRadius)) {
            count = 0;
            physics_->openingUntil = state_.seconds + kUnlockSeconds;
        } else if (special.kind == SpecialKind::Ice && count > 0) {
            if (!body.Touches(level_.holes[special.hole].position, kBlockerRadius)) {
                // One pass through the ice is one hit at most: the pair stays in the set until the
                // piece has left. It is entered before the momentum is tested, so a piece that
                // drifts in slowly does not count even if it speeds up inside.
                physics_->insideIce.erase({i, piece});
            } else if (physics_->insideIce.emplace(i, piece).second && glm::length(body.Momentum()) >= kHardHit) {
                --count;
            }
        }
    }
}

}  // namespace levels
