// What the journeys share: the game as shipped, a player who takes every gift, and the checks that always hold.
#pragma once

#include <map>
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

// The number in that environment variable, by which a long form is asked for. Anything there but a whole number
// of the fallback's type stops the test with a message that names the variable.
int FromEnvironment(const char* name, int fallback);
uint64_t FromEnvironment(const char* name, uint64_t fallback);
