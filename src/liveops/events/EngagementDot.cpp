/*
 * Shows the dot while the challenge is open and was last started on another date than today.
 */
#include "liveops/events/EngagementDot.h"

#include "core/events/EventBroker.h"
#include "ui/kit/Kit.h"

void EngagementDot::Build() {
    dot_ = kit::Box(*this).Dot();
}

void EngagementDot::Start() {
    EventBroker::Instance()->RegisterDynamicEvent(startEvent_, this, [this] {
        // Recorded first, because Refresh reads the last start.
        RecordStart();
        Refresh();
    });
}

void EngagementDot::Refresh() {
    dot_->SetActive(!IsClosed() && LastStart().Date() != DateTime::Today());
}
