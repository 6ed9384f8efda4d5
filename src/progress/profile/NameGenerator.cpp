/*
 * Makes up names by joining an adjective, a noun and a number, and serves a table of ready
 * nicknames. The random form records what it has handed out and tries again on a repeat, until
 * ResetNameRace empties the record. The seeded form is pure arithmetic on the bits of its seed and
 * neither reads nor fills that record.
 */
#include "progress/profile/NameGenerator.h"

#include <fmt/format.h>

#include <array>
#include <set>

#include "engine/scene/PerRun.h"
#include "platform/Json.h"
#include "platform/Random.h"

namespace NameGenerator {
namespace {

// A seed picks from both by position, so the repeated words stay.
constexpr std::array<const char*, 48> adjectives = {
    "Swift",  "Brave",    "Clever",   "Silent", "Mighty",  "Happy",  "Loyal",  "Witty",  "Bold",   "Bright",
    "Fierce", "Chill",    "Grumpy",   "Noble",  "Gentle",  "Sneaky", "Zesty",  "Eager",  "Jolly",  "Sassy",
    "Funky",  "Gritty",   "Bubbly",   "Feisty", "Epic",    "Wise",   "Sturdy", "Nimble", "Vivid",  "Radiant",
    "Calm",   "Fearless", "Cheerful", "Mystic", "Valiant", "Hearty", "Sharp",  "Swift",  "Cosmic", "Lucky",
    "Crafty", "Charming", "Slick",    "Bold",   "Sunny",   "Zany",   "Heroic", "Bold"};
// Reordering or resizing either array changes the names that existing seeds give.
constexpr std::array<const char*, 48> nouns = {
    "Tiger",  "Phoenix", "Falcon",   "Knight",  "Rogue",   "Hunter",  "Pirate",   "Dragon",  "Wizard",  "Samurai",
    "Panda",  "Lion",    "Wolf",     "Bear",    "Hawk",    "Viper",   "Golem",    "Shark",   "Eagle",   "Otter",
    "Badger", "Jaguar",  "Fox",      "Raven",   "Falcon",  "Gryphon", "Raptor",   "Titan",   "Beast",   "Shifter",
    "Sphinx", "Prowler", "Guardian", "Stalker", "Blaze",   "Warden",  "Marauder", "Viper",   "Crusher", "Sentinel",
    "Storm",  "Wraith",  "Ghost",    "Specter", "Banshee", "Shade",   "Nomad",    "Explorer"};

struct Nicknames {
    std::vector<std::string> names = Json::LoadAsset("tables/nicknames.json").As<std::vector<std::string>>();
};

struct RaceNames {
    std::set<std::string> characterNameInRaceMode;
};

std::string Compose(const char* adjective, const char* noun, int number) {
    return fmt::format("{0}{1}{2}", adjective, noun, number);
}

}  // namespace

// Hands out a reference into the loaded table, not a copy.
const std::vector<std::string>& Names() {
    return PerRun<Nicknames>().names;
}

std::string GetNameRace() {
    while (true) {
        const char* adjective = Random::Pick(adjectives);
        const char* noun = Random::Pick(nouns);
        std::string name = Compose(adjective, noun, Random::Range(100, 999));
        // insert reports false for a name already in the set, and the loop draws again. The words
        // and numbers make over a million names, so this rarely happens.
        if (PerRun<RaceNames>().characterNameInRaceMode.insert(name).second) return name;
    }
}

std::string GetNameRace(int seed) {
    // The low 6 bits pick the noun, the next 6 the adjective and the next 10 the number. Seed 4161
    // is 4096 + 64 + 1, so each part is 1: BravePhoenix101. Values past the end wrap round, which
    // makes the first 16 words of each array likelier. The masks keep the indices in range for a
    // negative seed too.
    return Compose(adjectives[(seed >> 6 & 63) % adjectives.size()], nouns[(seed & 63) % nouns.size()],
                   (seed >> 12 & 1023) % 900 + 100);
}

void ResetNameRace() {
    PerRun<RaceNames>().characterNameInRaceMode.clear();
}

}  // namespace NameGenerator
