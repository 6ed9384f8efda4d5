// Reads and checks a level file: LevelData::FromJson.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>

#include "board/level/BoardMetrics.h"
#include "board/level/LevelData.h"
#include "engine/math/Polygon.h"
#include "platform/Json.h"
#include "platform/Strings.h"

namespace {

using namespace BoardMetrics;

// How far off a hole may be from where a piece expects it.
constexpr float kTolerance = 0.02f;
// The wood that must remain between a hole's centre and the edge.
constexpr float kLeastRim = 0.2f;
// The part of the panel that its frame and a margin take.
const Vec2 kPanelBorder{0.7f, 0.7f};
// A chain's sag for each unit of its horizontal span.
constexpr float kChainSag = 0.08f;
// Factors on a shape's own size, without the sign that mirrors it.
constexpr float kLeastStretch = 0.5f;
constexpr float kMostStretch = 4;

// A missing field gives no words, and runs of spaces leave no empty ones.
std::vector<std::string> Words(const Json& text) {
    if (text.IsNull()) return {};
    std::vector<std::string> words = Strings::Split(text.AsString(), ' ');
    std::erase(words, "");
    return words;
}

Vec2 Pair(const Json& json) {
    const auto pair = json.As<std::array<float, 2>>();
    return {pair[0], pair[1]};
}

// Files count in cells: [1, 2] becomes (0.64, 1.28).
Vec2 Point(const Json& json) {
    return Pair(json) * kCell;
}

float AngleOf(Vec2 direction) {
    return glm::degrees(std::atan2(direction.y, direction.x));
}

// Both bounds are allowed. A missing field yields the fallback, which has to lie within the bounds
// too.
template <class Number>
Number Within(const Json& json, Number fallback, Number least, Number most) {
    const Number value = json.IsNull() ? fallback : json.As<Number>();
    if (value < least || value > most) json.Fail(fmt::format("expected {} to {}", least, most));
    return value;
}

// Turns a misspelt field, or one that belongs to another kind of object, into an error at that
// field. Otherwise it would go unnoticed and its default would apply.
void AllowOnly(const Json& object, std::initializer_list<std::string_view> fields) {
    for (const auto& [key, value] : object.Members())
        if (std::ranges::find(fields, key) == fields.end()) value.Fail("is not a field here");
}

Rect BoundsOnBoard(const PieceData& bar) {
    Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    for (Vec2 corner : bar.shape.outline) {
        const Vec2 point = bar.ToBoard(corner);
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds;
}

bool ReachesInto(const PieceData& piece, const PieceData& other) {
    const Rect near = BoundsOnBoard(other);
    const auto& outline = piece.shape.outline;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = piece.ToBoard(outline[i]), to = piece.ToBoard(outline[(i + 1) % outline.size()]);
        const int samples = 1 + static_cast<int>(glm::distance(from, to) / kBarHalfWidth);
        for (int sample = 0; sample < samples; ++sample) {
            const Vec2 point = Lerp(from, to, static_cast<float>(sample) / samples);
            if (near.Contains(point) && other.DistanceTo(point) < 0) return true;
        }
    }
    return false;
}

// Bars that share a screw pass through each other, and so does a chain through everything.
bool WouldJam(const PieceData& a, const PieceData& b) {
    // Only bars on the same layer can collide. The screws must have been found by now, since the
    // next test relies on them.
    if (a.layer != b.layer || a.IsChain() || b.IsChain()) return false;
    if (std::ranges::find_first_of(a.screws, b.screws) != a.screws.end()) return false;
    // Both directions are needed. When a small bar lies wholly within a plate, the plate's edge
    // does not enter the bar, but the bar's edge is inside the plate.
    return ReachesInto(a, b) || ReachesInto(b, a);
}

// Good for one Read, which moves the finished level out. The JSON is held by reference and must
// outlive the reader.
class LevelReader {
public:
    explicit LevelReader(const Json& json) : json_(json) {}

    LevelData Read() {
        AllowOnly(json_, {"name", "screws", "holes", "covered", "secret", "pieces", "specials", "tutorial", "solution",
                          "duration"});
        level_.name = json_.Get<std::string>("name", "");
        level_.duration = Within(json_["duration"], level_.duration, 1.0f, 3600.0f);
        // The order matters from here on. Pieces refer to holes, a key or bomb is checked against
        // the pieces, and the tutorial may copy moves from the solution. Fitting comes last,
        // because until then positions are measured from the file's origin, and the checks compare
        // them with points fresh from the file.
        ReadHoles("screws", HoleKind::Screwed);
        ReadHoles("holes", HoleKind::Empty);
        ReadHoles("covered", HoleKind::Covered);
        ReadHoles("secret", HoleKind::Secret);
        ReadPieces();
        for (const Json& special : json_["specials"].Items()) level_.specials.push_back(ReadSpecial(special));
        ReadSolution(json_["solution"]);
        ReadTutorial(json_["tutorial"]);
        FitOnPanel();
        return std::move(level_);
    }

private:
    void AddHole(const Json& where, HoleData hole) {
        // These characters have a meaning where names are listed: a space separates words, ">"
        // joins the two ends of a move, "~" marks a slot without a screw, and "-" skips a slot.
        if (hole.name.empty() || hole.name.find_first_of(" >~") != std::string::npos || hole.name == "-")
            where.Fail(fmt::format("\"{}\" cannot be a hole's name", hole.name));
        for (const HoleData& other : level_.holes) {
            if (other.name == hole.name) where.Fail(fmt::format("there are two holes named {}", hole.name));
            // The small allowance lets holes exactly one cell apart pass in spite of rounding.
            if (glm::distance(other.position, hole.position) < kCell * 0.999f)
                where.Fail(fmt::format("the holes {} and {} are less than a cell apart", other.name, hole.name));
        }
        level_.holes.push_back(std::move(hole));
    }

    void ReadHoles(std::string_view field, HoleKind kind) {
        for (const auto& [name, point] : json_[field].Members()) AddHole(point, {name, Point(point), kind});
    }

    int HoleNamed(const Json& where, std::string_view name) const {
        const int hole = level_.FindHole(name);
        if (hole < 0) where.Fail(fmt::format("there is no hole named {}", name));
        return hole;
    }

    Vec2 PositionOf(const Json& where, std::string_view name) const {
        return level_.holes[HoleNamed(where, name)].position;
    }

    void ReadPieces() {
        const std::vector<Json> items = json_["pieces"].Items();
        if (items.empty()) json_["pieces"].Fail("a level needs a piece");
        // Shapes may bring holes of their own, which any piece can use: so they are placed first.
        level_.pieces.resize(items.size());
        // The results go to the places the pieces have in the file, so drawing order and automatic
        // layers do not depend on this first pass.
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i].Has("shape")) level_.pieces[i] = ReadShape(items[i]);
        for (size_t i = 0; i < items.size(); ++i) {
            PieceData& piece = level_.pieces[i];
            if (!items[i].Has("shape")) piece = items[i].Has("chain") ? ReadChain(items[i]) : ReadBar(items[i]);
            piece.antiGravity = items[i].Get("float", false);
            piece.weight = items[i].Get("weight", false);
            piece.stiff = items[i].Get("stiff", false);
            // Waits for the second pass, when every shape has added its holes: a screw brought by
            // a later shape may go through an earlier piece. The layer is chosen after it, because
            // sharing a screw decides whether two bars can jam.
            FindScrews(items[i], piece);
            if (piece.stiff && piece.screws.size() != 1) items[i]["stiff"].Fail("needs exactly one screw");
            ChooseLayer(items[i], i);
        }
    }

    PieceData ReadBar(const Json& json) const {
        AllowOnly(json, {"bar", "drill", "overhang", "layer", "float", "weight", "stiff"});
        const Json field = json["bar"];
        const auto names = Words(field);
        if (names.size() < 2) field.Fail("expected the names of two holes or more");
        const Vec2 first = PositionOf(field, names.front()), last = PositionOf(field, names.back());
        // Two equal ends would leave no direction to normalise.
        if (first == last) field.Fail("ends where it begins");
        const Vec2 overhang = json.Has("overhang") ? Point(json["overhang"]) : Vec2(0);
        if (overhang.x < 0 || overhang.y < 0) json["overhang"].Fail("cannot be negative");
        const Vec2 along = glm::normalize(last - first);
        // The overhang lengthens the bar beyond its first and last hole. Holes 3 cells apart with
        // an overhang of [0, 1] give a length of 2.56, centred 1.28 from the first hole.
        const Vec2 from = first - along * overhang.x, to = last + along * overhang.y;

        PieceData bar{.shape = BarShape::Straight(glm::distance(from, to)),
                      .position = (from + to) / 2.0f,
                      .angle = AngleOf(along)};
        // Holes named between the ends are not moved onto the line. Drill wants 0.2 of wood around
        // the centre and the bar is 0.26 to each side, so they may be at most 0.06 off.
        for (const std::string& name : names) Drill(field, bar, PositionOf(field, name));
        // Here a drilled hole is a distance in cells from the first hole along the bar, unlike in
        // a shape, where it is a point of the board.
        for (const Json& cells : json["drill"].Items()) Drill(cells, bar, first + along * cells.AsFloat() * kCell);
        return bar;
    }

    PieceData ReadChain(const Json& json) const {
        AllowOnly(json, {"chain", "layer"});
        const Json field = json["chain"];
        const auto names = Words(field);
        if (names.size() != 2 || names[0] == names[1]) field.Fail("expected the names of two holes");
        const Vec2 from = PositionOf(field, names[0]), to = PositionOf(field, names[1]);
        // At least two links, so that there is a joint between the ends to hang down. A span of
        // 1.92 gives 5.
        const int links = std::max(2, RoundToInt(glm::distance(from, to) / kChainLinkLength));
        // Equal links over equal horizontal steps hang in a parabola, so the chain starts at rest.
        const float sag = kChainSag * std::abs(to.x - from.x);
        PieceData chain;
        for (int i = 0; i <= links; ++i) {
            const float t = static_cast<float>(i) / links;
            // The drop is zero at both ends and equals `sag` in the middle, where 4 * t * (1 - t)
            // is 1. A level chain over 1.92 sags by about 0.15, a vertical one not at all.
            chain.joints.push_back(Lerp(from, to, t) - Vec2(0, 4 * sag * t * (1 - t)));
        }
        return chain;
    }

    PieceData ReadShape(const Json& json) {
        AllowOnly(json, {"shape", "holes", "at", "turn", "size", "flip", "drill", "layer", "float", "weight", "stiff"});
        const auto id = json["shape"].As<BarID>();
        if (id == BarID::BAR) json["shape"].Fail("write a plain bar as \"bar\"");
        const Json field = json["holes"];
        const auto names = Words(field);
        const Vec2 mirror{json.Get("flip", false) ? -1 : 1, 1};
        // "at" places the shape outright; without it, the holes that exist already determine where
        // it goes.
        PieceData piece = json.Has("at") ? PlacedShape(json, id, mirror) : FittedShape(field, id, mirror);

        // Takes the shape's own holes away and drills only those that the level names. A slot that
        // is marked "-" or lies beyond the last name stays solid wood.
        const std::vector<Vec2> slots = std::exchange(piece.shape.holes, {});
        if (names.size() > slots.size()) field.Fail(fmt::format("this shape has {} holes", slots.size()));
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] != "-") Drill(field, piece, FillSlot(field, names[i], piece.ToBoard(slots[i])));
        for (const Json& point : json["drill"].Items()) Drill(point, piece, Point(point));
        return piece;
    }

    static PieceData PlacedShape(const Json& json, BarID id, Vec2 mirror) {
        const Json size = json["size"];
        // A pair stretches the two axes separately, a single number both alike, and a missing size
        // leaves the shape as it is.
        const Vec2 stretch = size.IsArray() ? Pair(size) : Vec2(json.Get("size", 1.0f));
        return {.shape = Stretched(size, id, stretch, mirror),
                .position = Point(json["at"]),
                .angle = json.Get("turn", 0.0f)};
    }

    // Moved, turned and sized so that its first two holes that the board has already lie on theirs.
    PieceData FittedShape(const Json& field, BarID id, Vec2 mirror) const {
        const auto names = Words(field);
        // At size 1, mirrored already. Hole positions grow in proportion to the size, so the ratio
        // of two distances gives it directly.
        const std::vector<Vec2> slots = BarShape::Of(id, mirror).holes;
        std::vector<Vec2> own, board;
        for (size_t i = 0; i < std::min(names.size(), slots.size()); ++i) {
            // Skips "-", "~" and names that the shape is about to add, since none of these has a
            // position yet.
            if (level_.FindHole(names[i]) < 0) continue;
            own.push_back(slots[i]);
            board.push_back(PositionOf(field, names[i]));
        }
        if (own.size() < 2) field.Fail("without \"at\", two of these holes must exist already");
        // Slots at (-0.64, 0) and (0.64, 0) that must meet holes 2.56 apart, the second straight
        // above the first, give size 2 and angle 90. The position then comes out 1.28 above the
        // first hole, halfway between them. Further holes have no say here; FillSlot checks them
        // against the result.
        const float size = glm::distance(board[0], board[1]) / glm::distance(own[0], own[1]);
        const float angle = AngleOf(board[1] - board[0]) - AngleOf(own[1] - own[0]);
        return {.shape = Stretched(field, id, Vec2(size), mirror),
                .position = board[0] - Polygon::Rotated(own[0] * size, angle),
                .angle = angle};
    }

    static BarShape Stretched(const Json& where, BarID id, Vec2 size, Vec2 mirror) {
        // Checked before the mirror is applied, whose negative factor would fail the test. The
        // allowance at the lower end is for a fitted size that rounding has put just under the
        // limit.
        if (std::min(size.x, size.y) < kLeastStretch * 0.999f || std::max(size.x, size.y) > kMostStretch)
            where.Fail(fmt::format("a shape's size must be {} to {}", kLeastStretch, kMostStretch));
        return BarShape::Of(id, size * mirror);
    }

    // Finds or makes the board's hole under one of a shape's, and gives its position.
    Vec2 FillSlot(const Json& where, const std::string& name, Vec2 slot) {
        // "~" alone drills the piece without making a hole in the board.
        if (name == "~") return slot;
        if (level_.FindHole(name) < 0) {
            // An unknown name makes a new hole: with a screw if it is plain, without one if it
            // starts with "~", which is then cut off. As no stored name contains "~", such a word
            // always asks for a new hole, and AddHole rejects it if the rest is taken.
            const bool empty = name.front() == '~';
            AddHole(where, {empty ? name.substr(1) : name, slot, empty ? HoleKind::Empty : HoleKind::Screwed});
            return slot;
        }
        const Vec2 position = PositionOf(where, name);
        if (glm::distance(position, slot) > kTolerance)
            where.Fail(fmt::format("{} would have to be at [{:.2f}, {:.2f}]", name, slot.x / kCell, slot.y / kCell));
        // The board's own position and not the slot's, so that the drilled hole lies exactly over
        // the screw despite the tolerance.
        return position;
    }

    // A chain can be held at its two ends only. Its joints are board positions already, and
    // ToBoard leaves them unchanged because the chain's position and angle are still zero at this
    // stage.
    static bool HasHoleAt(const PieceData& piece, Vec2 point) {
        const auto there = [&](Vec2 hole) { return glm::distance(piece.ToBoard(hole), point) < kTolerance; };
        if (piece.IsChain()) return there(piece.joints.front()) || there(piece.joints.back());
        return std::ranges::any_of(piece.shape.holes, there);
    }

    static void Drill(const Json& where, PieceData& piece, Vec2 point) {
        const Vec2 cell = point / kCell, local = piece.ToLocal(point);
        // The centre needs 0.2 of wood around it. The test covers the opening of a hollow shape as
        // well, where the distance is positive.
        if (piece.DistanceTo(point) > -kLeastRim)
            where.Fail(fmt::format("[{:.2f}, {:.2f}] is not well inside the piece", cell.x, cell.y));
        for (Vec2 other : piece.shape.holes)
            if (glm::distance(other, local) < 2 * kLeastRim)
                where.Fail(fmt::format("the hole at [{:.2f}, {:.2f}] runs into another", cell.x, cell.y));
        piece.shape.holes.push_back(local);
    }

    // A screw under a bar goes through it, whether or not the bar names it.
    void FindScrews(const Json& where, PieceData& piece) const {
        for (size_t i = 0; i < level_.holes.size(); ++i) {
            const HoleData& hole = level_.holes[i];
            if (hole.kind != HoleKind::Screwed) continue;
            const float distance = piece.DistanceTo(hole.position);
            // Far enough from the edge for the bolt, of radius 0.18, to miss the piece.
            if (distance >= kBoltRadius) continue;
            if (!HasHoleAt(piece, hole.position)) {
                // What is left has no hole at this screw. Well inside, a hole is drilled for it;
                // nearer to the edge than 0.2, the screw would cut into the rim. A chain is at
                // most 0.09 deep, so a screw under its middle ends up here as well.
                if (distance > -kLeastRim) where.Fail(fmt::format("its edge runs into the screw {}", hole.name));
                Drill(where, piece, hole.position);
            }
            piece.screws.push_back(static_cast<int>(i));
        }
        // A piece that starts without a screw is refused, so later code may rely on at least one.
        if (piece.screws.empty()) where.Fail("no screw holds it");
    }

    void ChooseLayer(const Json& json, size_t index) {
        PieceData& piece = level_.pieces[index];
        // Compares with earlier pieces only: later ones have no final layer yet and will be
        // compared with this one in their turn.
        const auto before = level_.pieces.begin(), end = before + index;
        const auto jammedWith = [&] {
            return std::find_if(before, end, [&](const PieceData& other) { return WouldJam(piece, other); });
        };
        // Files count layers from 1, the code from 0. The default is the layer after the previous
        // piece's, going round: after index 7 the fallback is 1, which becomes index 0.
        piece.layer = Within(json["layer"], index ? (end[-1].layer + 1) % kLayerCount + 1 : 1, 1, kLayerCount) - 1;
        // A layer given in the file gets a single try and fails if it is taken. Otherwise the
        // search moves on up to 7 times, so all 8 layers are tested before it gives up.
        for (int tries = json.Has("layer") ? 1 : kLayerCount; jammedWith() != end;) {
            if (--tries == 0) json.Fail(fmt::format("overlaps pieces[{}] on the same layer", jammedWith() - before));
            piece.layer = (piece.layer + 1) % kLayerCount;
        }
    }

    // The first field that is recognised decides the kind, and AllowOnly then refuses fields that
    // belong to another.
    SpecialData ReadSpecial(const Json& json) const {
        constexpr int kIceShards = 3, kMostCount = 99;
        if (json.Has("ice")) {
            AllowOnly(json, {"ice", "hits"});
            return {SpecialKind::Ice, ScrewNamed(json["ice"]), Within(json["hits"], kIceShards, 1, kIceShards)};
        }
        if (json.Has("countdown")) {
            AllowOnly(json, {"countdown", "falls"});
            return {SpecialKind::CountDown, ScrewNamed(json["countdown"]), Within(json["falls"], 1, 1, kMostCount)};
        }
        if (json.Has("switch")) {
            AllowOnly(json, {"switch", "open"});
            return {.kind = SpecialKind::Switch, .hole = ScrewNamed(json["switch"]), .open = json.Get("open", false)};
        }
        if (json.Has("weak")) {
            AllowOnly(json, {"weak", "moves"});
            return {SpecialKind::Weak, ScrewNamed(json["weak"]), Within(json["moves"], 3, 1, kMostCount)};
        }
        if (json.Has("lock")) {
            AllowOnly(json, {"lock", "key"});
            // Unlike the other kinds that sit on a hole, a lock may cover one without a screw.
            return {.kind = SpecialKind::Lock,
                    .hole = HoleNamed(json["lock"], json["lock"].AsString()),
                    .position = ClearOfPieces(json["key"])};
        }
        // Reached when no other kind matched, so an unknown kind is reported as a field that does
        // not belong here.
        AllowOnly(json, {"bomb"});
        return {.kind = SpecialKind::Bomb, .position = ClearOfPieces(json["bomb"])};
    }

    int ScrewNamed(const Json& name) const {
        const int hole = HoleNamed(name, name.AsString());
        if (level_.holes[hole].kind != HoleKind::Screwed) name.Fail("that hole has no screw");
        return hole;
    }

    Vec2 ClearOfPieces(const Json& json) const {
        const Vec2 point = Point(json);
        // The centre must keep 0.32 from each piece: the radius of 0.3 and the tolerance.
        for (const PieceData& piece : level_.pieces)
            if (piece.DistanceTo(point) < kSpecialRadius + kTolerance) json.Fail("touches a piece from the start");
        return point;
    }

    // The hand's way is the solution's first moves, unless it is spelled out; the guide starts with its first screw.
    void ReadTutorial(const Json& json) {
        AllowOnly(json, {"hand", "guide", "start"});
        TutorialData& tutorial = level_.tutorial;
        const auto& solution = level_.solution;
        // A number takes that many moves from the solution, two taps for each: 2 with the solution
        // A>B C>D gives A, B, C, D. This is why the solution is read first.
        if (json["hand"].IsInteger()) {
            if (solution.empty()) json["hand"].Fail("follows the solution, and there is none");
            const int moves = Within(json["hand"], 0, 1, static_cast<int>(solution.size()));
            for (const SolutionMove& move : solution | std::views::take(moves))
                tutorial.hand.insert(tutorial.hand.end(), {move.from, move.to});
        } else {
            for (const std::string& name : Words(json["hand"])) tutorial.hand.push_back(HoleNamed(json["hand"], name));
        }
        tutorial.guidedMoves = Within(json["guide"], 0, 0, 99);
        if (json.Has("start")) {
            tutorial.start = ScrewNamed(json["start"]);
        } else if (tutorial.guidedMoves > 0 && !solution.empty()) {
            // Taken from the solution without asking for a screw there, whereas a start that the
            // file names must have one.
            tutorial.start = solution.front().from;
        }
    }

    void ReadSolution(const Json& json) {
        auto& moves = level_.solution;
        // "A>B . 0.5 C>D" gives two moves, the first of which settles and then waits half a
        // second. Several waits after one move add up. Only the names are checked, not whether the
        // moves can be played.
        for (const std::string& word : Words(json)) {
            const auto ends = Strings::Split(word, '>');
            const std::optional<float> seconds = Strings::ParseFloat(word);
            if (ends.size() == 2) {
                moves.push_back({HoleNamed(json, ends[0]), HoleNamed(json, ends[1])});
            } else if (word == "." && !moves.empty()) {
                moves.back().settle = true;
            } else if (seconds > 0 && !moves.empty()) {
                moves.back().wait += *seconds;
            } else {
                json.Fail(fmt::format("\"{}\" is neither a move nor a wait after one", word));
            }
        }
    }

    Rect Extent() const {
        constexpr float kFar = std::numeric_limits<float>::max();
        // Starts inside out, so the first point that is included sets both corners.
        Rect extent{Vec2(kFar), Vec2(-kFar)};
        const auto include = [&](Vec2 point, float radius) {
            extent = {glm::min(extent.min, point - radius), glm::max(extent.max, point + radius)};
        };
        for (const HoleData& hole : level_.holes) include(hole.position, kBarHalfWidth);
        // Only a lock's key and a bomb have a position of their own. For the other kinds it is
        // still the default, which would pull the extent towards the file's origin.
        for (const SpecialData& special : level_.specials)
            if (special.kind == SpecialKind::Lock || special.kind == SpecialKind::Bomb)
                include(special.position, kSpecialRadius);
        for (const PieceData& piece : level_.pieces) {
            for (Vec2 corner : piece.shape.outline) include(piece.ToBoard(corner), 0);
            for (Vec2 joint : piece.joints) include(joint, kChainHalfWidth);
        }
        return extent;
    }

    void FitOnPanel() {
        const Rect extent = Extent();
        // At zoom 1 the panel offers 4.3 by 5.2. A board 6.02 wide therefore needs a zoom of 1.4;
        // the greater need of the two axes decides, and a small board stays at 1.
        const Vec2 needed = extent.Size() / (kPanelSize - kPanelBorder), centre = extent.Centre();
        level_.zoom = std::max({1.0f, needed.x, needed.y});
        if (level_.zoom > kMaxZoom) json_["pieces"].Fail("the board is too large for the screen");
        // Everything moves by the same vector, so the distances checked earlier still hold. A
        // bar's outline and holes are relative to its position and follow it, but a chain's joints
        // are board points and have to be moved one by one.
        for (HoleData& hole : level_.holes) hole.position -= centre;
        for (SpecialData& special : level_.specials) special.position -= centre;
        for (PieceData& piece : level_.pieces) {
            piece.position -= centre;
            for (Vec2& joint : piece.joints) joint -= centre;
        }
    }

    const Json& json_;
    LevelData level_;
};

}  // namespace

LevelData LevelData::FromJson(const Json& json) {
    return LevelReader(json).Read();
}
