// A level as read from its file (see docs/level-format.md): checked, in world units, and centred on the origin.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/level/BarShapes.h"

class Json;

enum class HoleKind { Screwed, Empty, Covered, Secret };

struct HoleData {
    std::string name;
    Vec2 position;
    HoleKind kind = HoleKind::Empty;
};

// Here and below, a hole is an index into LevelData::holes.
struct PieceData {
    // A bar's shape, placed at `position` and turned by `angle` degrees.
    BarShape shape;
    Vec2 position;
    float angle = 0;
    // A chain has these in place of a shape: the points where its links meet, both ends included.
    std::vector<Vec2> joints;

    // The holes whose screws hold it at the start.
    std::vector<int> screws;
    // The index of its link layer, 0 to 7.
    int layer = 0;
    bool antiGravity = false;
    bool weight = false;
    bool stiff = false;

    bool IsChain() const { return !joints.empty(); }
    Vec2 ToBoard(Vec2 local) const;
    Vec2 ToLocal(Vec2 point) const;
    // From a point of the board to the piece's edge: negative inside it.
    float DistanceTo(Vec2 point) const;
};

enum class SpecialKind { Ice, CountDown, Switch, Weak, Lock, Bomb };

struct SpecialData {
    SpecialKind kind = SpecialKind::Ice;
    // The hole it sits on; a bomb has none.
    int hole = -1;
    // The hits, falls or moves that it takes.
    int count = 0;
    // A switch lock that starts open.
    bool open = false;
    // Of a bomb, or of a lock's key.
    Vec2 position;
};

struct SolutionMove {
    int from = 0;
    int to = 0;
    // After the move: first wait for the pieces to come to rest, then for so many seconds.
    bool settle = false;
    float wait = 0;
};

struct TutorialData {
    // The scripted tutorial: where the hand points, tap by tap.
    std::vector<int> hand;
    // The self-guiding tutorial: for how many moves it helps, and the hole it points at first.
    int guidedMoves = 0;
    std::optional<int> start;
};

struct LevelData {
    std::string name;
    std::vector<HoleData> holes;
    std::vector<PieceData> pieces;
    std::vector<SpecialData> specials;
    TutorialData tutorial;
    std::vector<SolutionMove> solution;
    // Seconds; counts only while the remote limits are switched off.
    float duration = 180;
    // How much larger than BoardMetrics::kPanelSize its panel is.
    float zoom = 1;

    // Both throw a JsonError that names the file and the field.
    static LevelData FromJson(const Json& json);
    static std::shared_ptr<const LevelData> Load(int id);
    // The level's own file, also outside a run, whatever a run substitutes for it.
    static LevelData Read(int id);
    // For authoring and tests: Load gives this level for the rest of the run, in place of the file.
    static void Substitute(int id, LevelData level);

    // -1 when there is none of that name.
    int FindHole(std::string_view holeName) const;
    // As in a level file.
    std::string SolutionText() const;
};
