// Opens a language's fallback font ahead of its first text. Any text can use any of them, so a name or the list of
// languages reads right whatever language is chosen.
#pragma once

#include <string_view>

namespace FontResourceLoader {

// "Indian" or "CJK". Gives the font's family; throws for another name, or a font that is not installed.
std::string_view LoadFontAsset(std::string_view name);

}  // namespace FontResourceLoader
