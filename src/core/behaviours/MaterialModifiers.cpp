/*
 * Changes the material through the node's MeshRenderer, once on creation or a little each frame.
 */
#include "core/behaviours/MaterialModifiers.h"

#include <algorithm>

#include "platform/Random.h"

namespace {

Material& MaterialOf(const Component& component) {
    return Ref<MeshRenderer>(component.GetNode().Get<MeshRenderer>())->material;
}

// Converts hue, saturation and value to a colour. Hue 0 gives channels of 0.87, 0.6525 and 0.6525.
Color Pastel(float hue) {
    constexpr float kSaturation = 0.25f;
    constexpr float kValue = 0.87f;
    const auto channel = [hue](float sector) {
        const float k = Repeat(sector + hue * 6, 6);
        return kValue * (1 - kSaturation * Clamp01(std::min(k, 4 - k)));
    };
    return {channel(5), channel(3), channel(1)};
}

}  // namespace

void MaterialModifier::OnCreate() {
    MaterialOf(*this).colour = isRandom ? Pastel(Random::Value()) : mainColor;
}

void AutoScrollUV::Update() {
    Vec2& offset = MaterialOf(*this).textureOffset;
    // Only the fraction is kept, so the offset stays small; a repeating texture looks the same.
    offset = glm::fract(offset + scrollSpeed * Time::Delta());
}

void MaterialValueModifier::Update() {
    float& value = MaterialOf(*this).*propertyName;
    value += speed;
    if (value >= valueMin && value <= valueMax) return;
    // Cuts the overshoot before turning: 0.95 plus 0.1 becomes 1, and the next frame goes down.
    value = value < valueMin ? valueMin : valueMax;
    speed = -speed;
}
