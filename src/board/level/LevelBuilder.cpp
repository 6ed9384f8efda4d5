/*
 * Builds a level's nodes and registers them with the WorldAPI on the root. BoardBuilder makes the
 * holes with their screws first, then the pieces, the specials, the tutorials and the hints, since
 * the later steps look up the earlier ones by hole index. Whatever must vanish together with the
 * panel goes under one Fittings node, which is switched off as a whole. The components that run
 * the board as a whole are added after its contents, with the LevelManager at the end.
 */
#include "board/level/LevelBuilder.h"

#include <algorithm>

#include "board/boosters/CanvasButtonBooster.h"
#include "board/level/BoardMetrics.h"
#include "board/level/LevelData.h"
#include "board/level/PieceBuilder.h"
#include "board/look/PanelLook.h"
#include "board/look/SpecialLooks.h"
#include "board/physics/Physic2DMechanics.h"
#include "board/physics/PieceMotion.h"
#include "board/pieces/HitSounds.h"
#include "board/pieces/Screw.h"
#include "board/pieces/Skins.h"
#include "board/specials/Hazards.h"
#include "board/specials/KeyAndLock.h"
#include "board/specials/SpecialScrews.h"
#include "board/timer/Timer.h"
#include "board/tutorials/HintController.h"
#include "board/tutorials/TutorialController.h"
#include "board/tutorials/TutorialSpecial.h"
#include "board/world/BoardCamera.h"
#include "board/world/FallBackPlane.h"
#include "board/world/WorldAPI.h"
#include "core/events/EventBroker.h"
#include "core/flow/LevelManager.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace {

using namespace BoardMetrics;
namespace Mechanics = Nimbrel::Screw::Mechanics;

Node& AddAt(Node& parent, std::string name, Vec2 position, float depth) {
    Node& node = parent.AddChild(std::move(name));
    node.SetPosition({position, depth});
    return node;
}

class BoardBuilder {
public:
    // Binds a reference to the level that the board holds, so `board.level` must be set before
    // this and stay in place until Build is done.
    BoardBuilder(Node& root, WorldAPI& board)
        : root_(root), fittings_(root.AddChild("Fittings")), board_(board), level_(*board.level) {}

    void Build() {
        BuildPanel(root_, level_.zoom);
        for (const HoleData& hole : level_.holes) AddHole(hole);
        board_.BakeHidingHole();
        for (const PieceData& piece : level_.pieces) AddPiece(piece);
        for (const SpecialData& special : level_.specials) AddSpecial(special);
        AddTutorials();
        AddHints();
        // Nothing may be left hanging in the air when a bomb takes the panel away.
        EventBroker::Instance()->OnDisableAll.Add(fittings_, [&fittings = fittings_] { fittings.SetActive(false); });
    }

private:
    void AddHole(const HoleData& data) {
        const char* kind = data.kind == HoleKind::Secret ? "SecretHole " : "Hole ";
        Node& hole = AddAt(root_, kind + data.name, data.position, kHoleDepth);
        hole.SetTag(BoardTag::kHole);
        hole.SetLayer(BoardLayer::Hole);
        look::DressHole(hole);
        board_.holes.push_back(hole);
        // Holes without a screw get a null entry, which keeps screws_ in step with the level's
        // holes: one index serves for both, and for the board's list of holes as well.
        screws_.push_back(data.kind == HoleKind::Screwed ? &AddBolt(data) : nullptr);
        if (data.kind == HoleKind::Covered) BuildCover(fittings_, data);
    }

    Screw& AddBolt(const HoleData& hole) {
        Node& bolt = AddAt(fittings_, "Screw " + hole.name, hole.position, kBoltDepth);
        auto& screw = bolt.Add<Screw>();
        bolt.Add<ScrewSound>();
        board_.AllPins.push_back(bolt);
        return screw;
    }

    void AddPiece(const PieceData& data) {
        Node& piece = BuildPiece(root_, data);
        // Pins the piece where a screw holds it: a ring that lies within a hole's radius, 0.157,
        // of one of its screws becomes kinematic. Rings over empty holes are left as they were
        // built. Holes are at least a cell, 0.64, apart, so a ring cannot match two of them.
        for (const Node* part : piece.Children()) {
            const auto isThrough = [&](int hole) {
                return glm::distance(Vec2(part->Position()), level_.holes[hole].position) < kHoleRadius;
            };
            if (part->Layer() == BoardLayer::Ring && std::ranges::any_of(data.screws, isThrough))
                part->Get<Rigidbody2D>()->SetKinematic(true);
        }
        // LevelReader lets only a piece with exactly one screw be stiff, so front() exists and is
        // that screw.
        if (data.stiff) piece.Child(0).Add<ReleasePhysic>()._screw = screws_[data.screws.front()];
        board_.AllChains.push_back(piece);
        board_.allPhysicChains.push_back(piece);
    }

    void AddSpecial(const SpecialData& special) {
        switch (special.kind) {
            case SpecialKind::Ice:
                board_.AllIces.emplace_back(AddOver(special.hole, "Ice"))->Add<IceScrew>(special.count);
                break;
            case SpecialKind::CountDown:
                board_.AllCountDownScrew.emplace_back(AddOver(special.hole, "CountDown"))
                    ->Add<CountDownScrew>(special.count);
                break;
            case SpecialKind::Switch:
                // The level file says whether the lock starts open, while the component is told
                // whether it starts closed.
                board_.AllSwitchLock.emplace_back(AddOver(special.hole, "SwitchLock"))->Add<SwitchLock>(!special.open);
                break;
            case SpecialKind::Weak: {
                // The hole must have a screw, which the reader has checked. The node hangs on the
                // screw itself and not on the fittings, so that it travels with it from hole to
                // hole.
                Screw& screw = *screws_[special.hole];
                AddAt(screw.GetNode(), "Weak", level_.holes[special.hole].position, kSpecialDepth)
                    .Add<WeakScrew>(screw, special.count);
                break;
            }
            case SpecialKind::Lock: AddLock(special); break;
            case SpecialKind::Bomb: AddAt(fittings_, "Bomb", special.position, kSpecialDepth).Add<Bomb>(); break;
        }
    }

    Node& AddOver(int hole, const char* name) {
        return AddAt(fittings_, name, level_.holes[hole].position, kSpecialDepth);
    }

    // Locks whose keys have the same position share one key. Its index in keys_ is the pair
    // number: keys at A, B and A again give the pairs 0, 1 and 0, with two keys on the board.
    // Comparing the floats exactly works because equal numbers in the file went through the same
    // arithmetic.
    void AddLock(const SpecialData& special) {
        const auto isItsKey = [&](const Mechanics::Key* key) {
            return Vec2(key->GetNode().Position()) == special.position;
        };
        const size_t pair = std::ranges::find_if(keys_, isItsKey) - keys_.begin();
        // No key was found there, so `pair` is the index that the new one is about to get.
        if (pair == keys_.size())
            keys_.push_back(&AddAt(fittings_, "Key", special.position, kSpecialDepth).Add<Mechanics::Key>(pair));
        auto& lock = AddOver(special.hole, "Lock").Add<Mechanics::Lock>(pair);
        // A shared key collects one listener for each of its locks, so it opens them together.
        keys_[pair]->OnCollectKey.Add(&lock, &Mechanics::Lock::Open);
        board_.AllLocks.push_back(lock);
    }

    // The board switches one of the two on.
    void AddTutorials() {
        const TutorialData& data = level_.tutorial;
        // Both tutorials start inactive, and each is made only if the level has data for it, so
        // either pointer on the board may stay unset.
        if (!data.hand.empty()) {
            board_.oldTutorial = AddOverlay("Tutorial", false);
            auto& tutorial = board_.oldTutorial->Add<TutorialController>();
            for (const int hole : data.hand) tutorial.holesList.push_back(board_.holes[hole]);
        }
        if (data.guidedMoves <= 0) return;
        board_.newTutorial = AddOverlay("TutorialSpecial", false);
        auto& tutorial = board_.newTutorial->Add<TutorialSpecial>();
        tutorial.countTurn = data.guidedMoves;
        tutorial.listHole = board_.holes;
        tutorial.isHasSpecialScrew = !level_.specials.empty();
        if (data.start) tutorial.pointStart = board_.holes[*data.start];
    }

    void AddHints() {
        auto& hints = AddOverlay("Hints", true).Add<HintEditor>();
        hints.GetNode().Add<HintController>(hints);
        // A hole's first screw is the one that leaves it first.
        std::vector<Screw*> unmoved = screws_;
        // Taking the screw out of the list leaves null, so a screw is hinted at most once, in the
        // order of first moves. For A>B B>C A>D, with B empty at the start, only A's own screw is
        // added: B has none in the list, and A's is gone by its second move.
        for (const SolutionMove& move : level_.solution)
            if (Screw* screw = std::exchange(unmoved[move.from], nullptr)) hints.AddHint(*screw);
    }

    // What it holds keeps its size on the screen, however far the camera draws back.
    Node& AddOverlay(const char* name, bool active) {
        Node& overlay = fittings_.AddChild(name, active);
        overlay.SetLocalScale({level_.zoom, level_.zoom, 1});
        return overlay;
    }

    Node& root_;
    // Screws, covers, specials and overlays live here; holes and pieces hang on the root instead.
    Node& fittings_;
    WorldAPI& board_;
    const LevelData& level_;
    // One for each hole; null where it starts empty.
    std::vector<Screw*> screws_;
    // The index is the pair number that a key shares with its locks.
    std::vector<Mechanics::Key*> keys_;
};

}  // namespace

void BuildPanel(Node& root, float zoom) {
    Node& panel = AddAt(root, "Panel", {0, 0}, kPanelDepth);
    panel.SetLocalScale({zoom, zoom, 1});
    panel.Add<BoardController>();
}

// The cover lies just in front of its hole, at 3.99 against 4.0. Its contact mask of 0 keeps
// pieces from colliding with it, so they slide across a covered hole as across an open one.
void BuildCover(Node& parent, const HoleData& hole) {
    Node& cover = AddAt(parent, "Mask " + hole.name, hole.position, kCoverDepth);
    cover.SetTag(BoardTag::kMask);
    cover.SetLayer(BoardLayer::Mask);
    cover.Add<CircleCollider2D>(kBlockerRadius).SetContactMask(0);
    look::DressHoleCover(cover);
    cover.Add<TutAddHole>();
}

void BuildLevel(Node& root, int id) {
    BuildLevel(root, LevelData::Load(id));
}

void BuildLevel(Node& root, std::shared_ptr<const LevelData> level) {
    auto& board = root.Add<WorldAPI>();
    // Must come before BoardBuilder, which reads the level through the board. The shared pointer
    // also keeps the level alive for as long as the board holds it.
    board.level = level;
    BoardBuilder(root, board).Build();
    FallBackPlane::AddVolumes(root, level->zoom);
    root.Add<BoardCamera>(level->zoom);
    root.Add<Physic2DMechanics>();
    root.Add<Timer>(level->duration);
    // Last, so that everything has started by the time it reports the level as loaded.
    root.Add<LevelManager>().worldAPI = board;
}
