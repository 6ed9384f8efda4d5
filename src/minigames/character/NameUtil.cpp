/*
 * Gives each computer's figure a name on first request and stores it under the character's id, so
 * later requests find the same one until Init clears the list.
 */
#include "minigames/character/NameUtil.h"

#include "engine/scene/PerRun.h"
#include "minigames/character/Character.h"
#include "progress/profile/NameGenerator.h"

namespace NameUtil {
namespace {

struct GivenName {
    ObjectId character;
    std::string name;
};

}  // namespace

void Init() {
    PerRun<std::vector<GivenName>>().clear();
}

std::string GetName(const Character& character) {
    if (character.IsPlayer()) return GetPlayerName();
    auto& characterName = PerRun<std::vector<GivenName>>();
    std::set<std::string_view> taken;
    for (const GivenName& given : characterName) {
        if (given.character == character.Id()) return given.name;
        taken.insert(given.name);
    }
    std::vector<std::string_view> free;
    for (const std::string& name : NameGenerator::Names())
        if (!taken.contains(name)) free.push_back(name);
    // Adding may move the stored names and leave the views in taken dangling, so taken must not be
    // read after this.
    characterName.push_back(
        {character.Id(), free.empty() ? Random::Pick(NameGenerator::Names()) : std::string(Random::Pick(free))});
    return characterName.back().name;
}

}  // namespace NameUtil
