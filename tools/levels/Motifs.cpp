// An ornament is a few motifs. A motif is one stroke between two screws, repeated by the ornament's symmetry.
#include "levels/Motifs.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "board/level/BoardMetrics.h"
#include "engine/math/Polygon.h"
#include "levels/LevelFile.h"

namespace levels {
namespace {

// Most draws may be turned down, so the limit is high; it also ends the search for a size that
// cannot be met.
constexpr int kAttempts = 20000;
// Leaves room on the panel for the row of spare holes.
const Vec2 kLargestSize{11.2f, 11.8f};

// A shape that is fitted to a stroke's two screws; some rise to the left of the stroke, and the others hang from it.
struct Petal {
    BarID shape;
    bool hangs;
};
constexpr Petal kPetals[] = {
    {BarID::SEMI_CIRCLE, false},
    {BarID::SEMI_CIRCLE_EMPTY, false},
    {BarID::TRIANGLE, false},
    {BarID::SEMI_ELIPSE, false},
    {BarID::ARROW_HEAD, false},
    {BarID::EMPTY_TRIANGLE, false},
    {BarID::TILDE, false},
    {BarID::U, true},
    {BarID::V, true},
    {BarID::HEART, true},
    {BarID::WIFI, true},
    {BarID::T, true},
};
constexpr BarID kHubs[] = {BarID::CIRCLE_FULL, BarID::HEXAGON, BarID::PLUS, BarID::CIRCLE};

using Stroke = std::pair<Vec2, Vec2>;
using Motif = std::vector<Stroke>;

// Collects the screws and pieces of one attempt. The drawing functions hand it motifs, and it
// names the screws, merges those that coincide and deals out the layers. It remembers what has
// been used, so each attempt needs a new one.
class Ornament {
public:
    Ornament(const MotifOptions& options, RandomGenerator& random) : options_(options), random_(random) {
        std::iota(layers_.begin(), layers_.end(), 1);
        random.Shuffle(layers_);
    }

    bool Chance(float probability) { return random_.Value() < probability; }
    Json Finished(const char* name) const {
        return Json::Object({{"name", name}, {"screws", screws_}, {"pieces", pieces_}});
    }
    bool HasWhatWasAsked() const {
        // The division is in whole numbers: 12 pieces allow 10 to 14, and fewer than 6 must be met
        // exactly. An ornament that was asked for chains but got none by chance is turned down as
        // well.
        return std::abs(pieces_.Size() - options_.pieces) <= options_.pieces / 6 && hasShapes_ == options_.shapes &&
               hasChains_ == options_.chains && hasFloats_ == options_.antiGravity;
    }

    // Strokes that cross need two colours, or they would collide.
    void Bars(const Motif& motif, bool twoColours = false) {
        // One motif at most floats, and as a whole, so that the symmetry is kept.
        const bool floats = options_.antiGravity && !hasFloats_ && motif.size() <= 6 && Chance(0.4f);
        // The second layer is taken only when needed, because each call moves on to the next
        // colour.
        const int layers[] = {NextLayer(), twoColours ? NextLayer() : 0};
        for (size_t i = 0; i < motif.size(); ++i) {
            // With two colours the strokes alternate, so strokes that cross must stand next to
            // each other in the motif.
            Json bar = Json::Object({{"bar", Ends(motif[i])}, {"layer", layers[twoColours ? i % 2 : 0]}});
            pieces_.Push(floats ? bar.Set("float", true) : bar);
        }
        hasFloats_ |= floats;
    }

    // Bars, or else chains or petals where those were asked for.
    void Trimming(const Motif& motif, float chanceOfPetals) {
        if (options_.shapes && Chance(chanceOfPetals)) return Petals(motif);
        if (!options_.chains || hasChains_ || !Chance(0.5f)) return Bars(motif);
        // Chains lie in layer 1 whatever the shuffled order says, and take no turn from it.
        for (const Stroke& stroke : motif) pieces_.Push(Json::Object({{"chain", Ends(stroke)}, {"layer", 1}}));
        hasChains_ = true;
    }

    void Hub(float size) {
        if (!options_.shapes) return;
        const std::string holes = Ends({{-size, 0}, {size, 0}});
        pieces_.Push(
            Json::Object({{"shape", EnumName(random_.Pick(kHubs))}, {"holes", holes}, {"layer", NextLayer()}}));
        hasShapes_ = true;
    }

    std::string Screw(Vec2 point) {
        // Strokes that meet at a point must get the same screw, although rounding makes their ends
        // differ slightly. This sharing is what ties the pieces together.
        const auto isThere = [&](Vec2 other) { return glm::distance(point, other) < 0.05f; };
        const size_t index = std::ranges::find_if(points_, isThere) - points_.begin();
        // Index 0 is a, 25 is z, 26 is aa and 27 is ab.
        std::string name = fmt::format("{}{}", index < 26 ? "" : "a", static_cast<char>('a' + index % 26));
        if (index == points_.size()) {
            points_.push_back(point);
            screws_.Set(name, CellPair(point));
        }
        return name;
    }

private:
    void Petals(const Motif& motif) {
        const Petal petal = random_.Pick(kPetals);
        const int layers[] = {NextLayer(), NextLayer()};
        for (size_t i = 0; i < motif.size(); ++i) {
            auto [from, to] = motif[i];
            const int layer = layers[i % 2];
            // Swapping the ends turns the shape by half a turn, so a hanging shape comes to lie on
            // the same side of the stroke as a rising one.
            if (petal.hangs) std::swap(from, to);
            pieces_.Push(
                Json::Object({{"shape", EnumName(petal.shape)}, {"holes", Ends({from, to})}, {"layer", layer}}));
        }
        hasShapes_ = true;
    }

    std::string Ends(const Stroke& stroke) {
        // Named in a statement of its own, because C++ does not fix which operand of a + is
        // evaluated first, and the names depend on the order.
        const std::string first = Screw(stroke.first);
        return first + " " + Screw(stroke.second);
    }
    // Goes round the shuffled layers, and starts again when they are used up.
    int NextLayer() { return layers_[motifs_++ % layers_.size()]; }

    const MotifOptions& options_;
    RandomGenerator& random_;
    std::array<int, BoardMetrics::kLayerCount> layers_;
    size_t motifs_ = 0;
    std::vector<Vec2> points_;
    Json screws_ = Json::Object();
    Json pieces_ = Json::Array();
    bool hasShapes_ = false;
    bool hasChains_ = false;
    bool hasFloats_ = false;
};

// Rings of screws around a centre, tied by spokes, zigzags or pinwheels.
Json DrawRosette(Ornament& ornament, RandomGenerator& random) {
    // Repeated entries weigh more: four folds come up in two of eight draws, three folds in one.
    const int folds = random.Pick(std::array{3, 4, 4, 5, 5, 6, 6, 8});
    // Places go clockwise from the top, in half steps.
    const auto point = [&](float radius, int place) { return Polygon::Rotated({0, radius}, -180.0f * place / folds); };
    // One stroke per fold. Six folds have twelve places of 30 degrees, and steps of two places
    // repeat the stroke every 60 degrees. An end two places further on is the next screw of the
    // same ring.
    const auto around = [&](float fromRadius, int from, float toRadius, int to) {
        Motif motif;
        for (int i = 0; i < 2 * folds; i += 2) motif.emplace_back(point(fromRadius, from + i), point(toRadius, to + i));
        return motif;
    };

    int place = random.Range(0, 2);
    float radius = random.Range(1.3f, 2.8f);
    if (ornament.Chance(0.35f)) {
        // All these strokes start at radius 0, so Screw gives them one common screw in the centre.
        ornament.Bars(around(0, 0, radius, place));
    } else if (ornament.Chance(0.4f)) {
        ornament.Hub(radius > 2.2f ? 0.9f : 0.55f);
    }
    // The loop ends after a ring's trimming and before new ties, so ties always lead to a ring
    // that gets its turn. The last ring is the rim and is the likeliest to get petals.
    for (int ringsLeft = random.Range(0, 3);; --ringsLeft) {
        if (ornament.Chance(0.7f)) ornament.Trimming(around(radius, place, radius, place + 2), ringsLeft ? 0.3f : 0.9f);
        if (ringsLeft == 0) return ornament.Finished("Rosette");

        const float outer = radius + random.Range(1.3f, 2.6f);
        const int style = random.Range(0, 5);
        // In half steps: 0 gives straight spokes, 2 leans them by a whole fold like a pinwheel,
        // and 1 puts the outer screws between the inner ones.
        const int turn = style == 0 ? 0 : style == 1 ? 2 : 1;
        Motif ties = around(radius, place, outer, place + turn);
        // The second set leans the other way and ends on the same outer screws, which closes the
        // zigzag.
        if (style > 2) std::ranges::copy(around(radius, place, outer, place - 1), std::back_inserter(ties));
        ornament.Bars(ties);
        radius = outer;
        // The next ring has to start at the places where these ties ended.
        place += turn;
    }
}

using Row = std::vector<Vec2>;

// Between two rows of screws: a zigzag when their lengths differ, or else posts, crosses or chevrons.
void TieRows(Ornament& ornament, const Row& upper, const Row& lower, RandomGenerator& random) {
    const Row& shorter = upper.size() < lower.size() ? upper : lower;
    const Row& longer = &shorter == &upper ? lower : upper;
    const int count = static_cast<int>(longer.size()), style = random.Range(0, 3);
    Motif ties;
    if (shorter.size() != longer.size()) {
        // Needs rows whose lengths differ by one, so that shorter[i] lies between longer[i] and
        // longer[i + 1].
        for (int i = 0; i + 1 < count; ++i) {
            const float x = shorter[i].x;
            // Style 0 ties each screw only to its outer neighbour, and the middle one to both,
            // which keeps the mirror symmetry. Three over four gives 0-0, 1-1, 1-2 and 2-3.
            if (style > 0 || x < 0.01f) ties.emplace_back(shorter[i], longer[i]);
            if (style > 0 || x > -0.01f) ties.emplace_back(shorter[i], longer[i + 1]);
        }
    } else if (style == 0 || count == 1) {
        for (int i = 0; i < count; ++i) ties.emplace_back(upper[i], lower[i]);
    } else if (style == 1 && count % 2 == 1) {
        // Three screws give 0-1 and 2-1, a V. An even count would leave an odd number of strokes,
        // which does not mirror, hence the condition.
        for (int i = 0; i + 1 < count; ++i) ties.emplace_back(upper[i + i % 2], lower[i + 1 - i % 2]);
    } else {
        // The two strokes of a cross are added together, so the alternating layers of Bars keep
        // them apart.
        for (int i = 0; i + 1 < count; ++i)
            ties.insert(ties.end(), {{upper[i], lower[i + 1]}, {upper[i + 1], lower[i]}});
        return ornament.Bars(ties, true);
    }
    ornament.Bars(ties);
}

// Rows of screws, mirrored left to right, that widen and narrow like a vase.
Json DrawTotem(Ornament& ornament, RandomGenerator& random) {
    const Vec2 spacing{random.Range(2.2f, 3.2f), random.Range(1.9f, 2.8f)};
    const int rows = random.Range(2, 6);
    int count = random.Range(1, 5);
    Row above;
    for (int r = 0; r < rows; ++r, count = std::clamp(count + random.Range(-1, 2), 1, 5)) {
        Row row;
        for (int i = 0; i < count; ++i) row.push_back(Vec2(i - (count - 1) / 2.0f, -r) * spacing);
        if (r > 0) TieRows(ornament, above, row, random);
        above = row;

        const bool isLast = r + 1 == rows, isOuter = r == 0 || isLast;
        if (count == 1 || ornament.Chance(0.3f)) continue;
        Motif rail;
        // The last row runs from right to left, so that petals, which rise to the left of a
        // stroke, point down and out of the ornament.
        for (int i = 0; i + 1 < count; ++i)
            rail.push_back(isLast ? Stroke{row[i + 1], row[i]} : Stroke{row[i], row[i + 1]});
        if (!isOuter && ornament.Chance(0.5f)) {
            ornament.Bars({{row.front(), row.back()}});
        } else {
            ornament.Trimming(rail, isOuter ? 0.8f : 0);
        }
    }
    return ornament.Finished("Totem");
}

// Well proportioned, colourful, and with each screw but the tips shared: a loose heap is neither an ornament nor a
// puzzle.
bool IsWellKnit(const LevelData& level) {
    // The level is centred, so the furthest distance from the origin, doubled, gives the size.
    Vec2 reach{0, 0};
    std::vector<int> uses(level.holes.size());
    std::set<int> colours;
    for (const PieceData& piece : level.pieces) {
        for (Vec2 corner : piece.shape.outline) reach = glm::max(reach, glm::abs(piece.ToBoard(corner)));
        for (Vec2 joint : piece.joints) reach = glm::max(reach, glm::abs(joint));
        for (int hole : piece.screws) ++uses[hole];
        colours.insert(piece.layer);
    }
    const Vec2 size = 2.0f * reach / BoardMetrics::kCell;
    // Six by nine cells passes, as 6 > 5.4 and 9 > 4.2, but five by nine is too slim. The last
    // condition lets at most half of the screws hold just one piece.
    return size.x < kLargestSize.x && size.y < kLargestSize.y && size.x > 0.6f * size.y && size.y > 0.7f * size.x &&
           size.x > 4.5f && colours.size() > 2 && 2 * std::ranges::count(uses, 1) <= std::ssize(uses);
}

}  // namespace

Json DrawOrnament(const MotifOptions& options, uint64_t seed) {
    RandomGenerator random(seed);
    const bool isRosette = random.Value() < 0.5f;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // The attempts share one generator, so each draws something else while the seed still
        // decides the result.
        Ornament ornament(options, random);
        // Some sizes have no rosette.
        const bool round = isRosette && attempt < kAttempts / 2;
        Json drawing = round ? DrawRosette(ornament, random) : DrawTotem(ornament, random);
        // Asked first because it only compares counts and flags, whereas the next check has to
        // load the level.
        if (!ornament.HasWhatWasAsked()) continue;
        try {
            if (IsWellKnit(LevelData::FromJson(drawing))) return drawing;
        } catch (const JsonError&) {
            // Its screws are too close, or its pieces jam: draw another.
        }
    }
    throw std::runtime_error(fmt::format("no such ornament of {} pieces came out", options.pieces));
}

}  // namespace levels
