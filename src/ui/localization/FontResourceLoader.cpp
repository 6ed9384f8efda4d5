/*
 * Maps a short script name to one of the families in Fonts and loads it; the match is exact, so
 * case matters.
 */
#include "ui/localization/FontResourceLoader.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/render/Fonts.h"

std::string_view FontResourceLoader::LoadFontAsset(std::string_view name) {
    if (name == "Indian") return Fonts::Load(Fonts::Devanagari());
    if (name == "CJK") return Fonts::Load(Fonts::Chinese());
    throw std::invalid_argument(fmt::format("There is no fallback font \"{}\"", name));
}
