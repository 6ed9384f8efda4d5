// The event bus: emitters and listeners agree only on the event, and never refer to each other.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "board/boosters/Booster.h"
#include "core/flow/GameState.h"
#include "engine/scene/Component.h"
#include "engine/scene/Faults.h"
#include "engine/scene/SceneInstance.h"
#include "progress/rewards/TypeGift.h"
#include "ui/lobby/TaskType.h"

// Declarations are enough here, because the events only pass these types through shared_ptr or
// Ref.
class ICommand;
class MoveCommand;
class Screw;

// One broker per scene instance, with two ways to subscribe. The public fields are checked by the
// compiler, so a listener with the wrong arguments does not build. Dynamic events are checked at
// run time by name and type: a mismatch is reported on registration but passes silently on
// emission.
class EventBroker : public Component, public SceneInstance<EventBroker> {
public:
    // RemoveAllListeners empties this one before a level load, so a listener has to subscribe
    // again for each level. GameManager::Revive raises it after the change to the REVIVE state.
    Event<> OnReviveLevel;
    Event<> OnSideQuestCompleted;
    Event<> OnShowEnemy;
    Event<> OnHideEnemy;
    // Raised by GameManager::LoadLevel before the scene is replaced, when its current level
    // manager is already cleared.
    Event<> OnLoadNewLevel;
    // Raised at the end of GameManager::OnLevelFinishedLoading, so listeners find the new level
    // manager set and the loading flag down.
    Event<> OnFinishLoadLevel;
    Event<> OnLevelStart;
    Event<> OnPlayerEquipSkin;
    Event<> OnPlayerSaveToken;
    Event<TypeGift> OnRewardIAP;
    // Command events share ownership, so a listener may keep the command after the emission.
    Event<std::shared_ptr<ICommand>> OnStartInvokeCommand;
    Event<std::shared_ptr<ICommand>> OnCompleteCommand;
    Event<> OnUpdateCommandStack;
    Event<std::shared_ptr<MoveCommand>> OnUndoCommand;
    Event<Ref<Node>> OnUndoChain;
    Event<float> OnUpdateLevelTimeLeft;
    Event<> OnSelectScrew;
    Event<> OnUnselectScrew;
    Event<> OnRemoveChain;
    Event<> OnRemoveBolt;
    Event<> OnEnterLobbyState;
    Event<> OnExitLobbyState;
    Event<> OnEnterIngameState;
    Event<> OnUpdateIngameState;
    Event<> OnExitIngameState;
    Event<> OnEnterEndgameState;
    Event<> OnExtendQuestTime;
    Event<GameMode> OnPlayerWin;
    Event<> OnEquipBooster;
    Event<Booster> OnActivateBooster;
    Event<> OnDisableAll;
    Event<> OnSetTimeBonus;
    Event<> OnPiggyBankEarn;
    Event<Ref<Screw>> OnTutorialActionPullOut;
    // The current node first, then the next one.
    Event<Ref<Node>, Ref<Node>> OnTutorialActionPullIn;
    Event<> OnEnableTutAddHole;
    Event<> OnDisableTutAddHole;
    Event<> OnActivateHint;
    Event<Ref<Screw>> OnRemoveHintFromScrew;
    Event<Nimbrel::Lobby::Taskbar::TaskType> OnOpenUITask;
    Event<> OnLoadBannerEvent;
    Event<> OnLoadingMoveOut;
    Event<> OnActiveLightbulb;
    Event<> CancelActiveLightbulb;
    Event<> OnActiveBoosterSwap;
    Event<Ref<Screw>> OnScrewOut;
    Event<> OnIncreaseDayCount;
    Event<> OnClaimToDayReward;
    Event<> OnResetMonth;
    Event<bool> OnMonthlyRewardShowNotification;
    Event<> OnAssistIntentionally;
    Event<float> OnClaimChestLobby;

    void EmitReviveLevel() const;
    void EmitShowEnemy() const;
    void EmitHideEnemy() const;
    void EmitLoadNewLevelEvent() const;
    void EmitFinishLoadLevelEvent() const;
    void EmitStartLevelEvent() const;
    void EmitPlayerEquipSkin() const;
    void EmitPlayerSaveToken() const;
    void EmitRewardIAP(TypeGift type) const;
    void EmitStartInvokeCommandEvent(std::shared_ptr<ICommand> command) const;
    void EmitCommandCompleteEvent(std::shared_ptr<ICommand> command) const;
    void EmitUpdateCommandStack() const;
    void EmitUndoCommandEvent(std::shared_ptr<MoveCommand> command) const;
    void EmitUndoChainEvent(Ref<Node> chain) const;
    void EmitUpdateLevelTimeLeft(float timeLeft) const;
    void EmitSelectScrewEvent() const;
    void EmitUnselectScrewEvent() const;
    void EmitRemoveChainEvent() const;
    void EmitRemoveBoltEvent() const;
    void EmitEnterLobbyState() const;
    void EmitExitLobbyState() const;
    void EmitEnterIngameState() const;
    void EmitUpdateIngameState() const;
    void EmitExitIngameState() const;
    void EmitEnterEndgameState() const;
    void EmitExtendQuestTime() const;
    void EmitPlayerWin(GameMode mode) const;
    void EmitEquipBooster() const;
    void EmitActivateBoosterEvent(Booster booster) const;
    void EmitDisableAllEvent() const;
    void EmitSetTimeBonusEvent() const;
    void EmitPiggyEarnStreakEvent() const;
    void EmitTutorialActionPullOut(Ref<Screw> screw) const;
    void EmitTutorialActionPullIn(Ref<Node> current, Ref<Node> next) const;
    void EmitEnableTutAddHole() const;
    void EmitDisableAddHole() const;
    void EmitActivateHint() const;
    void EmitRemoveHintFromScrew(Ref<Screw> screw) const;
    void EmitOpenUITask(Nimbrel::Lobby::Taskbar::TaskType task) const;
    void EmitLoadBannerEvent() const;
    void EmitOnLoadingMoveOut() const;
    void EmitActivateBoosterLightBulb() const;
    void EmitCancelBoosterLightbulb() const;
    void EmitActiveBoosterSwap() const;
    void EmitOnScrewOut(Ref<Screw> screw) const;
    void EmitOnIncreaseDayCount() const;
    void EmitOnClaimToDayReward() const;
    void EmitOnResetMonth() const;
    void EmitOnMonthlyRewardShowNotification(bool isShow) const;
    void EmitAssistIntentionally() const;
    void EmitClaimChestLobby(float timeDelayForLoading) const;

    // Before each level load. Despite the name, only OnReviveLevel loses its listeners.
    void RemoveAllListeners();

    // Dynamic events are known by name, and typed by their first registration.
    // RegisterDynamicEvent("earn_star", this, &Counter::Add)
    template <class T, class Base, class... Args>
    void RegisterDynamicEvent(const std::string& eventName, T* owner, void (Base::*method)(Args...)) {
        // Parameters are decayed, so a method taking `const std::string&` registers as
        // Event<std::string>, which is what an emission with a std::string looks for. `Base` may
        // differ from `T`, which lets an owner register a method it inherits. On a type conflict
        // the pointer is null and nothing is added.
        if (auto* event = Declared<std::decay_t<Args>...>(eventName)) event->Add(owner, method);
    }
    // RegisterDynamicEvent<int>("earn_star", this, [this](int count) { ... })
    template <class... Args, class F>
    requires(!std::is_member_function_pointer_v<F>) void RegisterDynamicEvent(const std::string& eventName, Owner owner,
                                                                              F listener) {
        // Here Args are used as written, without decay, so give plain value types: `<const
        // std::string&>` would make a different event type from the one emissions deduce. The
        // constraint leaves member function pointers to the overload above.
        if (auto* event = Declared<Args...>(eventName)) event->Add(owner, std::move(listener));
    }

    void UnregisterDynamicEvent(const std::string& eventName, Owner owner);
    template <class Method>
    void UnregisterDynamicEvent(const std::string& eventName, Owner owner, Method method) {
        // Removes by owner and method together, so other methods that the same owner registered
        // can stay. No argument types are compared.
        if (const auto* entry = Find(eventName)) entry->event->Remove(owner, method);
    }

    // Does nothing unless the event exists with exactly these argument types. A listener's exception ends the
    // emission, but does not reach the emitter.
    template <class... Args>
    void EmitDynamicEvent(const std::string& eventName, Args... args) const {
        // Args are deduced from values, so the exact type of the argument counts: on an event of
        // int, emitting 2 is heard, while 2.0f or a size_t is dropped without a report.
        const auto* entry = Find(eventName);
        if (!entry || entry->type != typeid(Event<Args...>)) return;
        // The cast relies on the type check before it. Guard is given the event's name, so a fault
        // can be told by event.
        Faults::Guard(eventName, [&] { static_cast<const Event<Args...>&>(*entry->event).Emit(args...); });
    }
    // Turns text into a std::string, so that literals reach listeners registered for strings.
    void EmitDynamicEvent(const std::string& eventName, const char* text) const;

private:
    // EventBase does not carry its argument types, so they are kept beside it. `type` is the
    // typeid of the whole Event<Args...>, not of the arguments, and must match what `event` really
    // points to.
    struct DynamicEvent {
        std::type_index type;
        std::shared_ptr<EventBase> event;
    };

    // Private, as it is meant to be called through Component and not by users of the broker.
    void OnCreate() override;

    // Null when no listener was ever registered under the name.
    const DynamicEvent* Find(const std::string& eventName) const;
    // Keeps the candidate if the name is new. Null when the name is taken by another type.
    EventBase* Declare(const std::string& eventName, DynamicEvent candidate);
    template <class... Args>
    Event<Args...>* Declared(const std::string& eventName) {
        // The cast holds because Declare returns an event only when its stored type equals the one
        // passed here; null stays null. A new event is built on each call and is thrown away if
        // the name already has one.
        return static_cast<Event<Args...>*>(
            Declare(eventName, {typeid(Event<Args...>), std::make_shared<Event<Args...>>()}));
    }

    // RemoveAllListeners does not touch this map, so dynamic listeners last across level loads
    // until their owner is removed.
    std::map<std::string, DynamicEvent> dynamicEvents;
};
