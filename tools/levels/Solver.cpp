// A beam search from one state of rest to the next. The weights in its estimates were found by trial.
#include "levels/Solver.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

namespace levels {
namespace {

// Tried from the narrowest up; a wider beam is searched only when no solution from the narrower
// ones was accepted.
constexpr int kBeamWidths[] = {3, 5, 10};
// How many of the wobbles are followed during the search itself, taken from the front of
// Wobbles(), which must hold at least this many. The others come into play only in the final
// stress test.
constexpr int kDoubters = 2;
constexpr int kChildrenPerNode = 5;
// When none of those proves dependable.
constexpr int kChildrenInNeed = 30;
// The search gives up after this many moves without a new best.
constexpr int kStaleMoves = 12;
// A move after which the pieces are quiet as soon as this needs no wait.
constexpr float kNoWaitSeconds = 0.4f;
constexpr float kSamePosition = 0.15f;

struct SearchNode {
    BoardState state;
    Solution moves;
    // Points into the beam of the previous round. It is valid only until Run replaces that beam,
    // so it must not be followed once Advance has returned.
    const SearchNode* parent = nullptr;
    float cost = 0;
    // Where the same moves lead under each wobble.
    std::vector<BoardState> wobbled;
};

// By the first and the last link: enough to tell one resting place from another.
bool RestsAlike(const PieceState& a, const PieceState& b) {
    if (a.fallen || b.fallen) return a.fallen == b.fallen;
    const auto near = [](Vec3 p, Vec3 q) { return glm::distance(p, q) < kSamePosition; };
    return a.pins == b.pins && near(a.poses.front(), b.poses.front()) && near(a.poses.back(), b.poses.back());
}

// A coarse key by which the search treats two boards as the same. It notes which holes are filled
// but not by which screw, and heights to the nearest half unit: 1.3 and 1.4 both give 3. Sideways
// position and angle are left out.
std::vector<int> Fingerprint(const BoardState& state) {
    std::vector<int> print = state.counts;
    for (int screw : state.screws) print.push_back(screw >= 0);
    for (const PieceState& piece : state.pieces) {
        print.push_back(piece.fallen ? -1 : piece.PinCount());
        if (!piece.fallen) print.push_back(RoundToInt(2 * piece.poses.front().y));
    }
    return print;
}

class BeamSearch {
public:
    BeamSearch(const LevelData& level, uint64_t seed) : model_(level), start_(model_.State()), random_(seed) {
        for (const Wobble& wobble : Wobbles().first(kDoubters))
            doubters_.push_back(std::make_unique<BoardModel>(level, wobble));
    }

    // The first two ways to win that it comes upon, or fewer.
    std::vector<Solution> Run(int width) {
        // Positions kept by a narrower run must not block this one. The random generator is not
        // reset, so each run also ranks moves differently.
        seen_.clear();
        std::vector<SearchNode> beam{{.state = start_, .wobbled = std::vector(kDoubters, start_)}};
        float best = INFINITY;
        for (int stale = 0; stale < kStaleMoves && !beam.empty(); ++stale) {
            std::vector<SearchNode> next = Advance(beam, width, kChildrenPerNode);
            // An empty result means that nothing was added to seen_, so the same beam can be
            // expanded again with more children per node.
            if (next.empty()) next = Advance(beam, width, kChildrenInNeed);
            beam = std::move(next);
            std::vector<Solution> wins;
            for (const SearchNode& node : beam) {
                if (node.state.IsWon() && wins.size() < 2) wins.push_back(node.moves);
                if (const float work = WorkLeft(node.state); work < best) {
                    best = work;
                    // The loop's increment turns this into 0, so a new best gives the search its
                    // full allowance of moves again.
                    stale = -1;
                }
            }
            if (!wins.empty()) return wins;
        }
        return {};
    }

private:
    std::vector<int> FreeHoles() const {
        std::vector<int> holes;
        for (int hole = 0; hole < std::ssize(start_.screws); ++hole)
            if (model_.IsFree(hole, BoardModel::kSafeMargin)) holes.push_back(hole);
        return holes;
    }

    // Roughly, in moves.
    float WorkLeft(const BoardState& state) const {
        float work = 0;
        for (int hole = 0; hole < std::ssize(state.screws); ++hole) work += 0.4f * (state.HeldBy(hole) > 0);
        for (const PieceState& piece : state.pieces) {
            if (piece.fallen) continue;
            // The last pins count most, so that the few empty holes are spent on one piece at a time.
            const int pins = piece.PinCount();
            // With 3, 2, 1 and 0 pins this gives about 2.07, 1.8, 1 and 0.9, and a fallen piece
            // adds nothing. Going from 3 pins to 2 thus saves only 0.27, but from 2 to 1 saves
            // 0.8.
            work += pins == 0 ? 0.9f : pins == 1 ? 1.0f : 2.6f - 1.6f / pins;
        }
        for (size_t i = 0; i < state.counts.size(); ++i) {
            const SpecialKind kind = model_.Level().specials[i].kind;
            if (kind == SpecialKind::Ice || kind == SpecialKind::Lock) work += 1.5f * state.counts[i];
        }
        return work;
    }

    // How many screws lie in the way of the pieces, the looser ones counting more.
    float Obstruction(const BoardState& state) const {
        const LevelData& level = model_.Level();
        float screws = 0;
        for (size_t i = 0; i < state.pieces.size(); ++i) {
            const PieceState& piece = state.pieces[i];
            if (piece.fallen) continue;
            const float weight = piece.PinCount() == 0 ? 1 : piece.PinCount() == 1 ? 0.5f : 0.3f;
            for (size_t hole = 0; hole < state.screws.size(); ++hole) {
                const Vec2 offset = level.holes[hole].position - Vec2(piece.poses.front());
                // Ahead means below the piece, or above it for an anti-gravity one. Only screws
                // less than 0.7 to either side of its first link count.
                const bool isAhead = (offset.y < 0) != level.pieces[i].antiGravity;
                screws += weight * (state.screws[hole] >= 0 && isAhead && std::abs(offset.x) < 0.7f);
            }
        }
        return screws;
    }

    // A guess from the geometry alone, so that the likely moves are simulated first.
    float Promise(const BoardState& state, int from, int to) {
        float promise = (state.HeldBy(from) > 0) + 1.5f * state.leanedOn[from] - std::min(2, model_.RingsOver(to));
        // The fewer pins a piece has, the more lifting one is worth: 1.5 for its only pin, 0.5 for
        // one of three.
        for (const PieceState& piece : state.pieces)
            if (std::ranges::count(piece.pins, from)) promise += 1.5f / piece.PinCount();
        // The random part is large enough to reorder moves of similar promise, which is how seeds
        // come to search differently.
        return promise + random_.Range(0.0f, 2.0f);
    }

    // Asks model_ which holes are free and which screws can be lifted, so model_ must already
    // stand at `state`. The list is complete before Expand plays the first move and changes the
    // model.
    std::vector<SolutionMove> LikelyMoves(const BoardState& state) {
        std::vector<std::pair<float, SolutionMove>> ranked;
        for (int to : FreeHoles())
            for (int from = 0; from < std::ssize(state.screws); ++from)
                if (model_.CanLift(from)) ranked.push_back({Promise(state, from, to), {from, to}});
        std::ranges::sort(ranked, std::greater(), [](const auto& entry) { return entry.first; });
        std::vector<SolutionMove> moves;
        moves.reserve(ranked.size());
        for (const auto& entry : ranked) moves.push_back(entry.second);
        return moves;
    }

    // True only if the pieces come to rest without the board blowing up. The model is left at the
    // outcome, which the callers then read.
    static bool Play(BoardModel& model, const BoardState& from, const SolutionMove& move) {
        model.Restore(from);
        model.Move(move.from, move.to);
        return model.Settle() && model.IsAtRest() && !model.State().blownUp;
    }

    // Adds up to `wanted` children, taking the most promising moves first. Moves that fail to
    // settle or lead to a position already kept are passed over and do not count.
    void Expand(const SearchNode& node, int wanted, std::vector<SearchNode>& children) {
        model_.Restore(node.state);
        int found = 0;
        for (SolutionMove move : LikelyMoves(node.state)) {
            if (!Play(model_, node.state, move)) continue;
            const BoardState& state = model_.State();
            const float freeHoles = std::min<float>(FreeHoles().size(), 3);
            // With no free hole left no further move can be made, so such a position is useful
            // only if it is already won.
            if ((freeHoles == 0 && !state.IsWon()) || seen_.contains(Fingerprint(state))) continue;

            // Compares the time the move took to come to rest: after 0.3 s the next tap may follow
            // at once, after 0.5 s the solution has to wait.
            move.settle = state.seconds - node.state.seconds > kNoWaitSeconds;
            const float cost = WorkLeft(state) - 0.6f * freeHoles + 0.08f * state.seconds + 0.1f * Obstruction(state) +
                               random_.Range(0.0f, 0.4f);
            // Lower cost is better, and minus infinity puts wins at the front of the sorted
            // children. The state is copied here because the next Play overwrites the model's.
            children.push_back({state, node.moves, &node, state.IsWon() ? -INFINITY : cost});
            children.back().moves.push_back(move);
            if (++found == wanted) return;
        }
    }

    // Repeats the node's last move from where each wobble had left the parent, and demands the
    // same counts and resting places. The outcomes are appended in the order of doubters_, so that
    // the node's own children can be tested in turn.
    bool IsDependable(SearchNode& node) {
        const SolutionMove& move = node.moves.back();
        for (int i = 0; i < kDoubters; ++i) {
            BoardModel& model = *doubters_[i];
            model.Restore(node.parent->wobbled[i]);
            if (!model.IsFree(move.to) || !Play(model, node.parent->wobbled[i], move)) return false;
            const BoardState& state = node.wobbled.emplace_back(model.State());
            if (state.counts != node.state.counts || !std::ranges::equal(state.pieces, node.state.pieces, RestsAlike))
                return false;
        }
        return true;
    }

    std::vector<SearchNode> Advance(const std::vector<SearchNode>& beam, int width, int childrenPerNode) {
        std::vector<SearchNode> children;
        for (const SearchNode& node : beam) Expand(node, childrenPerNode, children);
        std::ranges::sort(children, {}, &SearchNode::cost);
        std::vector<SearchNode> kept;
        for (SearchNode& child : children) {
            if (std::ssize(kept) == width) break;
            // Expand compared only with positions kept earlier, so two children of this round can
            // still be alike; the cheaper one wins. This check also comes before the costly replay
            // under the wobbles.
            if (seen_.contains(Fingerprint(child.state)) || !IsDependable(child)) continue;
            // Only dependable positions are recorded, so one that failed here may still be reached
            // by another route.
            seen_.insert(Fingerprint(child.state));
            kept.push_back(std::move(child));
        }
        return kept;
    }

    // Must be declared before start_, which is initialised from its state.
    BoardModel model_;
    BoardState start_;
    std::vector<std::unique_ptr<BoardModel>> doubters_;
    RandomGenerator random_;
    std::set<std::vector<int>> seen_;
};

// Drops the waits that the outcome does not depend on, until the solution is quick enough.
bool Hasten(const LevelData& level, Solution& solution, float seconds, StressTest& test) {
    BoardModel model(level);
    const auto isQuickEnough = [&] {
        model.Restart();
        return Rehearse(model, solution, kBriskPace) && model.State().seconds <= seconds;
    };
    if (isQuickEnough()) return true;
    // Works from the last move back and skips those without a wait. A wait is put back if the
    // stress test fails without it, so a solution that survived on entry still does at the end.
    for (auto move = solution.rbegin(); move != solution.rend(); ++move) {
        if (!std::exchange(move->settle, false)) continue;
        move->settle = !test.Survives(solution);
        if (!move->settle && isQuickEnough()) return true;
    }
    return false;
}

}  // namespace

std::optional<Solution> FindSolution(const LevelData& level, float seconds, uint64_t seed) {
    BeamSearch search(level, seed);
    StressTest test(level);
    for (const int width : kBeamWidths) {
        for (Solution& solution : search.Run(width)) {
            // Rehearse settles after the last move anyway, so this wait would be redundant. A win
            // found by the search has at least one move, so back() is valid.
            solution.back().settle = false;
            if (test.Survives(solution) && Hasten(level, solution, seconds, test)) return solution;
        }
    }
    return std::nullopt;
}

}  // namespace levels
