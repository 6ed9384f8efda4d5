/*
 * Hands out regions of OpenGL textures for sprites, glyphs and plain white. Find and FindGlyph
 * choose a level from the size on the screen and look it up in a map; on a miss, Pack takes room
 * from ShelfFor and uploads the bitmap to a page. Large pictures go through FindApart and tiling
 * ones through FindRepeating, into textures of their own. Load leaves its result in loaded_, which
 * must be read before the next Load. The pages are emptied only from BeginFrame, so regions handed
 * out during a frame stay good through it.
 */
#include "engine/render/TextureAtlas.h"

#include <GLES3/gl3.h>

#include "engine/scene/Faults.h"
#include "platform/Files.h"

namespace {

// No power of two, like the pictures kept apart: a software rasteriser would compile its shaders for each kind.
constexpr glm::ivec2 kPageSize{2000, 1600};
// Serves the first frame only, which a whole page would keep waiting.
constexpr glm::ivec2 kFirstPageSize{1000, 620};
constexpr int kMargin = PackedPicture::kMargin;
constexpr int kWhiteSize = 4;
constexpr int kShelfStep = 8;
constexpr float kLargestSharedArea = 400 * 400;
constexpr float kLargestSharedSide = 600;
// The room that the pages may take, against what a single frame put in them.
constexpr float kPageHeadroom = 1.4f;
constexpr float kReserve = 0.15f;
constexpr int kIdleFrames = 3;
constexpr float kMostEnlargement = 1.2f;

// The smallest that is hardly enlarged when `texels` of the full size fall on one pixel.
int LevelFor(float texels, int levels) {
    // The next level has one texel where the full size has 2 << level. With 1.7 texels to a pixel,
    // 1.7 * 1.2 = 2.04 reaches 2, so level 1 is taken and enlarged about 1.18 times; 1.6 gives
    // 1.92 and stays at level 0.
    int level = 0;
    while (level + 1 < levels && texels * kMostEnlargement >= static_cast<float>(2 << level)) ++level;
    return level;
}

unsigned NewTexture(glm::ivec2 size, int levels, GLint wrap) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, size.x, size.y);
    // One mipmap for each pixel: blending two would double a software rasteriser's work.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, axis, wrap);
    return texture;
}

void Upload(unsigned texture, const Bitmap& bitmap, glm::ivec2 corner = {}, int level = 0) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, level, corner.x, corner.y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
}

// Of a picture whose margin starts at `corner`.
TextureRegion RegionAt(unsigned texture, Vec2 textureSize, Vec2 corner, Vec2 size, bool opaque) {
    // Row 0 of a bitmap is the picture's top, so the lower left corner has the larger v. `size`
    // leaves out the margin and may be fractional.
    corner += kMargin;
    return {texture, (corner + Vec2(0, size.y)) / textureSize, (corner + Vec2(size.x, 0)) / textureSize, opaque};
}

}  // namespace

TextureAtlas::TextureAtlas() : pageSize_(kFirstPageSize) {
    TurnPage();
}

TextureAtlas::~TextureAtlas() {
    glDeleteTextures(static_cast<GLsizei>(pages_.size()), pages_.data());
    for (const auto& [key, apart] : apart_) glDeleteTextures(1, &apart.region.texture);
    for (const auto& [key, region] : repeating_) glDeleteTextures(1, &region.texture);
}

void TextureAtlas::BeginFrame() {
    if (++frame_ == 1) return;
    // True on the second frame alone, when the small page gives way to a full one. TurnPage comes
    // before EmptyPages, which needs a first page to keep, and EmptyPages then drops the entries
    // that still name deleted textures.
    if (std::exchange(pageSize_, kPageSize) != kPageSize) {
        glDeleteTextures(static_cast<GLsizei>(pages_.size()), pages_.data());
        pages_.clear();
        TurnPage();
        return EmptyPages();
    }
    const float filled = static_cast<float>(pages_.size() - 1) + static_cast<float>(rowsUsed_) / pageSize_.y;
    // Measures the frame just drawn. With three pages and 800 of 1600 rows used in the last,
    // filled is 2.5, 2.5 * 1.4 = 3.5 allows 4 pages, and emptying comes above 3.85.
    if (pagesAllowed_ == 0) pagesAllowed_ = std::ceil(filled * kPageHeadroom);
    // Before the last page overflows, if that can be helped: a further one is slow to make.
    if (filled > pagesAllowed_ - kReserve) EmptyPages();
}

void TextureAtlas::EmptyPages() {
    sprites_.clear();
    glyphs_.clear();
    shelves_.clear();
    glDeleteTextures(static_cast<GLsizei>(pages_.size() - 1), pages_.data() + 1);
    pages_.resize(1);
    // The first page still has its white corner, and pages in use together share one size, so the
    // coordinates in white_ hold. Starting the rows below that corner keeps it from being
    // overwritten.
    white_.texture = pages_.front();
    rowsUsed_ = kWhiteSize;
    pagesAllowed_ = 0;
}

// A picture that cannot be read is reported, and draws nothing.
void TextureAtlas::Load(Sprite sprite, int level) {
    try {
        loaded_.Load(Files::AssetPath("pictures/" + sprite.Key() + ".pack"), level);
    } catch (const std::exception& error) {
        Faults::Report("TextureAtlas", error.what());
        // Rounded up, so 101 texels at level 1 become 51. The blank is stored like any other
        // picture, so the file is not tried again while its entry lasts.
        const glm::ivec2 size = glm::ceil(sprite.Size() / static_cast<float>(1 << level));
        loaded_ = {Bitmap(size.x, size.y).Padded(kMargin)};
    }
}

TextureRegion TextureAtlas::Find(Sprite sprite, Vec2 pixels) {
    if (!sprite) return white_;
    const Vec2 texels = sprite.Size() / pixels;
    // The axis that is shrunk more decides. A size of zero pixels gives infinity and so the last
    // level.
    const int level = LevelFor(std::max(texels.x, texels.y), PackedPicture::kLevels);
    const Vec2 size = sprite.Size() / static_cast<float>(1 << level);
    // Judged at the reduced size: 1200 by 800 is kept apart at level 1, being 240000 texels, but
    // shares a page at level 2 with 60000.
    if (size.x * size.y > kLargestSharedArea || std::max(size.x, size.y) > kLargestSharedSide)
        return FindApart(sprite, level, size);

    auto [entry, isNew] = sprites_.try_emplace({&sprite.Key(), level});
    if (isNew) {
        Load(sprite, level);
        entry->second = Pack(loaded_.bitmap, size, loaded_.opaque);
    }
    // Moves white to the page in use. Pictures kept apart do not do this, as their textures have
    // no white corner.
    white_.texture = entry->second.texture;
    return entry->second;
}

TextureRegion TextureAtlas::FindApart(Sprite sprite, int level, Vec2 size) {
    const SpriteKey key{&sprite.Key(), level};
    if (const auto found = apart_.find(key); found != apart_.end()) {
        found->second.lastFrame = frame_;
        return found->second.region;
    }
    // A new one takes the memory of those that have left the screen.
    std::erase_if(apart_, [this](const auto& entry) {
        // At frame 10, a picture last used in frame 6 goes and one used in frame 7 stays. Each
        // level counts as a picture of its own.
        const bool idle = entry.second.lastFrame < frame_ - kIdleFrames;
        if (idle) glDeleteTextures(1, &entry.second.region.texture);
        return idle;
    });
    Load(sprite, level);
    const glm::ivec2 padded(loaded_.bitmap.width, loaded_.bitmap.height);
    const unsigned texture = NewTexture(padded, 1, GL_CLAMP_TO_EDGE);
    Upload(texture, loaded_.bitmap);
    return (apart_[key] = {RegionAt(texture, padded, {}, size, loaded_.opaque), frame_}).region;
}

TextureRegion TextureAtlas::FindRepeating(Sprite sprite) {
    // Has no level in its key, since the mipmaps hold them all, and stays until the atlas is
    // destroyed.
    auto [entry, isNew] = repeating_.try_emplace(&sprite.Key());
    if (!isNew) return entry->second;

    if (sprite) {
        Load(sprite, 0);
    } else {
        loaded_ = {Bitmap(kWhiteSize, kWhiteSize, Bitmap::Pixel(255)).Padded(kMargin), true};
    }
    // The margin must go, or it would show as a seam at each repeat.
    const glm::ivec2 size = glm::ivec2(loaded_.bitmap.width, loaded_.bitmap.height) - 2 * kMargin;
    // A full chain down to one texel: 100 gives 7 levels, of 100, 50, 25, 12, 6, 3 and 1.
    const int levels = static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))));
    const unsigned texture = NewTexture(size, levels, GL_REPEAT);
    Bitmap bitmap = loaded_.bitmap.Cropped(kMargin, size.x, size.y);
    for (int level = 0; level < levels; ++level) {
        Upload(texture, bitmap, {}, level);
        // OpenGL rounds odd sizes down.
        bitmap = bitmap.Halved().Cropped(0, std::max(bitmap.width / 2, 1), std::max(bitmap.height / 2, 1));
    }
    return entry->second = {texture, {0, 1}, {1, 0}, loaded_.opaque};
}

const TextureAtlas::GlyphRegion& TextureAtlas::FindGlyph(int font, uint32_t index, float pixelsPerEm) {
    const int level = LevelFor(GlyphField::kFullEm / pixelsPerEm, GlyphField::kLevels);
    const GlyphKey key{font, index, level};
    auto [entry, isNew] = glyphs_.try_emplace(key);
    if (isNew) {
        // After the pages are emptied, the glyph is packed again from here without being worked
        // out anew.
        if (!fields_.contains(key)) fields_[key] = Fonts::Field(font, index, level);
        const auto& [bitmap, area] = fields_[key];
        if (bitmap.width > 0)
            entry->second = {Pack(bitmap.Padded(kMargin), {bitmap.width, bitmap.height}, false), area};
    }
    // A glyph without ink has texture 0, which must not replace the page that white is taken from.
    if (entry->second.region.texture) white_.texture = entry->second.region.texture;
    return entry->second;
}

TextureRegion TextureAtlas::Pack(const Bitmap& padded, Vec2 size, bool opaque) {
    Shelf& shelf = ShelfFor(padded.width, padded.height);
    // `shelf` points into shelves_ and is good only until ShelfFor adds another.
    const glm::ivec2 corner(shelf.used, shelf.y);
    Upload(shelf.page, padded, corner);
    shelf.used += padded.width;
    return RegionAt(shelf.page, pageSize_, corner, size, opaque);
}

TextureAtlas::Shelf& TextureAtlas::ShelfFor(int width, int height) {
    Shelf* lowest = nullptr;
    for (Shelf& shelf : shelves_)
        if (shelf.height >= height && shelf.used + width <= pageSize_.x && (!lowest || shelf.height < lowest->height))
            lowest = &shelf;
    // Rounded up to a step, so heights 33 to 40 all ask for 40 and can share a shelf.
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    const bool pageIsFull = rowsUsed_ + shelfHeight > pageSize_.y;
    // A shelf more than twice as high as needed would waste room, so 40 accepts up to 80 while the
    // page has rows left. On a full page any shelf that fits will do, on earlier pages too.
    if (lowest && (pageIsFull || lowest->height <= 2 * shelfHeight)) return *lowest;
    if (pageIsFull) TurnPage();
    shelves_.push_back({pages_.back(), rowsUsed_, shelfHeight, 0});
    rowsUsed_ += shelfHeight;
    return shelves_.back();
}

void TextureAtlas::TurnPage() {
    pages_.push_back(NewTexture(pageSize_, 1, GL_CLAMP_TO_EDGE));
    Upload(pages_.back(), Bitmap(kWhiteSize, kWhiteSize, Bitmap::Pixel(255)));
    rowsUsed_ = kWhiteSize;
    // Two texels in from the corner, so linear filtering blends white texels only.
    const Vec2 middle = Vec2(kWhiteSize / 2.0f) / Vec2(pageSize_);
    white_ = {pages_.back(), middle, middle, true};
}
