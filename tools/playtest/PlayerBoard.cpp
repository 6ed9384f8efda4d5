// The player at the screw board.
#include <fmt/format.h>

#include <algorithm>

#include "board/commands/CommandStack.h"
#include "board/input/PlayerController.h"
#include "board/input/TouchBoltInteractor.h"
#include "board/level/BoardMetrics.h"
#include "board/level/LevelData.h"
#include "board/physics/Physic2DMechanics.h"
#include "board/physics/PieceMotion.h"
#include "board/pieces/Skins.h"
#include "board/world/WorldAPI.h"
#include "core/flow/GameManager.h"
#include "core/flow/LevelManager.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Inspect.h"
#include "liveops/events/sort_board/DCHexSortInteractor.h"
#include "liveops/events/sort_board/DCHexSortPieces.h"
#include "liveops/events/sort_board/DCHexSortTutorial.h"
#include "liveops/events/sort_board/SortBoardData.h"
#include "playtest/Player.h"

namespace {

// For a swing to end, or a lock to open.
constexpr float kBoardPatience = 15;
// For the curtain to leave, or the camera to slide in.
constexpr float kArrivalSeconds = 1.5f;
// A moving piece this near a hole may be over it by the time the screw lands.
constexpr float kSweepRadius = 0.4f;
// FollowSolution plays at this pace: a tap and its pause take 0.15 s, or 9 frames, against 30 at
// kBriskPace.
constexpr float kHastyPace = 0.15f;
// The one id under which StartOnBoard loads a level that was handed over as data.
constexpr int kSubstituteId = 9999;

// Null at each stage of loading: before the game manager, before its level manager, and while that
// has no board yet.
Ref<WorldAPI> CurrentBoard() {
    const auto game = GameManager::Instance();
    return game && game->CurrentLevelManager() ? game->CurrentLevelManager()->worldAPI : nullptr;
}

// A level that is gone counts as decided, so waits that test this end when the level is unloaded
// under them. The game manager itself must exist.
bool IsDecided() {
    const auto level = GameManager::Instance()->CurrentLevelManager();
    return !level || level->Result() != LevelResult::NotDecided;
}

bool IsBusy() {
    // The sort board waits for queued moves too.
    if (GameManager::Instance()->GameMode == GameMode::Daily) return CommandStack::Instance()->CommandCount() > 0;
    return CommandStack::Instance()->IsBusy() || PlayerController::Instance()->IsRewinding();
}

// The bolt layer alone is not enough: the node found there must carry the bolt tag too.
bool HoldsAScrew(const Node& hole) {
    const Collider2D* bolt = Physics2D::OverlapPoint(hole.Position(), MaskOf(BoardLayer::Bolt));
    return bolt && bolt->GetNode().Tag() == BoardTag::kBolt;
}

// A lock or a special screw over the hole holds the screw back, even though HoldsAScrew is true.
bool CanGive(const Node& hole) {
    constexpr LayerMask kBlockers = MaskOf(BoardLayer::Lock) | MaskOf(BoardLayer::SpecialScrew);
    return HoldsAScrew(hole) && !Physics2D::OverlapPoint(hole.Position(), kBlockers);
}

// Stricter than IsFree about motion: each piece with a link within kSweepRadius must be at rest,
// or it could swing over the hole before the second tap. With no piece near, the hole only has to
// be not stuck.
bool CanTake(const Node& hole) {
    const auto isStill = [](const Collider2D* link) { return link->GetNode().GetInParent<PieceMotion>()->IsAtRest(); };
    return !Physic2DMechanics::IsHoleStuck(hole) &&
           std::ranges::all_of(Physics2D::OverlapCircleAll(hole.Position(), kSweepRadius, PhysicHelper::GetLinkMask()),
                               isStill);
}

Ref<Node> BoardSurface() {
    // The bool serves as the index: 0 is the screw board's surface, 1 the daily sort board's.
    return PlayerController::Instance()->PlayerInteractor[GameManager::Instance()->GameMode == GameMode::Daily];
}

Ref<Node> HoleInHand() {
    if (const auto* sort = BoardSurface()->Get<DCHexSortInteractor>())
        return sort->currentHole ? &sort->currentHole->GetNode() : nullptr;
    const auto* touch = PlayerController::Instance()->PlayerInteractor[0]->Get<TouchBoltInteractor>();
    // The hole counts only while a bolt is held with it; without one, nothing is in hand.
    return touch->currentBolt ? touch->currentHole : nullptr;
}

// What the level's scene is built from, so that a level that is not there, or cannot be played, is refused before the
// game starts. A scene registered on its own builds what it likes; outside a run, no level is substituted.
void ReadLevel(int id, bool isRunning) {
    if (isRunning && Scenes::IsRegistered(fmt::format("Level{}", id))) return;
    if (SortBoardData::IsSortLevel(id)) {
        SortBoardData::Load(id);
    } else if (isRunning) {
        LevelData::Load(id);
    } else {
        LevelData::Read(id);
    }
}

}  // namespace

// Throws one error without a run and another without a board, so callers need no null check.
// Conditions that may outlive the level test IsDecided first.
WorldAPI& Player::Board() const {
    RunningGame();
    if (!CurrentBoard()) throw std::runtime_error("no screw board is loaded");
    return *CurrentBoard();
}

// Goes through SetPref, so it works before a launch, as in StartAtStage, and during a run, as in
// StartOnBoard.
void Player::SkipIntroductions() {
    for (const char* seen :
         {"booster_intro_BreakOff", "booster_intro_RemovePin", "booster_intro_Undo", "booster_intro_Replay",
          "tut_booster_interact", "tut_booster_interactUndo", "tut_booster_interactReplay",
          "tut_booster_interactDaily_Swap", "tut_booster_interactDaily_LightBulb", "ChainSelectorUsed",
          "BoltSelectorUsed", "type_gift_intro_PIGGY_BANK"})
        SetPref(seen, 1);
    SetPref("introduce_mechanic_data", R"({"introducedMechanics":[0,1,2,3]})");
}

void Player::StartOnBoard(int levelId) {
    ReadLevel(levelId, IsRunning());
    if (!IsRunning()) Launch();
    // A fresh launch has no level manager yet, and the calls below need the game manager.
    Until([] { return GameManager::Instance() && GameManager::Instance()->CurrentLevelManager(); }, "the first level");
    SkipIntroductions();
    CloseSales();
    GameManager& game = *GameManager::Instance();
    game.SetIsAutoStart(true);
    game.LoadStage(Stage{{levelId}});
    Until([] { return static_cast<bool>(CurrentBoard()); }, fmt::format("level {}", levelId), kBoardPatience);
    // Until the curtain and the camera have come to rest, hole points taken from the camera would
    // soon be out of date.
    Run(kArrivalSeconds);
}

void Player::StartOnBoard(LevelData level) {
    if (!IsRunning()) Launch();
    // Comes after the launch, so that ReadLevel finds a run and goes by Load, not Read.
    LevelData::Substitute(kSubstituteId, std::move(level));
    StartOnBoard(kSubstituteId);
}

int Player::HoleNamed(const std::string& name) const {
    const int hole = Board().level->FindHole(name);
    if (hole < 0) throw std::runtime_error("there is no hole named " + name);
    return hole;
}

int Player::HoleCount() const {
    return CurrentBoard() ? static_cast<int>(Board().holes.size()) : 0;
}

Node& Player::HoleNode(int hole) const {
    const auto& holes = Board().holes;
    // With 12 holes, 0 to 11 pass. std::ssize is signed, so a negative number is not turned into a
    // huge one in the comparison.
    if (hole < 0 || hole >= std::ssize(holes)) throw std::runtime_error(fmt::format("there is no hole {}", hole));
    return *holes[hole];
}

// Holds for the present frame only: a camera or a board that moves shifts the point, so it is
// worked out anew for each tap.
Vec2 Player::HolePoint(int hole) const {
    return Screen::ToWindow(Camera::Main()->WorldToScreenPoint(HoleNode(hole).Position()));
}

bool Player::HasScrew(int hole) const {
    return HoldsAScrew(HoleNode(hole));
}

// Tells whether the hole is open now; unlike CanTake it does not ask whether pieces near it are
// moving.
bool Player::IsFree(int hole) const {
    return !Physic2DMechanics::IsHoleStuck(HoleNode(hole)) && !PhysicHelper::IsRingPassing(HoleNode(hole).Position());
}

bool Player::IsLifted(int hole) const {
    // With nothing in hand the left side is null, which equals no hole's address.
    return HoleInHand() == &HoleNode(hole);
}

int Player::Pieces() const {
    return static_cast<int>(Board().AllAvailableChains.size());
}

void Player::DescribeBoard(Json& state) const {
    Json holes = Json::Array();
    // A hole's place in the array is its number. Without a board the array stays empty and the
    // pieces are 0.
    for (int hole = 0; hole < HoleCount(); ++hole) {
        const Vec2 point = HolePoint(hole);
        holes.Push(Json::Object({{"x", RoundToInt(point.x)},
                                 {"y", RoundToInt(point.y)},
                                 {"screw", HasScrew(hole)},
                                 {"free", IsFree(hole)}}));
    }
    state.Set("holes", holes).Set("pieces", CurrentBoard() ? Pieces() : 0);
}

void Player::Hole(int hole) {
    TapAt(HolePoint(hole));
}

void Player::Settle() {
    const auto isAtRest = [](const Ref<Node>& piece) { return piece->Get<PieceMotion>()->IsAtRest(); };
    Until([] { return IsDecided() || !IsBusy(); }, "the move to end");
    // A released piece needs a few steps to show that it moves.
    Run(5 * Time::kFixedStep);
    // IsDecided has to be asked first: once the level is unloaded, Board() would throw.
    Until([&] { return IsDecided() || std::ranges::all_of(Board().AllAvailableChains, isAtRest); },
          "the pieces to come to rest", kBoardPatience);
}

bool Player::MoveScrew(int from, int to, float pace) {
    const auto name = [this](int hole) { return HoleNode(hole).Name(); };
    const auto tap = [&](int hole) {
        Hole(hole);
        // The tap itself took two frames, press and release, so the rest of the pace is waited
        // out: 0.5 s gives 2 + 28 = 30 frames. The max keeps a pace shorter than the tap from
        // going negative.
        Run(std::max(0.0f, pace - 2 * kFrame));
    };
    Until([&] { return IsDecided() || (!IsBusy() && CanGive(HoleNode(from))); }, "a screw to take from " + name(from),
          kBoardPatience);
    if (IsDecided()) return false;
    // A screw that is in hand already is not tapped a second time.
    if (!IsLifted(from)) tap(from);
    if (IsDecided()) return false;
    if (!IsLifted(from))
        throw std::runtime_error(fmt::format("a tap did not reach {}; {}", name(from), Surroundings()));
    // Awaited only after the lift, so the screw may be held for a while until a swinging piece has
    // come to rest.
    Until([&] { return IsDecided() || CanTake(HoleNode(to)); }, name(to) + " to be free", kBoardPatience);
    if (IsDecided()) return false;
    tap(to);
    // Says that both taps were made, not that the screw has landed; Settle waits for what follows.
    return true;
}

void Player::Solve(float pace) {
    const auto isRunning = [this] { return GameStateName() == "IN_GAME" && CurrentBoard() && !IsDecided(); };
    // A hard level's popup keeps the level from running, so it ends this wait too, and Persist
    // then dismisses it.
    Until([&] { return isRunning() || CanTap("PopupHardLevel.btnContinue"); }, "a running level");
    Persist(
        isRunning, [this] { Dismiss(); }, "the next level");
    // Shared ownership keeps the moves alive through the loop, even if the winning move unloads
    // the board.
    const std::shared_ptr<const LevelData> level = Board().level;
    const Ref<LevelManager> manager = GameManager::Instance()->CurrentLevelManager();
    if (level->solution.empty()) throw std::runtime_error("the level has no stored solution");
    WaitForTheBoard();
    for (const SolutionMove& move : level->solution) {
        UncoverBoard();
        // UncoverBoard also returns when the level is decided, and then the moves left over have
        // no board to go to.
        if (IsDecided()) break;
        MoveScrew(move.from, move.to, pace);
        if (move.settle) Settle();
        if (!IsDecided()) Run(move.wait);
    }
    Until(IsDecided, "the level to be decided", kBoardPatience);
    // If the level manager is gone by now, its result can no longer be asked and no loss is
    // reported.
    if (manager && manager->Result() == LevelResult::Lose)
        throw std::runtime_error("the stored solution lost the level");
}

void Player::WaitForTheBoard() {
    if (Board().GetNode().GetInChildren<DCHexSortTutorial>()) WaitAndTap("DCHexSortTutorial.closeBtn");
    UncoverBoard();
    // No hole is expected at this point, so the first look fails and at least two looks, a frame
    // or more apart, have to agree exactly.
    Vec2 last{-1, -1};
    const auto standsStill = [&] {
        const Vec2 point = HolePoint(0);
        return std::exchange(last, point) == point;
    };
    Until(standsStill, "the board to stand still");
    // Something may have come up over the board while it was sliding in.
    UncoverBoard();
}

bool Player::IsBoardOpen() const {
    if (GameStateName() != "IN_GAME" || HoleCount() == 0 || IsDecided()) return false;
    // Hole 0 stands for the whole board: if the topmost node there is not the board's surface,
    // something covers it.
    return Inspect::NodeAt(HolePoint(0)) == BoardSurface().Get();
}

void Player::UncoverBoard() {
    const auto uncover = [this] {
        // Has to come before Dismiss, whose answer to the pause screen is HomeBtn, the way out of
        // the level.
        if (CanTap("UIPauseGame.ResumeBtn")) return Tap("UIPauseGame.ResumeBtn");
        Dismiss();
    };
    Persist([this] { return IsDecided() || IsBoardOpen(); }, uncover, "the board");
}

// Taps a random hole that can give a screw, then a random free one, which together may make a
// move. Both lists are filled before the first tap. Touch takes points outside the window, where
// TapAt would throw.
void Player::MakeAnyMove() {
    std::vector<Vec2> screws, free;
    for (int hole = 0; hole < HoleCount(); ++hole) {
        if (CanGive(HoleNode(hole))) screws.push_back(HolePoint(hole));
        if (IsFree(hole)) free.push_back(HolePoint(hole));
    }
    for (const auto& points : {screws, free}) {
        if (points.empty()) continue;
        const Vec2 hole = whim_.Pick(points);
        Touch(hole, hole, 0);
    }
}

void Player::StrikeWithTheWaitingHammer() {
    const auto controller = PlayerController::Instance();
    // Does nothing unless the selector is active and a board is loaded, so ReturnToLobby can call
    // it on the chance.
    if (!controller || !controller->ChainSelector->ActiveSelf() || !CurrentBoard()) return;
    std::vector<Vec2> bars;
    for (const auto& piece : Board().AllAvailableChains)
        if (const auto* skin = piece->Get<BarSkin>())
            bars.push_back(Screen::ToWindow(Camera::Main()->WorldToScreenPoint(skin->Bar()->GetNode().Position())));
    if (!bars.empty()) {
        const Vec2 bar = whim_.Pick(bars);
        Touch(bar, bar, 0);
    }
}

int Player::FollowSolution(int moves) {
    const std::shared_ptr<const LevelData> level = Board().level;
    int made = 0;
    try {
        WaitForTheBoard();
        for (const SolutionMove& move : level->solution) {
            // Stops without an error when the count is reached, something covers the board, or the
            // screw is not where the solution has it.
            if (made == moves || !IsBoardOpen() || !HasScrew(move.from)) break;
            MoveScrew(move.from, move.to, kHastyPace);
            if (move.settle) Settle();
            // Reached only when the move and its settling did not throw, so a move broken off
            // midway is not counted.
            ++made;
        }
    } catch (const std::runtime_error&) {
        // The board is no longer as the solution expects it.
    }
    return made;
}
