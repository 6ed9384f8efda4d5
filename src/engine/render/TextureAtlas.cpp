#include "engine/render/TextureAtlas.h"

#include <GLES3/gl3.h>

#include "engine/render/Fonts.h"
#include "engine/scene/Faults.h"
#include "platform/Files.h"

namespace {

constexpr int kPageSize = 4096;
constexpr int kPageLevels = 4;
// Places and sizes are multiples of this, so that the smallest mipmap keeps neighbours apart.
constexpr int kCell = 1 << (kPageLevels - 1);
constexpr int kLargestSharedArea = 900 * 900;
constexpr int kLargestSharedSide = 1536;

int RoundUp(int value, int step) {
    return (value + step - 1) / step * step;
}

void Upload(Bitmap bitmap, int x, int y, int levels) {
    for (int level = 0; level < levels; ++level) {
        if (level > 0) bitmap = bitmap.Halved();
        glTexSubImage2D(GL_TEXTURE_2D, level, x >> level, y >> level, bitmap.width, bitmap.height, GL_RGBA,
                        GL_UNSIGNED_BYTE, bitmap.pixels.data());
    }
}

// A picture that cannot be read is reported once, and draws nothing.
Bitmap Load(Sprite sprite) {
    Bitmap bitmap(1, 1);
    Faults::Guard("TextureAtlas", [&] { bitmap = Bitmap::LoadPng(Files::AssetPath("art/" + sprite.Key() + ".png")); });
    return bitmap;
}

}  // namespace

TextureAtlas::~TextureAtlas() {
    glDeleteTextures(static_cast<GLsizei>(textures_.size()), textures_.data());
}

TextureRegion TextureAtlas::Find(Sprite sprite) {
    if (pages_.empty()) OpenPage();
    if (!sprite) return white_;
    auto [entry, isNew] = sprites_.try_emplace(&sprite.Key());
    if (isNew) {
        const Bitmap bitmap = Load(sprite);
        const bool large = bitmap.width * bitmap.height > kLargestSharedArea ||
                           std::max(bitmap.width, bitmap.height) > kLargestSharedSide;
        entry->second = large ? KeepApart(bitmap, false) : Pack(bitmap);
    }
    NoteUse(entry->second.texture);
    return entry->second;
}

TextureRegion TextureAtlas::FindRepeating(Sprite sprite) {
    if (!sprite) return Find(sprite);
    auto [entry, isNew] = repeating_.try_emplace(&sprite.Key());
    if (isNew) entry->second = KeepApart(Load(sprite), true);
    return entry->second;
}

const TextureAtlas::GlyphRegion& TextureAtlas::FindGlyph(int font, uint32_t index) {
    if (pages_.empty()) OpenPage();
    auto [entry, isNew] = glyphs_.try_emplace({font, index});
    if (isNew) {
        const GlyphField field = Fonts::Field(font, index);
        if (field.bitmap.width > 0) entry->second = {Pack(field.bitmap), field.area};
    }
    NoteUse(entry->second.region.texture);
    return entry->second;
}

void TextureAtlas::NoteUse(unsigned texture) {
    if (std::ranges::find(pages_, texture) != pages_.end()) white_.texture = texture;
}

TextureRegion TextureAtlas::Pack(const Bitmap& bitmap) {
    const int width = RoundUp(bitmap.width + 2 * kCell, kCell), height = RoundUp(bitmap.height + 2 * kCell, kCell);
    Shelf& shelf = ShelfFor(width, height);
    const Vec2 corner(shelf.used + kCell, shelf.y + kCell);
    glBindTexture(GL_TEXTURE_2D, shelf.page);
    Upload(bitmap.Padded(kCell, width, height), shelf.used, shelf.y, kPageLevels);
    shelf.used += width;
    return {shelf.page, (corner + Vec2(0, bitmap.height)) / float{kPageSize},
            (corner + Vec2(bitmap.width, 0)) / float{kPageSize}, bitmap.IsOpaque()};
}

TextureRegion TextureAtlas::KeepApart(const Bitmap& bitmap, bool repeat) {
    const int levels = static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(bitmap.width, bitmap.height))));
    const unsigned texture = NewTexture(bitmap.width, bitmap.height, levels, repeat);
    Upload(bitmap, 0, 0, levels);
    return {texture, {0, 1}, {1, 0}, bitmap.IsOpaque()};
}

TextureAtlas::Shelf& TextureAtlas::ShelfFor(int width, int height) {
    for (Shelf& shelf : shelves_)
        if (shelf.height >= height && shelf.height * 2 <= height * 3 + 4 * kCell && shelf.used + width <= kPageSize)
            return shelf;
    const int shelfHeight = RoundUp(height, 4 * kCell);
    if (pageUsed_ + shelfHeight > kPageSize) OpenPage();
    shelves_.push_back({pages_.back(), pageUsed_, shelfHeight, 0});
    pageUsed_ += shelfHeight;
    return shelves_.back();
}

void TextureAtlas::OpenPage() {
    pages_.push_back(NewTexture(kPageSize, kPageSize, kPageLevels, false));
    pageUsed_ = 2 * kCell;
    Upload(Bitmap(pageUsed_, pageUsed_, Bitmap::Pixel(255)), 0, 0, kPageLevels);
    const Vec2 middle(float{kCell} / kPageSize);
    white_ = {pages_.back(), middle, middle, true};
}

unsigned TextureAtlas::NewTexture(int width, int height, int levels, bool repeat) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, width, height);
    // One mipmap for each pixel: blending two would double a software rasteriser's work.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    textures_.push_back(texture);
    return texture;
}
