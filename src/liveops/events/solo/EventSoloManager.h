// What ties a solo event into the lobby: its manager, its button, and the list of all events.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "liveops/events/solo/EventSoloData.h"

class Button;

namespace Nimbrel::Event::Solo {

class UIEventSolo;

class ButtonEventSolo : public Component {
public:
    explicit ButtonEventSolo(const EventSoloData& data) : EventData(data) {}

    // Shows it only while the event is open.
    virtual void Init();
    virtual void OnClickBtnEventSolo();

protected:
    void Start() override;

    const EventSoloData& EventData;
    Ref<Button> m_button;
};

class EventSoloManager : public Component {
public:
    // Set by the master scene's assembly.
    Ref<Solo::ButtonEventSolo> ButtonEventSolo;
    Ref<Solo::UIEventSolo> UIEventSolo;
    const Solo::EventSoloData* EventSoloData = nullptr;

    // Binds the progress event for as long as the event runs.
    virtual void Init();
    void OpenUIEventSolo();

protected:
    void Start() override;

private:
    bool IsInited = false;
};

}  // namespace Nimbrel::Event::Solo

namespace Nimbrel::Event {

class EventManager : public Component {
public:
    std::vector<Ref<Solo::EventSoloManager>> EventSolos;

    void Init();

private:
    void Start() override;
};

}  // namespace Nimbrel::Event
