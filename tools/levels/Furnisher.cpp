// Specials are fitted around a solution that is known already, each as tight as that solution allows.
#include "levels/Furnisher.h"

#include <fmt/format.h>

#include <algorithm>

#include "board/level/BoardMetrics.h"
#include "levels/Solver.h"

namespace levels {
namespace {

using namespace BoardMetrics;

// In cells.
constexpr float kRowSpacing = 1.3f;
// Reaches from the top of the picture to the centres of the row, not to the rims of its holes.
constexpr float kRowClearance = 1.0f;
// Keys and bombs are tried on a grid this fine, and this far from pieces and holes.
constexpr float kSiteSpacing = kCell / 3;
constexpr float kSiteClearance = kSpecialRadius + 0.08f;
// Compared with distances between points of the loaded level, so this one is in world units and
// not in cells like the row's measures.
constexpr float kSiteDistanceFromHoles = 0.62f;
// By how much a piece must hit a key or miss a bomb.
constexpr float kSiteMargin = 0.1f;
constexpr int kGamesForBombs = 8;
// Each try costs a whole stress test, so only the head of a list is tried. That is why Ice,
// WeakScrews and Bombs put their best proposals first.
constexpr size_t kTriesPerSpecial = 12;
// Must stay above the index of a solution's last move: Locks then sees an untouched site as one
// that is reached too late.
constexpr int kNever = 1000;

// Starts from the origin and not from the first hole, so the extent contains the centre even if
// everything lies to one side of it.
Rect ExtentOf(const LevelData& level) {
    Rect extent{Vec2(0), Vec2(0)};
    const auto include = [&](Vec2 point) { extent = {glm::min(extent.min, point), glm::max(extent.max, point)}; };
    // Adding one number to a point shifts x and y alike, so the two sides give opposite corners of
    // the square around a hole.
    for (const HoleData& hole : level.holes)
        for (const float side : {-kBarHalfWidth, kBarHalfWidth}) include(hole.position + side);
    for (const PieceData& piece : level.pieces)
        for (Vec2 corner : piece.shape.outline) include(piece.ToBoard(corner));
    return extent;
}

// A centred row above the picture, with a secret hole at each end.
void AddSpareRow(Json& file, const Furnishing& furnishing) {
    const LevelData level = LevelData::FromJson(file);
    // Worked out once, before a hole is added. ToFileCells relates the file to this loaded level,
    // and the new holes may move the centre that a later load would find.
    const Vec2 middle = ToFileCells(file, level, {0, ExtentOf(level).max.y}) + Vec2(0, kRowClearance);
    const int visible = furnishing.spareHoles + furnishing.coveredHole;
    const auto add = [&](const char* field, const std::string& name, int place) {
        // Places count from the left. With three visible holes, places 0, 1 and 2 lie at -1.3, 0
        // and 1.3 cells from the middle, and the secret ones at places -1 and 3 lie at -2.6 and
        // 2.6.
        const Vec2 cells = middle + Vec2((place - (visible - 1) / 2.0f) * kRowSpacing, 0);
        file.Set(field, file[field].Set(name, CellPair(cells)));
    };
    for (int i = 0; i < furnishing.spareHoles; ++i) add("holes", fmt::format("x{}", i + 1), i);
    if (furnishing.coveredHole) add("covered", "extra", visible - 1);
    if (!furnishing.secretHoles) return;
    add("secret", "s1", -1);
    add("secret", "s2", visible);
}

// Adds one special to the file. It rehearses the known solution, derives proposals from what
// happened in it, and keeps the first that the solution still survives. The level and the
// rehearsal are those of the moment of construction and do not follow a successful Fit, so each
// further special needs a new fitter.
class SpecialFitter {
public:
    SpecialFitter(Json& file, RandomGenerator& random)
        : file_(file), level_(LevelData::FromJson(file)), random_(random) {
        BoardModel model(level_);
        Rehearse(model, level_.solution, kBriskPace, [&](int) { before_.push_back(model.State()); });
    }

    bool Fit(SpecialKind kind) {
        std::vector<Json> proposals = Propose(kind);
        // Shrinks only, since the smaller of the two sizes is taken. An empty list stays empty,
        // and Fit then returns false.
        proposals.resize(std::min(proposals.size(), kTriesPerSpecial));
        for (const Json& special : proposals) {
            const Json trial = Json(file_).Set("specials", file_["specials"].Push(special));
            // The trial is loaded afresh, so the stress test sees the same level that a later
            // reader of the file gets. The file is assigned only after a trial survives.
            const LevelData level = LevelData::FromJson(trial);
            if (!StressTest(level).Survives(level.solution)) continue;
            file_ = trial;
            return true;
        }
        return false;
    }

private:
    std::vector<Json> Propose(SpecialKind kind) {
        switch (kind) {
            case SpecialKind::Ice: return Ice();
            case SpecialKind::CountDown: return CountDowns();
            case SpecialKind::Switch: return Switches();
            case SpecialKind::Weak: return WeakScrews();
            case SpecialKind::Lock: return Locks();
            case SpecialKind::Bomb: return Bombs();
        }
        return {};
    }

    // The index of the first move that leaves this hole, or the length of the solution if none
    // does. Such a hole has no entry in the recorded states, so callers that look one up must take
    // their holes from PlainScrews.
    int FirstMoveFrom(int hole) const {
        const auto move = std::ranges::find(level_.solution, hole, &SolutionMove::from);
        return static_cast<int>(move - level_.solution.begin());
    }

    // Those that the solution moves and that carry no special yet, shuffled.
    std::vector<int> PlainScrews() {
        std::vector<int> screws;
        for (int hole = 0; hole < std::ssize(level_.holes); ++hole)
            if (level_.holes[hole].kind == HoleKind::Screwed && FirstMoveFrom(hole) < std::ssize(before_) &&
                std::ranges::count(level_.specials, hole, &SpecialData::hole) == 0)
                screws.push_back(hole);
        // The shuffled order also settles ties later on: Ice filters the list in this order, and
        // WeakScrews sorts it stably.
        random_.Shuffle(screws);
        return screws;
    }

    Json NameOf(int hole) const { return level_.holes[hole].name; }

    std::vector<Json> Ice() {
        const std::vector<int> screws = PlainScrews();
        std::vector<Json> proposals;
        // The thickest ice that the solution can break comes first, and a screw that is not hit in
        // time gets no proposal. Hits of 2, 0 and 3 on a, b and c propose c with 3, then a with 2.
        for (int hits = 3; hits > 0; --hits)
            for (int hole : screws)
                if (HardHitsOn(hole) == hits)
                    proposals.push_back(Json::Object({{"ice", NameOf(hole)}, {"hits", hits}}));
        return proposals;
    }

    // Before the solution needs that screw; three at most.
    int HardHitsOn(int hole) {
        // Measured once for all holes and then kept. Every hole gets ice too thick to break, the
        // solution is played through, and the missing layers are counted: 97 left of 99 means two
        // hits.
        if (hardHits_.empty()) {
            constexpr int kUnbreakable = 99;
            LevelData frozen = level_;
            // Emptied first so that special i belongs to hole i, which is what allows the counts
            // to be read by hole further down.
            frozen.specials.clear();
            for (int i = 0; i < std::ssize(frozen.holes); ++i)
                frozen.specials.push_back({SpecialKind::Ice, i, kUnbreakable});
            // Holes that the solution never moves a screw from keep zero.
            hardHits_.resize(frozen.holes.size());
            BoardModel model(frozen);
            for (int i = 0; i < std::ssize(before_); ++i) {
                // The count is read before the move is made, and only at the first move from that
                // hole, because later hits come too late to free the screw.
                const SolutionMove& move = level_.solution[i];
                if (FirstMoveFrom(move.from) == i)
                    hardHits_[move.from] = kUnbreakable - model.State().counts[move.from];
                model.Move(move.from, move.to);
                model.Settle();
            }
        }
        return std::min(hardHits_[hole], 3);
    }

    std::vector<Json> CountDowns() {
        // Fewer than half of the pieces, because one that a booster takes does not count as a fall.
        const int pieces = static_cast<int>(level_.pieces.size()), mostFalls = std::min(9, (pieces - 1) / 2);
        std::vector<Json> proposals;
        for (int hole : PlainScrews()) {
            // Counts the pieces that are gone before the screw's first move. With 11 pieces the
            // limit is min(9, 5) = 5; if 7 are left at that moment, the countdown gets 4. Below
            // two there is no proposal.
            const int falls = std::min(mostFalls, pieces - before_[FirstMoveFrom(hole)].PiecesLeft());
            if (falls >= 2) proposals.push_back(Json::Object({{"countdown", NameOf(hole)}, {"falls", falls}}));
        }
        return proposals;
    }

    std::vector<Json> Switches() {
        std::vector<Json> proposals;
        // The number of moves before the screw's first one decides: after none, two or four the
        // switch is open, after one or three it is not. Later moves of the same screw are left to
        // the trial in Fit.
        for (int hole : PlainScrews())
            proposals.push_back(Json::Object({{"switch", NameOf(hole)}, {"open", FirstMoveFrom(hole) % 2 == 0}}));
        return proposals;
    }

    // The screws that move first: those are the ones that end up in the way.
    std::vector<Json> WeakScrews() {
        std::vector<int> screws = PlainScrews();
        // Sorts by groups of four moves, 0 to 3 before 4 to 7, and leaves the shuffled order
        // within a group, so that the choice still varies with the seed.
        std::ranges::stable_sort(screws, {}, [&](int hole) { return FirstMoveFrom(hole) / 4; });
        std::vector<Json> proposals;
        for (int hole : screws) {
            int moves = 0;
            // A screw is known by the hole it started in, wherever it sits now. One that goes from
            // a to x and later from x to b counts twice, so the allowance is just what the
            // solution uses.
            for (size_t i = 0; i < before_.size(); ++i) moves += before_[i].screws[level_.solution[i].from] == hole;
            proposals.push_back(Json::Object({{"weak", NameOf(hole)}, {"moves", moves}}));
        }
        return proposals;
    }

    // Within the board's present extent, so that the camera stays where it is.
    std::vector<Vec2> Sites() {
        const Rect extent = ExtentOf(level_);
        // Keeps the whole disc of the special inside the extent, not only its centre. Only the
        // upper corner is used, as the grid mirrors it through the centre.
        const Vec2 reach = extent.max - kSpecialRadius - 0.01f;
        const auto isClear = [&](Vec2 site) {
            const auto isNear = [&](const auto& thing) {
                return glm::distance(thing.position, site) < kSiteDistanceFromHoles;
            };
            const auto covers = [&](const PieceData& piece) { return piece.DistanceTo(site) < kSiteClearance; };
            return std::ranges::none_of(level_.holes, isNear) && std::ranges::none_of(level_.specials, isNear) &&
                   std::ranges::none_of(level_.pieces, covers);
        };
        std::vector<Vec2> sites;
        // The conversion drops the fraction, so the outermost grid line stays within reach: 7.8
        // steps become 7.
        const glm::ivec2 steps = reach / kSiteSpacing;
        for (int x = -steps.x; x <= steps.x; ++x)
            for (int y = -steps.y; y <= steps.y; ++y)
                if (const Vec2 site = Vec2(x, y) * kSiteSpacing; isClear(site)) sites.push_back(site);
        random_.Shuffle(sites);
        return sites;
    }

    // Of each site: the solution's move during which a piece first comes that near.
    std::vector<int> FirstTouches(const std::vector<Vec2>& sites, float radius) const {
        std::vector<int> touches(sites.size(), kNever);
        BoardModel model(level_);
        int current = 0;
        // Works together with the callback of Rehearse, which notes the move that is about to
        // start. Motion reported after that is put down to this move, and only a site's first
        // touch is kept.
        model.onMotion = [&] {
            for (size_t i = 0; i < sites.size(); ++i)
                if (touches[i] == kNever && model.MovingPieceTouches(sites[i], radius)) touches[i] = current;
        };
        Rehearse(model, level_.solution, kBriskPace, [&](int move) { current = move; });
        return touches;
    }

    Json SitePair(Vec2 site) const { return CellPair(ToFileCells(file_, level_, site)); }

    std::vector<Json> Locks() {
        const std::vector<Vec2> sites = Sites();
        const std::vector<int> touches = FirstTouches(sites, kSpecialRadius - kSiteMargin);
        std::vector<Json> proposals;
        for (int hole : PlainScrews()) {
            // The key that is reached last before the screw is needed.
            const auto lateness = [&](int touch) { return touch < FirstMoveFrom(hole) ? touch : -1; };
            // For a screw that first moves at 6, touches at 2, 5, 6 and never rank as 2, 5, -1 and
            // -1, so the site touched during move 5 wins. Without sites the result is the end, and
            // -1 means that no key is reached in time.
            const auto key = std::ranges::max_element(touches, {}, lateness);
            if (key != touches.end() && lateness(*key) >= 0)
                proposals.push_back(
                    Json::Object({{"lock", NameOf(hole)}, {"key", SitePair(sites[key - touches.begin()])}}));
        }
        return proposals;
    }

    // Where the solution never comes, but a careless player often does.
    std::vector<Json> Bombs() {
        const std::vector<Vec2> sites = Sites();
        const std::vector<int> touches = FirstTouches(sites, kSpecialRadius + kSiteMargin);
        std::vector<std::pair<int, Vec2>> blasts;
        for (size_t i = 0; i < sites.size(); ++i)
            if (touches[i] == kNever) blasts.emplace_back(0, sites[i]);

        BoardModel model(level_);
        for (int game = 0; game < kGamesForBombs; ++game) {
            // One flag per game, so a site counts once however often it is touched in that game.
            // The callback refers to these flags and is therefore set anew for every game.
            std::vector<bool> hit(blasts.size());
            model.onMotion = [&] {
                for (size_t i = 0; i < blasts.size(); ++i)
                    hit[i] = hit[i] || model.MovingPieceTouches(blasts[i].second, kSpecialRadius);
            };
            PlayBlindly(model, Habit::Careless, level_.duration, random_);
            for (size_t i = 0; i < blasts.size(); ++i) blasts[i].first += hit[i];
        }
        // The sites hit in the most games come first. Those that no careless game touched are
        // dropped below, since a bomb there would threaten nobody.
        std::ranges::stable_sort(blasts, std::greater(), [](const auto& blast) { return blast.first; });
        std::vector<Json> proposals;
        for (const auto& [count, site] : blasts)
            if (count > 0) proposals.push_back(Json::Object({{"bomb", SitePair(site)}}));
        return proposals;
    }

    Json& file_;
    const LevelData level_;
    RandomGenerator& random_;
    // The state before each move of the solution.
    std::vector<BoardState> before_;
    // Empty until HardHitsOn is first called.
    std::vector<int> hardHits_;
};

}  // namespace

std::optional<Json> Furnish(Json drawing, const Furnishing& furnishing, uint64_t seed) {
    if (!drawing.Has("solution")) {
        AddSpareRow(drawing, furnishing);
        // Loaded after the row was added, so that the solver can use the new holes.
        const LevelData level = LevelData::FromJson(drawing);
        const std::optional<Solution> solution = FindSolution(level, furnishing.seconds, seed);
        if (!solution) return std::nullopt;
        StoreSolution(drawing, level, *solution);
    }

    RandomGenerator random(seed);
    // A new fitter for each kind loads the file with the specials added so far, so each is tested
    // together with those before it. If one finds no place, the whole drawing is given up.
    for (const SpecialKind kind : furnishing.specials)
        if (!SpecialFitter(drawing, random).Fit(kind)) return std::nullopt;
    return drawing;
}

bool OfferBarToAssist(Json& file) {
    const LevelData level = LevelData::FromJson(file);
    StressTest test(level);
    std::vector<Json> pieces = file["pieces"].Items();
    for (int i = 0; i < std::ssize(pieces); ++i) {
        if (!pieces[i].Has("bar") || !test.SurvivesWithout(i, level.solution)) continue;
        // It is in front already, so the file can stay as it is.
        if (i == 0) return true;
        // A layer that is left out depends on the order.
        for (size_t k = 0; k < pieces.size(); ++k) pieces[k].Set("layer", level.pieces[k].layer + 1);
        // Brings piece i to the front and keeps the others in order: with i = 2, a b c d becomes c
        // a b d. The layers must be written before this, while both lists still have the same
        // order.
        std::rotate(pieces.begin(), pieces.begin() + i, pieces.begin() + i + 1);
        file.Set("pieces", Json::From(pieces));
        return true;
    }
    return false;
}

}  // namespace levels
