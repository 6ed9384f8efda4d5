/*
 * Moves a content node along one axis by changing its anchored position, here called the offset.
 * Dragging sets the offset directly, while the wheel and ScrollTo go through GlideTo; LateUpdate
 * then measures the drag's speed, advances the glide or lets the content coast, in that order of
 * precedence. OffsetRange supplies the limits for all of these, and SetOffset is the one place
 * that writes the offset and emits Scrolled. Pager reuses this movement but always picks a page to
 * stop at.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace {

// Lengths are canvas units; rates are per second.
constexpr float kFrictionRate = 2.5f;
constexpr float kSpringRate = 14;
constexpr float kEdgeBrakeRate = 40;
constexpr float kVelocitySmoothingRate = 20;
constexpr float kRestSpeed = 10;
constexpr float kRestDistance = 0.5f;
constexpr float kRubberStiffness = 0.55f;
constexpr float kWheelStep = 180;
constexpr float kWheelSeconds = 0.18f;
constexpr float kSnapSeconds = 0.3f;
constexpr float kFlickSpeed = 500;

// How far the content follows a pull past its end: ever less, and never a whole view.
float Rubber(float pull, float viewLength) {
    // Guards the division below. In a view of 400, a pull of 400 moves the content by about 142.
    if (viewLength <= 0) return 0;
    return std::copysign(viewLength * (1 - 1 / (std::abs(pull) * kRubberStiffness / viewLength + 1)), pull);
}

}  // namespace

void ScrollView::Build() {
    Node& content = GetNode().AddChild("Content");
    if (axis_ == ScrollAxis::Vertical) {
        content.SetAnchors({0, 1}, {1, 1});
        content.SetPivot({0.5f, 1});
    } else {
        content.SetAnchors({0, 0}, {0, 1});
        content.SetPivot({0, 0.5f});
    }
    content_ = content;
}

void ScrollView::OnDisable() {
    dragging_ = false;
    // An unfinished glide jumps to its goal, so that the view is not left halfway when it is
    // enabled again.
    if (glide_ && content_) SetOffset(glide_->to);
    StopMovement();
}

float ScrollView::Offset() const {
    return content_->AnchoredPosition()[Along()];
}

void ScrollView::SetOffset(float offset) {
    Vec2 position = content_->AnchoredPosition();
    if (position[Along()] == offset) return;
    position[Along()] = offset;
    content_->SetAnchoredPosition(position);
    Scrolled.Emit(NormalizedPosition());
}

// At the high end the content's bottom or left edge meets the view's; at the low end the opposite
// edges meet. With a view of 400, content of 1000, and both pivot and anchor at the top, the
// anchor is 400 and the range is 0 to 600. Content that fits has a single offset, which lines up
// its pivot with the same fraction of the view.
ScrollView::Range ScrollView::OffsetRange() const {
    const int axis = Along();
    const float view = GetNode().Size()[axis];
    const float length = content_->Size()[axis];
    const float pivot = content_->Pivot()[axis];
    const float anchor = Lerp(content_->AnchorMin()[axis], content_->AnchorMax()[axis], pivot) * view;
    if (length <= view) return {pivot * view - anchor, pivot * view - anchor};
    const float high = pivot * length - anchor;
    return {high - (length - view), high};
}

bool ScrollView::CanScroll() const {
    const Range range = OffsetRange();
    return range.high - range.low > kRestDistance;
}

float ScrollView::NormalizedPosition() const {
    const Range range = OffsetRange();
    // The pivot stands in when there is nothing to scroll, which also avoids dividing by zero.
    return CanScroll() ? (range.high - Offset()) / (range.high - range.low) : content_->Pivot()[Along()];
}

void ScrollView::SetNormalizedPosition(float position) {
    // The range depends on the content's length, so pending layout has to be settled first.
    LayoutGroup::Rebuild(*content_);
    const Range range = OffsetRange();
    GlideTo(Lerp(range.high, range.low, std::isnan(position) ? 0 : position), 0);
}

float ScrollView::OffsetShowing(const Node& target, float viewFraction) const {
    // Through the local transforms, so that it also holds while a popup is scaled to nothing.
    Vec3 point(target.LocalRect().Centre(), 0);
    for (const Node* node = &target; node && node != &GetNode(); node = node->Parent())
        point = node->LocalPosition() + node->LocalRotation() * (node->LocalScale() * point);
    const Rect view = GetNode().LocalRect();
    const Range range = OffsetRange();
    // Moving the content by some distance moves the target equally. If the wanted point of the
    // view is at 0 and the target at -150, an offset of 100 becomes 250, before the limits apply.
    return std::clamp(Offset() + Lerp(view.min, view.max, viewFraction)[Along()] - point[Along()], range.low,
                      range.high);
}

void ScrollView::ScrollTo(const Node& target, float viewFraction, float seconds) {
    LayoutGroup::Rebuild(*content_);
    GlideTo(OffsetShowing(target, viewFraction), seconds);
}

void ScrollView::GlideTo(float offset, float seconds) {
    StopMovement();
    if (seconds > 0)
        glide_ = Glide{Offset(), offset, seconds};
    else
        SetOffset(offset);
}

void ScrollView::StopMovement() {
    velocity_ = 0;
    glide_.reset();
}

bool ScrollView::AcceptsDrag(Vec2 direction) const {
    if (!interactable_ || !CanScroll()) return false;
    // A vertical view takes a travel of (10, 30) at once, but (30, 10) goes on to the checks
    // below.
    if (std::abs(direction[Along()]) >= std::abs(direction[1 - Along()])) return true;
    // A drag that starts askew is still ours, unless a view around this one runs that way.
    for (const Node* node = GetNode().Parent(); node; node = node->Parent())
        if (auto* outer = node->Get<ScrollView>(); outer && outer->axis_ != axis_)
            return !outer->AcceptsDrag(direction);
    return true;
}

float ScrollView::PointerAlong(Vec2 screenPoint) const {
    const float scale = GetNode().WorldScale()[Along()];
    // Divided by the scale so that the content keeps up with the pointer in a scaled view. A view
    // scaled to nothing yields 0.
    return scale == 0 ? 0 : Canvas::FromScreen(screenPoint)[Along()] / scale;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    StopMovement();
    dragging_ = true;
    // The place before the move that began the drag. The first OnDrag then covers just that move,
    // and the content does not jump by the whole threshold.
    grabPointer_ = PointerAlong(event.position - event.delta);
    grabOffset_ = lastOffset_ = Offset();
    DragBegan.Emit();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging_) return;
    // Worked out from the grab, not added up from moves, so pulling back from beyond an end
    // retraces the same path.
    const float wanted = grabOffset_ + PointerAlong(event.position) - grabPointer_;
    const Range range = OffsetRange();
    const float inside = std::clamp(wanted, range.low, range.high);
    SetOffset(elastic_ ? inside + Rubber(wanted - inside, GetNode().Size()[Along()]) : inside);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    dragging_ = false;
    DragEnded.Emit();
}

bool ScrollView::OnWheel(float notches) {
    if (!interactable_ || dragging_ || !CanScroll()) return false;
    const Range range = OffsetRange();
    // A lower offset shows what is higher up or further right, hence the opposite signs for the
    // two axes.
    const float step = notches * (axis_ == ScrollAxis::Vertical ? -kWheelStep : kWheelStep);
    // Steps start from the goal of a running glide, so three quick notches add up to 540.
    GlideTo(std::clamp((glide_ ? glide_->to : Offset()) + step, range.low, range.high), kWheelSeconds);
    return true;
}

void ScrollView::LateUpdate() {
    const float delta = Time::UnscaledDelta();
    if (delta <= 0) return;
    if (dragging_) {
        // Smoothed over several frames, so one uneven frame does not decide the speed of the
        // throw. Coast starts from this velocity after the release.
        velocity_ = Lerp(velocity_, (Offset() - lastOffset_) / delta, delta * kVelocitySmoothingRate);
        lastOffset_ = Offset();
    } else if (glide_) {
        AdvanceGlide(delta);
    } else {
        Coast(delta);
    }
}

void ScrollView::AdvanceGlide(float delta) {
    glide_->elapsed += delta;
    // Copied, and cleared when finished, before SetOffset emits Scrolled: a listener may start
    // another glide, which must survive.
    const Glide glide = *glide_;
    const float left = 1 - Clamp01(glide.elapsed / glide.seconds);
    if (left == 0) glide_.reset();
    // Cubing slows the end: at half the time, an eighth of the way is left.
    SetOffset(Lerp(glide.to, glide.from, left * left * left));
}

void ScrollView::Coast(float delta) {
    const Range range = OffsetRange();
    const float moved = Offset() + velocity_ * delta;
    const float inside = std::clamp(moved, range.low, range.high);
    // The exponential makes the slowdown independent of the frame rate. Inside the range about 8%
    // of the speed is left after a second; beyond an end it dies far sooner.
    velocity_ *= std::exp(-delta * (moved == inside ? kFrictionRate : kEdgeBrakeRate));
    if (std::abs(velocity_) < kRestSpeed) velocity_ = 0;
    // The spring shrinks an overshoot of 100 to about 25 in a tenth of a second. Without
    // elasticity the content stops dead at the end.
    const float overshoot = elastic_ ? (moved - inside) * std::exp(-delta * kSpringRate) : 0;
    SetOffset(std::abs(overshoot) < kRestDistance ? inside : inside + overshoot);
}

std::vector<Node*> Pager::Pages() const {
    std::vector<Node*> pages = Content().Children();
    std::erase_if(pages, [](const Node* page) { return !page->ActiveSelf(); });
    return pages;
}

int Pager::NearestPage(float offset) const {
    const std::vector<Node*> pages = Pages();
    const auto distance = [&](const Node* page) { return std::abs(OffsetShowing(*page, 0.5f) - offset); };
    // The first of equally near pages wins. With no pages this gives 0, and GoToPage does nothing.
    return static_cast<int>(std::ranges::min_element(pages, {}, distance) - pages.begin());
}

void Pager::GoToPage(int page, bool animate) {
    const std::vector<Node*> pages = Pages();
    if (pages.empty()) return;
    page = std::clamp(page, 0, static_cast<int>(pages.size()) - 1);
    // Runs even for the current page, to bring it back to the middle after a short drag.
    ScrollTo(*pages[page], 0.5f, animate ? kSnapSeconds : 0);
    if (std::exchange(page_, page) != page) PageChanged.Emit(page);
}

void Pager::OnEndDrag(const PointerEvent& event) {
    ScrollView::OnEndDrag(event);
    int page = NearestPage(Offset());
    // A flick turns the page even when it did not get halfway.
    if (page == page_ && std::abs(Velocity()) > kFlickSpeed) {
        // Pages to the right come in when the content moves left, pages below when it moves up.
        // The velocity has to be read before GoToPage, which resets it.
        const int forward = Along() == 0 ? -1 : 1;
        page += Velocity() > 0 ? forward : -forward;
    }
    GoToPage(page);
}

bool Pager::OnWheel(float notches) {
    if (!Interactable() || IsDragging() || notches == 0) return false;
    GoToPage(page_ + (notches > 0 ? -1 : 1));
    // Also at the first and last page, so the wheel does not pass on to a view around this one.
    return true;
}
