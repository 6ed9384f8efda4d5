// A picture of the game's art, by key ("kit/coin"). A cheap value; its measures are known without a renderer.
#pragma once

#include <string>
#include <string_view>

#include "engine/math/Math.h"

// Nine-slice borders, in the sprite's pixels.
struct SpriteBorders {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool Any() const { return left + top + right + bottom > 0; }
};

class Sprite {
public:
    Sprite() = default;
    // An empty key gives the empty sprite; so does an unknown one, which is also reported as a fault.
    Sprite(std::string_view key);
    Sprite(const char* key) : Sprite(std::string_view(key ? key : "")) {}
    Sprite(const std::string& key) : Sprite(std::string_view(key)) {}

    static bool Exists(std::string_view key);

    explicit operator bool() const { return entry_ != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Key() const;
    // In pixels, which are units of the reference canvas. Zero for the empty sprite.
    Vec2 Size() const;
    SpriteBorders Borders() const;

    struct Entry;

private:
    const Entry* entry_ = nullptr;
};
