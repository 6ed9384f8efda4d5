/*
 * Converts points between world, viewport and screen, and moves a camera's node after the virtual
 * camera that wins. Cameras and virtual cameras enter a roster when enabled, and are picked from
 * it by depth or priority. Each frame CameraBrain lets the winner track its targets first, then
 * blends the node and lens from a stored view towards it.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/render/Screen.h"
#include "engine/scene/PerRun.h"

namespace {

// Those that have been enabled, latest last.
template <class T>
struct Roster {
    std::vector<Ref<T>> members;

    void Enter(T& member) {
        // Entering again moves a member to the end, and dead references are dropped on the way.
        // Disabled members stay listed, which is why Best asks each whether it is active.
        std::erase_if(members, [&](const Ref<T>& other) { return !other || other == &member; });
        members.push_back(member);
    }

    template <class Beats>
    T* Best(Beats beats) const {
        T* best = nullptr;
        for (const Ref<T>& member : members)
            if (member && member->IsActiveAndEnabled() && (!best || beats(*member, *best))) best = member.Get();
        return best;
    }
};

Vec2 HalfViewAt(const Camera& camera, float distance) {
    // At 60 degrees and a distance of 10, half the height is 10 * tan(30°) = 5.77. An orthographic
    // view ignores the distance.
    const float height =
        camera.orthographic ? camera.orthographicSize : distance * std::tan(glm::radians(camera.fieldOfView) / 2);
    return {height * Screen::Aspect(), height};
}

}  // namespace

Camera* Camera::Main() {
    // The strict comparison keeps the earlier enabled of two cameras at equal depth.
    return PerRun<Roster<Camera>>().Best([](const Camera& a, const Camera& b) { return a.depth < b.depth; });
}

void Camera::OnEnable() {
    PerRun<Roster<Camera>>().Enter(*this);
}

Mat4 Camera::ViewMatrix() const {
    // The translation applies to a point first, then the inverse rotation. The node's scale plays
    // no part.
    return glm::translate(glm::mat4_cast(glm::inverse(GetNode().Rotation())), -GetNode().Position());
}

Mat4 Camera::ProjectionMatrix() const {
    if (!orthographic) return glm::perspectiveLH_NO(glm::radians(fieldOfView), Screen::Aspect(), nearClip, farClip);
    const Vec2 half = HalfViewAt(*this, 0);
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 seen = ViewMatrix() * Vec4(world, 1);
    // A perspective view has no extent at distance 0, so the division below would fail.
    if (!orthographic && seen.z == 0) return {};
    return {Vec2(seen) / HalfViewAt(*this, seen.z) * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    // Undoes WorldToViewportPoint: 0 to 1 becomes -1 to 1, then is scaled by the half view at that
    // distance.
    const Vec3 seen((Vec2(viewport) * 2.0f - 1.0f) * HalfViewAt(*this, viewport.z), viewport.z);
    return GetNode().Position() + GetNode().Rotation() * seen;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return WorldToViewportPoint(world) * Vec3(Screen::Size(), 1);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(screen / Vec3(Screen::Size(), 1));
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    const Vec3 origin = ScreenToWorldPoint({screen, nearClip});
    // The second point lies 10 units deeper, so perspective rays fan out while orthographic ones
    // run parallel.
    return {origin, Normalized(ScreenToWorldPoint({screen, nearClip + 10}) - origin)};
}

void VirtualCamera::OnEnable() {
    PerRun<Roster<VirtualCamera>>().Enter(*this);
}

void VirtualCamera::Track(float delta) {
    Node& node = GetNode();
    if (follow) {
        // Exponential decay makes the lag independent of the frame rate: with a damping of 0.5,
        // half a second closes 63% of the gap, in however many steps.
        const float closed = damping > 0 ? 1 - std::exp(-delta / damping) : 1;
        node.SetPosition(Lerp(node.Position(), follow->Position() + followOffset, closed));
    }
    // Aims after the move, so that the direction is right from the new position.
    if (lookAt) node.LookAt(lookAt->Position());
}

void CameraBrain::LateUpdate() {
    Camera* camera = GetNode().Get<Camera>();
    VirtualCamera* best = PerRun<Roster<VirtualCamera>>().Best(
        [](const VirtualCamera& a, const VirtualCamera& b) { return a.priority >= b.priority; });
    if (!camera || !best) return;

    Node& node = GetNode();
    if (live_ != best) {
        // Starting from the node's present pose lets a change in mid-blend go on without a jump.
        // With no live camera before, the blend starts at 1 and so cuts straight to the new one.
        from_ = {node.Position(), node.Rotation(), camera->orthographicSize, camera->fieldOfView};
        blend_ = live_ ? 0 : 1;
        live_ = best;
    }
    best->Track(Time::Delta());
    blend_ = blendSeconds > 0 ? std::min(blend_ + Time::Delta() / blendSeconds, 1.0f) : 1;
    const float eased = glm::smoothstep(0.0f, 1.0f, blend_);
    node.SetPosition(Lerp(from_.position, best->GetNode().Position(), eased));
    node.SetRotation(IsBlending() ? glm::slerp(from_.rotation, best->GetNode().Rotation(), eased)
                                  : best->GetNode().Rotation());
    camera->orthographicSize = Lerp(from_.orthographicSize, best->orthographicSize, eased);
    camera->fieldOfView = Lerp(from_.fieldOfView, best->fieldOfView, eased);
}
