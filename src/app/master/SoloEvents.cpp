// The seasonal solo events: a manager, a screen and a lobby button for each.
#include "app/master/MasterScene.h"
#include "liveops/events/solo/UILobbyProgress.h"
#include "liveops/events/solo/halloween/EventHalloween.h"
#include "liveops/events/solo/pinata/PinataParty.h"
#include "liveops/events/solo/thanksgiving/UIThanksGiving.h"
#include "ui/kit/Kit.h"
#include "ui/lobby/UiMainLobby.h"

using namespace Nimbrel::Event::Solo;

namespace {

// Does the wiring that the three events share. The screen is passed in ready-made because its
// type, and the popups that go with it, differ by event. The lobby must already be in scene.ui,
// since it is dereferenced at once.
template <class Manager, class LobbyButton>
Manager& AddEvent(MasterScene& scene, const EventSoloData& data, UIEventSolo& screen, Vec2 buttonSize = {170, 200}) {
    UiMainLobby& lobby = *scene.ui.UiMainLobby;
    Manager& manager = scene.AddManager<Manager>();
    // Only the address is kept, so the data must outlive the manager.
    manager.EventSoloData = &data;
    manager.UIEventSolo = screen;
    manager.ButtonEventSolo = kit::Box(lobby, *lobby.eventColumn).Add<LobbyButton>("Event", buttonSize, data).Hidden();
    return manager;
}

// Beyond the shared wiring, this event has an intro popup and a progress bar in the lobby's event
// bar, both held by the manager and so added after AddEvent has made it.
EventSoloManager& AddHalloween(MasterScene& scene) {
    const EventSoloData& data = EventSoloData::Halloween();
    auto& screen = scene.AddScreen<UIEventHalloween>(scene.popups, data);
    auto& manager = AddEvent<EventHalloweenManager, ButtonEventHalloween>(scene, data, screen);
    manager.PopupIntro = scene.AddScreen<PopupIntroHalloween>(scene.popups, data);
    UiMainLobby& lobby = *scene.ui.UiMainLobby;
    manager.UILobbyProgress =
        kit::Box(lobby, *lobby.eventBar).Add<UILobbyProgress>("Progress", {}, data, Sprite("icons/star")).Hidden();
    return manager;
}

// The claim popup belongs to the screen, not to the manager. The lobby button is 250 high instead
// of the default 200.
EventSoloManager& AddPinataParty(MasterScene& scene) {
    const EventSoloData& data = EventSoloData::PinataParty();
    auto& screen = scene.AddScreen<UIPinataParty>(scene.popups, data);
    screen.PopupClaimPinata = scene.AddScreen<PopupClaimPinata>(scene.popups, data);
    return AddEvent<EventPinataPartyManager, ButtonPinataParty>(scene, data, screen, {170, 250});
}

EventSoloManager& AddThanksGiving(MasterScene& scene) {
    const EventSoloData& data = EventSoloData::ThanksGiving();
    auto& screen = scene.AddScreen<UIThanksGiving>(scene.popups, data);
    return AddEvent<ThanksGivingEventManager, ThanksGivingButton>(scene, data, screen);
}

}  // namespace

// A braced list is evaluated from left to right, so the managers are created in the order in which
// EventSolos lists them.
void AssembleSoloEvents(MasterScene& scene) {
    auto& events = scene.AddManager<Nimbrel::Event::EventManager>();
    events.EventSolos = {AddHalloween(scene), AddPinataParty(scene), AddThanksGiving(scene)};
}
