// What the journeys share: the game as shipped, a player who takes every gift, and the checks that always hold.
#pragma once

#include <map>
#include <set>
#include <string>

#include "playtest/Player.h"

#ifdef TIMBERFALL_SANITIZE
inline constexpr bool kShortened = true;
#else
inline constexpr bool kShortened = false;
#endif

// Gives the player docs/everything-on.json as the remote configuration.
void TurnEverythingOn(Player& player);

// Opens everything that the lobby has, takes what is free there, and comes back.
void ClaimWhatIsOffered(Player& player);

// What a won stage earns beside its stage, gold, stars and chest, as the save holds it; and the lives, which a won
// level leaves alone.
std::map<std::string, int> WinEarnings(Player& player);

// No fault so far, and no negative balance or stock.
void ExpectSound(Player& player);

// Lets the screen come to rest, and fails on each text that is still drawn below the kit's floor, shortened or out of
// its box. One that only passes through a small size as it moves is read again until it has stopped.
void ExpectReadableAtRest(Player& player);

// Reads each arrangement of screens once in each language, as PlayerOptions::onNewScreens hands them over.
class Reader {
public:
    void Read(Player& player);

private:
    std::set<std::string> read_;
};

// From a challenge's stage that is loading or running, solves each of its boards until it is won.
void WinChallengeStage(Player& player);

// Picks the language in the lobby's settings, and comes back.
void ChooseLanguage(Player& player, int locale);

// The number in that environment variable, by which a long form is asked for. Anything there but a whole number
// of the fallback's type stops the test with a message that names the variable.
int FromEnvironment(const char* name, int fallback);
uint64_t FromEnvironment(const char* name, uint64_t fallback);
