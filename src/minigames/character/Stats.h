// The upgrade levels of the character game's hero.
#pragma once

class JsonFields;

struct Stats {
    int speed = 0;
    int atkSpeed = 0;
    int damage = 0;
    int hp = 0;
    int armor = 0;

    void Fields(JsonFields& f);
    void Save() const;
};
