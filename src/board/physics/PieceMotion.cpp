/*
 * On each physics step, PieceMotion takes the speed of the piece's fastest body, uses it to time
 * how long the piece has been still and to set the damping, and stops simulating a piece that is
 * far above or below the board. ReleasePhysic keeps one body kinematic until its own screw is
 * reported out.
 */
#include "board/physics/PieceMotion.h"

#include <algorithm>

#include "board/physics/PieceTuning.h"
#include "board/pieces/Screw.h"
#include "core/events/EventBroker.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace {

using namespace PieceTuning;

// Beyond any screen, and near enough to be seen flying back on an undo.
constexpr float kParkingHeight = 17;

}  // namespace

void PieceMotion::Start() {
    for (Rigidbody2D* body : GetNode().GetAllInChildren<Rigidbody2D>()) bodies_.push_back(body);
}

bool PieceMotion::IsPinned() const {
    return std::ranges::any_of(bodies_, [](const auto& body) { return body->IsKinematic(); });
}

bool PieceMotion::IsAtRest() const {
    return stillSeconds_ >= kRestSeconds;
}

float PieceMotion::Speed() const {
    float speed = 0;
    for (const auto& body : bodies_) speed = std::max(speed, glm::length(body->Velocity()));
    return speed;
}

void PieceMotion::FixedUpdate() {
    const float speed = Speed();
    stillSeconds_ = speed < kRestSpeed ? stillSeconds_ + Time::kFixedStep : 0;
    // A piece without bodies has speed 0 too, so front() below is not reached with an empty list.
    if (speed == 0) return;

    // At speed 0.8 the damping is 2.75 for a pinned piece and 0.575 for a free one.
    const float damping = DampingAt(speed, IsPinned());
    const bool isGone = std::abs(bodies_.front()->Position().y) > kParkingHeight;
    for (const auto& body : bodies_) {
        body->SetDamping(damping, damping);
        if (isGone) body->SetSimulated(false);
    }
}

void ReleasePhysic::Start() {
    _rigidbody2D = GetNode().Get<Rigidbody2D>();
    _rigidbody2D->SetKinematic(true);
    EventBroker::Instance()->OnScrewOut.Add(this, [this](const Ref<Screw>& screw) {
        if (screw == _screw) _rigidbody2D->SetKinematic(false);
    });
}
