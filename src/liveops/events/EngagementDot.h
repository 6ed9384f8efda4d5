// The red dot of a challenge. It shows on each day until the player has started that challenge, unless no try could
// count now.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "platform/DateTime.h"

class EngagementDot : public Component {
protected:
    // `startEvent` is the dynamic event that the challenge raises at each start.
    explicit EngagementDot(std::string startEvent) : startEvent_(std::move(startEvent)) {}

    virtual DateTime LastStart() const = 0;
    virtual void RecordStart() const = 0;
    virtual bool IsClosed() const { return false; }

private:
    void Build() override;
    void OnEnable() override { Refresh(); }
    void Start() override;
    void Refresh();

    std::string startEvent_;
    Ref<Node> dot_;
};
