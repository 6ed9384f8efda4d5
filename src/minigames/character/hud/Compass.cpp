/*
 * Turns directions on the ground into places along a strip, measured from the camera's heading.
 * Each LateUpdate reads that heading first, and Place then uses it for the south mark and for the
 * marker of each living character. Markers are registered from outside. Clearing destroys their
 * nodes, while removing one only takes it off the list.
 */
#include "minigames/character/hud/Compass.h"

#include "core/VectorUlti.h"
#include "engine/render/Camera.h"
#include "minigames/character/Character.h"
#include "ui/kit/Kit.h"

namespace {

// Straight behind counts as +180.
float SignedAngle(Vec2 from, Vec2 to) {
    const float lengths = glm::length(from) * glm::length(to);
    // A direction that vanishes when flattened, such as straight up, counts as 0 instead of
    // dividing by zero.
    if (lengths < 1e-15f) return 0;
    // Rounding can push the quotient slightly past 1, where acos gives NaN.
    const float angle = glm::degrees(std::acos(std::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f)));
    // The cross product gives the side: from (0, 1) to (1, 0) it is -1, so the angle is -90.
    return from.x * to.y - from.y * to.x >= 0 ? angle : -angle;
}

}  // namespace

Ref<Image> Observe::Image() const {
    return GetNode().Get<::Image>();
}

void Compass::Build() {
    const kit::Box box(*this);
    const Vec2 size = GetNode().Size();
    // Leaves half the height free at each end, so the ticks stay off the pill's round caps.
    const float reach = (size.x - size.y) / 2;
    box.Pill(size);
    constexpr int kTicksPerSide = 8;
    for (int tick = -kTicksPerSide; tick <= kTicksPerSide; ++tick)
        box.Rounded({5, tick % 4 == 0 ? 34 : 16}, Color::White().WithAlpha(0.4f))
            .At(reach * static_cast<float>(tick) / kTicksPerSide, 0);
    boundaries = {box.Group("Left", {1, 1}).At(-reach, 0), box.Group("Right", {1, 1}).At(reach, 0)};
    SouthMark = box.Icon("character/south", size.y * 1.15f);
    observePfb = {"Observe", [side = size.y * 0.8f](Node& node) {
                      node.SetSize(Vec2(side));
                      node.Add<Image>();
                      node.Add<Observe>();
                  }};
}

void Compass::Start() {
    target = Camera::Main()->GetNode();
}

void Compass::ClearAllObserve() {
    // The list is emptied before the nodes go, and a marker that is already gone is skipped.
    for (const Ref<Observe>& observe : std::exchange(observes, {}))
        if (observe) observe->GetNode().Destroy();
}

void Compass::LateUpdate() {
    targetForwardXY = VectorUlti::ToVectorXZ(target->Forward());
    Place(*SouthMark, {0, -1});
    for (const Ref<Observe>& observe : observes) {
        const bool isAlive = observe->character && observe->character->IsAlive;
        observe->SetActive(isAlive);
        if (isAlive) Place(observe->GetNode(), VectorUlti::ToVectorXZ(observe->character->GetNode().Forward()));
    }
}

void Compass::Place(Node& mark, Vec2 direction) const {
    // Maps -180..180 to 0..1. An angle of 0 lands in the middle, and -90 gives 0.25, a quarter of
    // the way from the left end.
    const float share = (SignedAngle(targetForwardXY, direction) + 180) / 360;
    mark.SetPosition(Lerp(boundaries[0]->Position(), boundaries[1]->Position(), share));
}
