// Puts sprites and glyphs into textures at their first use, and only at the size at which they are drawn.
#pragma once

#include <map>
#include <unordered_map>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/render/Fonts.h"
#include "engine/render/PackedPicture.h"

struct TextureRegion {
    unsigned texture = 0;
    // Of the picture's lower left and upper right corners.
    Vec2 uvMin, uvMax;
    bool opaque = false;

    Vec2 Uv(Vec2 share) const { return uvMin + (uvMax - uvMin) * share; }
};

// A region is good until the next BeginFrame.
class TextureAtlas {
public:
    struct GlyphRegion {
        // No texture for a glyph without ink.
        TextureRegion region;
        Rect area;
    };

    TextureAtlas();
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;
    ~TextureAtlas();

    // Empties the shared pages once they hold far more than a frame needs.
    void BeginFrame();

    // Taken from the page last used, so that it does not break a batch.
    TextureRegion White() const { return white_; }
    // `pixels` is how large the whole picture is on the screen. The empty sprite is white.
    TextureRegion Find(Sprite sprite, Vec2 pixels);
    // In a mipmapped texture of its own, which wraps around.
    TextureRegion FindRepeating(Sprite sprite);
    const GlyphRegion& FindGlyph(int font, uint32_t index, float pixelsPerEm);

private:
    struct Shelf {
        unsigned page;
        int y, height, used;
    };
    struct Apart {
        TextureRegion region;
        int lastFrame;
    };
    // The address of a sprite's key, of which there is one for each sprite, and the level.
    using SpriteKey = std::pair<const std::string*, int>;
    // The font, the glyph and the level.
    using GlyphKey = std::tuple<int, uint32_t, int>;

    void Load(Sprite sprite, int level);
    TextureRegion FindApart(Sprite sprite, int level, Vec2 size);
    TextureRegion Pack(const Bitmap& padded, Vec2 size, bool opaque);
    Shelf& ShelfFor(int width, int height);
    void TurnPage();
    void EmptyPages();

    glm::ivec2 pageSize_;
    std::vector<unsigned> pages_;
    // Zero while the first frame after emptying has yet to show how many it takes.
    float pagesAllowed_ = 1;
    int rowsUsed_ = 0;
    std::vector<Shelf> shelves_;
    TextureRegion white_;
    int frame_ = 0;
    PackedPicture loaded_;

    std::map<SpriteKey, TextureRegion> sprites_;
    std::map<SpriteKey, Apart> apart_;
    std::unordered_map<const std::string*, TextureRegion> repeating_;
    std::map<GlyphKey, GlyphRegion> glyphs_;
    // These outlast the pages, being slow to work out.
    std::map<GlyphKey, GlyphField> fields_;
};
