// The upgrade levels of the character game's hero.
#pragma once

class JsonFields;

struct Stats {
    enum class Type { Speed, AtkSpeed, HP, Damage, Armor };

    static constexpr float SpeedIncreasePerLevel = 0.075f;
    static constexpr float AtkSpeedIncreasePerLevel = 0.0025f;
    static constexpr float DamageIncreasePerLevel = 0.06f;
    static constexpr float HPIncreasePerLevel = 1;
    static constexpr float armorIncreasePerLevel = 0.03f;

    int speed = 0;
    int atkSpeed = 0;
    int damage = 0;
    int hp = 0;
    int armor = 0;

    // These three throw std::out_of_range for a value outside Type.
    int GetStat(Type type) const;
    // What the levels add.
    float GetValue(Type type) const;
    void Upgrade(Type type);

    void Fields(JsonFields& f);
    void Save() const;
};
