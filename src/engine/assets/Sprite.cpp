/*
 * Resolves picture keys against a manifest that is read at the first lookup and not changed after,
 * so that a Sprite can be a bare pointer to its entry and two sprites of one key compare equal.
 */
#include "engine/assets/Sprite.h"

#include "engine/scene/Faults.h"
#include "platform/Json.h"

struct Sprite::Entry {
    std::string key;
    Vec2 size;
    SpriteBorders borders;
};

namespace {

using Manifest = std::map<std::string, Sprite::Entry, std::less<>>;

Manifest LoadManifest() {
    Manifest manifest;
    for (const auto& [key, entry] : Json::LoadAsset("art/manifest.json").Members()) {
        const auto size = entry["size"].As<std::array<float, 2>>();
        // A picture without a slice gets four zero borders, for which SpriteBorders::Any is false.
        const auto slice = entry.Get("slice", std::array<float, 4>{});
        manifest[key] = {key, {size[0], size[1]}, {slice[0], slice[1], slice[2], slice[3]}};
    }
    return manifest;
}

const Sprite::Entry* Find(std::string_view key) {
    static const Manifest manifest = LoadManifest();
    const auto found = manifest.find(key);
    return found == manifest.end() ? nullptr : &found->second;
}

}  // namespace

Sprite::Sprite(std::string_view key) : entry_(key.empty() ? nullptr : Find(key)) {
    if (!entry_ && !key.empty()) Faults::Report("Sprite", "there is no picture \"" + std::string(key) + "\"");
}

bool Sprite::Exists(std::string_view key) {
    return Find(key) != nullptr;
}

const std::string& Sprite::Key() const {
    // Key returns a reference, so the empty sprite needs a string that outlives the call.
    static const std::string none;
    return entry_ ? entry_->key : none;
}

Vec2 Sprite::Size() const {
    return entry_ ? entry_->size : Vec2();
}

SpriteBorders Sprite::Borders() const {
    return entry_ ? entry_->borders : SpriteBorders();
}
