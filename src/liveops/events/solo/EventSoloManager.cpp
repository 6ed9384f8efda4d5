#include "liveops/events/solo/EventSoloManager.h"

#include "core/events/EventBroker.h"
#include "core/flow/StageData.h"
#include "engine/ui/Button.h"
#include "liveops/events/solo/UIEventSolo.h"
#include "platform/Log.h"

namespace Nimbrel::Event {
namespace Solo {

void ButtonEventSolo::Start() {
    m_button->OnClick(this, &ButtonEventSolo::OnClickBtnEventSolo);
}

void ButtonEventSolo::Init() {
    SetActive(EventData.IsOpen());
}

void ButtonEventSolo::OnClickBtnEventSolo() {
    EventBroker::Instance()->EmitDynamicEvent(EventData.EventKey + kOpenUiEvent);
}

void EventSoloManager::Start() {
    EventBroker& broker = *EventBroker::Instance();
    broker.RegisterDynamicEvent(EventSoloData->EventKey + kOpenUiEvent, this, &EventSoloManager::OpenUIEventSolo);
    broker.OnEnterLobbyState.Add(ButtonEventSolo.Get(), &Solo::ButtonEventSolo::Init);
    // What was claimed on the screen puts out the button's dot.
    UIEventSolo->ActionClose = {ButtonEventSolo.Get(), &Solo::ButtonEventSolo::Init};
}

void EventSoloManager::Init() {
    if (!EventSoloData->IsEventTime()) {
        EventSoloData->UnbindEvents(this);
        IsInited = false;
    } else if (!IsInited && StageData::DisplayStage() >= EventSoloData->MIN_LEVEL()) {
        IsInited = true;
        EventSoloData->BindEvents(this);
    }
}

// Outside its window, as with the clock set back before its start, the event opens nothing, and its button goes.
void EventSoloManager::OpenUIEventSolo() {
    if (!EventSoloData->IsEventTime()) return ButtonEventSolo->Init();
    Log::Info("Open UI Event Solo");
    UIEventSolo->Init();
    UIEventSolo->Show(true, true);
}

}  // namespace Solo

void EventManager::Start() {
    Init();
    EventBroker::Instance()->OnEnterLobbyState.Add(this, &EventManager::Init);
}

void EventManager::Init() {
    for (const auto& event : EventSolos) event->Init();
}

}  // namespace Nimbrel::Event
