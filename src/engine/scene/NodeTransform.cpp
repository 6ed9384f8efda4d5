// The transform and rectangle of a Node. World matrix and size are cached until the node or an ancestor changes.
#include <utility>

#include "engine/scene/Node.h"

// Resolve brings the parent up to date before the node itself, which is what lets the early return
// skip a whole subtree.
void Node::Invalidate() {
    // The descendants of a stale node are stale already.
    if (std::exchange(stale_, true)) return;
    for (const auto& child : children_) child->Invalidate();
}

void Node::Resolve() const {
    if (!stale_) return;
    // Size() resolves the parent, and through it every ancestor, so parent_->world_ can be read
    // directly below.
    const Vec2 parentSize = parent_ ? parent_->Size() : Vec2(0);
    // With a parent 200 wide, anchors at 0.25 and 0.75 and a delta of 10, the width is 200 * 0.5 +
    // 10 = 110.
    size_ = parentSize * (anchorMax_ - anchorMin_) + sizeDelta_;

    Mat4 local = glm::mat4_cast(rotation_);
    // Scaling the columns of the rotation makes scale act before rotation.
    for (int axis = 0; axis < 3; ++axis) local[axis] *= scale_[axis];
    local[3] = Vec4(LocalPosition(), 1);
    world_ = parent_ ? parent_->world_ * local : local;
    ++poseVersion_;
    stale_ = false;
}

const Mat4& Node::WorldMatrix() const {
    Resolve();
    return world_;
}

uint32_t Node::PoseVersion() const {
    // Resolving first counts a pending change; several changes between two reads add only one.
    Resolve();
    return poseVersion_;
}

Vec2 Node::Size() const {
    Resolve();
    return size_;
}

Vec2 Node::AnchorPoint() const {
    if (!parent_) return Vec2(0);
    // Measured from the parent's pivot: with a parent 200 wide, its pivot at 0.5 and both anchors
    // at 0, x is 200 * (0 - 0.5) = -100, the left edge.
    return parent_->Size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_ - parent_->pivot_);
}

Vec3 Node::LocalPosition() const {
    return position_ + Vec3(AnchorPoint(), 0);
}

void Node::SetLocalPosition(Vec3 position) {
    position -= Vec3(AnchorPoint(), 0);
    // exchange returns the old value, so writing an equal position leaves the caches of the
    // subtree intact.
    if (std::exchange(position_, position) != position) Invalidate();
}

void Node::SetLocalRotation(Quat rotation) {
    if (std::exchange(rotation_, rotation) != rotation) Invalidate();
}

void Node::SetLocalScale(Vec3 scale) {
    if (std::exchange(scale_, scale) != scale) Invalidate();
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

Quat Node::Rotation() const {
    return parent_ ? parent_->Rotation() * rotation_ : rotation_;
}

void Node::SetRotation(Quat rotation) {
    // The conjugate equals the inverse only for unit quaternions, so rotations must be normalised.
    SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

Vec3 Node::WorldScale() const {
    // Multiplies axis by axis and leaves rotation out, so it can differ from the matrix when a
    // rotated node has an unevenly scaled parent.
    return parent_ ? parent_->WorldScale() * scale_ : scale_;
}

Vec3 Node::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    // Undoes translation, rotation and then scale, the reverse of the order in Resolve.
    Vec3 local = glm::conjugate(rotation_) * (inParent - LocalPosition());
    // A node scaled to nothing, as at the start of a pop-in, maps every point to its origin.
    for (int axis = 0; axis < 3; ++axis) local[axis] = scale_[axis] == 0 ? 0 : local[axis] / scale_[axis];
    return local;
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    anchorMin_ = min;
    anchorMax_ = max;
    Invalidate();
}

void Node::SetPivot(Vec2 pivot) {
    if (std::exchange(pivot_, pivot) != pivot) Invalidate();
}

void Node::SetAnchoredPosition(Vec2 position) {
    const Vec3 moved(position, position_.z);
    if (std::exchange(position_, moved) != moved) Invalidate();
}

void Node::SetSizeDelta(Vec2 delta) {
    if (std::exchange(sizeDelta_, delta) != delta) Invalidate();
}
