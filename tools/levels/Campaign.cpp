/*
 * Gathers, from the stage tables, the strictest demands that any place makes on each board, and
 * tests a level against them. Bookings merges the places by board id in a map, so a board that is
 * played several times ends up with one entry; FindFlaws then reads that entry beside the level.
 */
#include "levels/Campaign.h"

#include <algorithm>
#include <map>

#include "core/flow/StageData.h"
#include "platform/Json.h"

namespace levels {
namespace {

// The game's defaults for the remote values, by a board's place in its stage.
constexpr float kCampaignSeconds[] = {120, 180, 180};
constexpr float kChallengeSeconds[] = {100, 120, 180};
constexpr int kFirstAssistedStage = 5;
constexpr int kFirstStageWithSecretHoles = 50;

// A new entry starts at the default 180 s, so the minimum also works for the first place. A board
// booked at 180 and at 120 keeps 120.
Booking& Book(std::map<int, Booking>& bookings, int id, float seconds) {
    Booking& booking = bookings[id];
    booking.id = id;
    booking.seconds = std::min(booking.seconds, seconds);
    return booking;
}

void BookSet(std::map<int, Booking>& bookings, const StageData& set, bool isDefault) {
    for (int stage = 1; stage <= std::ssize(set.Stages); ++stage) {
        const std::vector<int>& ids = set.Stages[stage - 1].Levels;
        for (size_t place = 0; place < ids.size(); ++place) {
            // Places after the third use the third's time.
            Booking& booking = Book(bookings, ids[place], kCampaignSeconds[std::min<size_t>(place, 2)]);
            // Keeps the earliest stage of the default set.
            if (isDefault && booking.stage == 0) booking.stage = stage;
            // The first board of a stage is a warm-up and adds no demands beyond its time. The
            // flags below are only ever switched on, so one demanding place is enough.
            if (place == 0) continue;
            booking.isMain = true;
            booking.losesBar |= stage >= kFirstAssistedStage;
            booking.needsSecretHoles |= stage >= kFirstStageWithSecretHoles;
        }
    }
}

}  // namespace

std::vector<Booking> Bookings() {
    std::map<int, Booking> byId;
    const Json sets = Json::LoadAsset("tables/stages.json");
    for (int set = 0; set < sets.Size(); ++set) BookSet(byId, StageData::FromJson(sets[set]), set == 0);
    for (const Stage& stage : StageData::FromJson(Json::LoadAsset("tables/challenge_stages.json")).Stages)
        for (size_t place = 0; place < stage.Levels.size(); ++place)
            Book(byId, stage.Levels[place], kChallengeSeconds[std::min<size_t>(place, 2)]);

    std::vector<Booking> bookings;
    bookings.reserve(byId.size());
    for (const auto& [id, booking] : byId) bookings.push_back(booking);
    return bookings;
}

// The level must have at least one piece, as the first is looked at whatever the booking says.
std::vector<std::string> FindFlaws(const LevelData& level, const Booking& booking) {
    const auto has = [&](HoleKind kind) { return std::ranges::count(level.holes, kind, &HoleData::kind) > 0; };
    const PieceData& first = level.pieces.front();
    std::vector<std::string> flaws;
    if (level.solution.empty()) flaws.push_back("it has no solution");
    if (booking.isMain && !has(HoleKind::Covered)) flaws.push_back("a main board needs a covered hole");
    if (booking.needsSecretHoles && !has(HoleKind::Secret)) flaws.push_back("the assist needs secret holes");
    if (booking.losesBar && (first.IsChain() || first.shape.id != BarID::BAR))
        flaws.push_back("the assist needs a plain bar as the first piece");
    return flaws;
}

}  // namespace levels
