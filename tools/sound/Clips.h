// Every clip of the game, by the key under which it is played.
#pragma once

#include <string>

#include "Signal.h"

struct Effect {
    std::string key;
    // Of its loudest moment, in decibels below full scale: this is the balance between the effects.
    float loudness;
    Signal sound;
    bool loops = false;
};

struct Music {
    std::string key;
    Signal left;
    Signal right;
};

std::vector<Effect> BoardEffects();
std::vector<Effect> InterfaceEffects();
std::vector<Effect> CharacterEffects();
std::vector<Music> AllMusic();
