/*
 * Answers geometric questions about a piece and finds levels by number. Load prefers a level that
 * was substituted in the current run and otherwise reads the file anew.
 */
#include "board/level/LevelData.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "board/level/BoardMetrics.h"
#include "engine/math/Polygon.h"
#include "engine/scene/PerRun.h"
#include "platform/Json.h"
#include "platform/Strings.h"

namespace {

struct Substitutes {
    std::map<int, std::shared_ptr<const LevelData>> byId;
};

}  // namespace

Vec2 PieceData::ToBoard(Vec2 local) const {
    return position + Polygon::Rotated(local, angle);
}

// The inverse of ToBoard: the shift is undone before the turn.
Vec2 PieceData::ToLocal(Vec2 point) const {
    return Polygon::Rotated(point - position, -angle);
}

float PieceData::DistanceTo(Vec2 point) const {
    if (!IsChain()) return shape.DistanceTo(ToLocal(point));
    // The polygon functions close a loop from the last point to the first. Going back over the
    // joints keeps that closing edge from cutting straight across the sag.
    Polygon::Loop thereAndBack = joints;
    thereAndBack.insert(thereAndBack.end(), joints.rbegin(), joints.rend());
    return Polygon::DistanceToEdge(thereAndBack, point) - BoardMetrics::kChainHalfWidth;
}

std::shared_ptr<const LevelData> LevelData::Load(int id) {
    const auto& substitutes = PerRun<Substitutes>().byId;
    if (const auto found = substitutes.find(id); found != substitutes.end()) return found->second;
    return std::make_shared<LevelData>(Read(id));
}

LevelData LevelData::Read(int id) {
    return FromJson(Json::LoadAsset(fmt::format("levels/Level{}.json", id)));
}

void LevelData::Substitute(int id, LevelData level) {
    PerRun<Substitutes>().byId[id] = std::make_shared<LevelData>(std::move(level));
}

int LevelData::FindHole(std::string_view holeName) const {
    const auto found = std::ranges::find(holes, holeName, &HoleData::name);
    return found == holes.end() ? -1 : static_cast<int>(found - holes.begin());
}

// Gives, for example, "A>B . 0.5 C>D". The settle mark comes before the seconds, and the reader
// accepts the result again.
std::string LevelData::SolutionText() const {
    std::vector<std::string> words;
    for (const SolutionMove& move : solution) {
        words.push_back(holes.at(move.from).name + ">" + holes.at(move.to).name);
        if (move.settle) words.push_back(".");
        if (move.wait > 0) words.push_back(fmt::to_string(move.wait));
    }
    return Strings::Join(words, " ");
}
