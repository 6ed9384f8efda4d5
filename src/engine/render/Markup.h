// Reads UTF-8 text and its tags into styled characters.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/assets/Sprite.h"

struct StyledCharacter {
    char32_t code = 0;
    // Of the base size.
    float scale = 1;
    std::optional<Color> colour;
    bool struck = false;
    Sprite sprite;
    // The text that it was read from; empty for a sprite.
    std::string_view source;
};

std::vector<StyledCharacter> ReadStyledText(std::string_view text, float baseSize, bool markup);
