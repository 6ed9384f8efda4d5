// Puts sprites and glyphs into textures at their first use: small ones share mipmapped pages.
#pragma once

#include <map>
#include <unordered_map>
#include <vector>

#include "engine/assets/Sprite.h"

struct Bitmap;

struct TextureRegion {
    unsigned texture = 0;
    // Of the picture's lower left and upper right corners.
    Vec2 uvMin, uvMax;
    bool opaque = false;

    Vec2 Uv(Vec2 share) const { return uvMin + (uvMax - uvMin) * share; }
};

class TextureAtlas {
public:
    struct GlyphRegion {
        // No texture for a glyph without ink.
        TextureRegion region;
        Rect area;
    };

    TextureAtlas() = default;
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;
    ~TextureAtlas();

    // The empty sprite is white, taken from the page last used so that it does not break a batch.
    TextureRegion Find(Sprite sprite);
    // In a texture of its own, which wraps around.
    TextureRegion FindRepeating(Sprite sprite);
    const GlyphRegion& FindGlyph(int font, uint32_t index);

private:
    struct Shelf {
        unsigned page;
        int y, height, used;
    };

    TextureRegion Pack(const Bitmap& bitmap);
    TextureRegion KeepApart(const Bitmap& bitmap, bool repeat);
    Shelf& ShelfFor(int width, int height);
    void OpenPage();
    unsigned NewTexture(int width, int height, int levels, bool repeat);
    void NoteUse(unsigned texture);

    std::vector<unsigned> textures_;
    std::vector<unsigned> pages_;
    std::vector<Shelf> shelves_;
    int pageUsed_ = 0;
    TextureRegion white_;
    // By the address of the sprite's key, of which there is one for each sprite.
    std::unordered_map<const std::string*, TextureRegion> sprites_, repeating_;
    std::map<std::pair<int, uint32_t>, GlyphRegion> glyphs_;
};
