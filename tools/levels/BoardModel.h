// A board's physics and rules without the game around them. It can be put back to an earlier state, and it runs fast
// enough to search with, because only the pieces that can move cost anything. What it finds is then proved in the game.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "board/level/LevelData.h"

namespace levels {

// A small departure from the game's constants. What still works under several of them does not hang on luck.
struct Wobble {
    float push = 1;
    float friction = 1;
    float damping = 1;
    // How long the player lingers once the pieces seem to be at rest.
    float linger = 0;
};

struct PieceState {
    // Of each link: x, y and the angle in radians.
    std::vector<Vec3> poses;
    // Of each ring: the hole that it is pinned to, or -1.
    std::vector<int> pins;
    bool fallen = false;

    int PinCount() const;
    bool operator==(const PieceState&) const = default;
};

struct BoardState {
    std::vector<PieceState> pieces;
    // Of each hole: its screw, known by the hole that it started in, or -1.
    std::vector<int> screws;
    // Of each hole: a piece that could move rests against its screw.
    std::vector<bool> leanedOn;
    // Of each special: the hits, falls or moves left; 1 for a lock or a switch that is shut, -1 for a dropped switch.
    std::vector<int> counts;
    float seconds = 0;
    bool blownUp = false;

    int PiecesLeft() const;
    bool IsWon() const { return !blownUp && PiecesLeft() == 0; }
    // How many pieces the screw in that hole goes through.
    int HeldBy(int hole) const;
};

class BoardModel {
public:
    // How much clearer than the game demands a hole must be before a solution may count on it.
    static constexpr float kSafeMargin = 0.02f;

    // The level must outlive the model.
    explicit BoardModel(const LevelData& level, Wobble wobble = {});
    ~BoardModel();

    const LevelData& Level() const { return level_; }
    const BoardState& State() const { return state_; }
    // To a state in which everything was at rest.
    void Restore(const BoardState& state);
    void Restart() { Restore(start_); }
    // As the difficulty assist does.
    void RemovePiece(int piece);

    bool CanLift(int hole) const;
    bool IsFree(int hole, float margin = 0) const;
    // A moving piece is close to the hole.
    bool IsSwept(int hole) const;
    // How many pieces a screw driven into the hole would pin.
    int RingsOver(int hole) const;
    bool MovingPieceTouches(Vec2 point, float radius) const;
    bool IsAtRest() const;

    // Takes as long as the screw's flight.
    void Move(int from, int to);
    void Wait(float seconds);
    // False when the pieces are still moving after a long while.
    bool Settle();

    // Called after each step in which something moves.
    std::function<void()> onMotion;

private:
    struct Physics;

    void Step();
    void CountFall(int piece);
    void TouchSpecials(int piece);
    void CountMove(int from);
    bool IsBlocked(int hole) const;

    const LevelData& level_;
    Wobble wobble_;
    BoardState state_;
    BoardState start_;
    std::unique_ptr<Physics> physics_;
};

}  // namespace levels
