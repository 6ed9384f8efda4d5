/*
 * Carries notifications between parts of the game over two kinds of event. The fixed ones are
 * public Event fields, and each Emit method that takes no event name forwards to one of them. The
 * dynamic ones live in a map by name, where Declare creates an event at its first registration and
 * Find looks it up for emitting and removal. An event's argument types are settled by that first
 * registration and stay settled, since entries are not erased here.
 */
#include "core/events/EventBroker.h"

void EventBroker::OnCreate() {
    // Makes this component the one that EventBroker::Instance() hands out, as GameManager needs
    // when it loads a level.
    ClaimInstance();
}

// The emitters are const, so raising an event needs no write access to the broker.
void EventBroker::EmitReviveLevel() const {
    OnReviveLevel.Emit();
}
void EventBroker::EmitShowEnemy() const {
    OnShowEnemy.Emit();
}
void EventBroker::EmitHideEnemy() const {
    OnHideEnemy.Emit();
}
void EventBroker::EmitLoadNewLevelEvent() const {
    OnLoadNewLevel.Emit();
}
void EventBroker::EmitFinishLoadLevelEvent() const {
    OnFinishLoadLevel.Emit();
}
void EventBroker::EmitStartLevelEvent() const {
    OnLevelStart.Emit();
}
void EventBroker::EmitPlayerEquipSkin() const {
    OnPlayerEquipSkin.Emit();
}
void EventBroker::EmitPlayerSaveToken() const {
    OnPlayerSaveToken.Emit();
}
void EventBroker::EmitRewardIAP(TypeGift type) const {
    OnRewardIAP.Emit(type);
}
// The command is taken by value, so this call holds a share of it until Emit has returned, even if
// a listener drops another share.
void EventBroker::EmitStartInvokeCommandEvent(std::shared_ptr<ICommand> command) const {
    OnStartInvokeCommand.Emit(command);
}
void EventBroker::EmitCommandCompleteEvent(std::shared_ptr<ICommand> command) const {
    OnCompleteCommand.Emit(command);
}
void EventBroker::EmitUpdateCommandStack() const {
    OnUpdateCommandStack.Emit();
}
// Typed as MoveCommand, unlike the start and complete events, which pass any ICommand.
void EventBroker::EmitUndoCommandEvent(std::shared_ptr<MoveCommand> command) const {
    OnUndoCommand.Emit(command);
}
void EventBroker::EmitUndoChainEvent(Ref<Node> chain) const {
    OnUndoChain.Emit(chain);
}
void EventBroker::EmitUpdateLevelTimeLeft(float timeLeft) const {
    OnUpdateLevelTimeLeft.Emit(timeLeft);
}
void EventBroker::EmitSelectScrewEvent() const {
    OnSelectScrew.Emit();
}
void EventBroker::EmitUnselectScrewEvent() const {
    OnUnselectScrew.Emit();
}
void EventBroker::EmitRemoveChainEvent() const {
    OnRemoveChain.Emit();
}
void EventBroker::EmitRemoveBoltEvent() const {
    OnRemoveBolt.Emit();
}
void EventBroker::EmitEnterLobbyState() const {
    OnEnterLobbyState.Emit();
}
void EventBroker::EmitExitLobbyState() const {
    OnExitLobbyState.Emit();
}
void EventBroker::EmitEnterIngameState() const {
    OnEnterIngameState.Emit();
}
void EventBroker::EmitUpdateIngameState() const {
    OnUpdateIngameState.Emit();
}
void EventBroker::EmitExitIngameState() const {
    OnExitIngameState.Emit();
}
void EventBroker::EmitEnterEndgameState() const {
    OnEnterEndgameState.Emit();
}
void EventBroker::EmitExtendQuestTime() const {
    OnExtendQuestTime.Emit();
}
void EventBroker::EmitPlayerWin(GameMode mode) const {
    OnPlayerWin.Emit(mode);
}
void EventBroker::EmitEquipBooster() const {
    OnEquipBooster.Emit();
}
void EventBroker::EmitActivateBoosterEvent(Booster booster) const {
    OnActivateBooster.Emit(booster);
}
void EventBroker::EmitDisableAllEvent() const {
    OnDisableAll.Emit();
}
void EventBroker::EmitSetTimeBonusEvent() const {
    OnSetTimeBonus.Emit();
}
// Raises OnPiggyBankEarn; the two names differ, so search for both when tracing it.
void EventBroker::EmitPiggyEarnStreakEvent() const {
    OnPiggyBankEarn.Emit();
}
void EventBroker::EmitTutorialActionPullOut(Ref<Screw> screw) const {
    OnTutorialActionPullOut.Emit(screw);
}
// The order matters, since both arguments have the same type and a swap would still compile.
void EventBroker::EmitTutorialActionPullIn(Ref<Node> current, Ref<Node> next) const {
    OnTutorialActionPullIn.Emit(current, next);
}
void EventBroker::EmitEnableTutAddHole() const {
    OnEnableTutAddHole.Emit();
}
// Counterpart of EmitEnableTutAddHole, though its name lacks the "Tut" of the event it raises.
void EventBroker::EmitDisableAddHole() const {
    OnDisableTutAddHole.Emit();
}
void EventBroker::EmitActivateHint() const {
    OnActivateHint.Emit();
}
void EventBroker::EmitRemoveHintFromScrew(Ref<Screw> screw) const {
    OnRemoveHintFromScrew.Emit(screw);
}
void EventBroker::EmitOpenUITask(Nimbrel::Lobby::Taskbar::TaskType task) const {
    OnOpenUITask.Emit(task);
}
void EventBroker::EmitLoadBannerEvent() const {
    OnLoadBannerEvent.Emit();
}
void EventBroker::EmitOnLoadingMoveOut() const {
    OnLoadingMoveOut.Emit();
}
void EventBroker::EmitActivateBoosterLightBulb() const {
    OnActiveLightbulb.Emit();
}
// The one event field here whose name does not begin with "On".
void EventBroker::EmitCancelBoosterLightbulb() const {
    CancelActiveLightbulb.Emit();
}
void EventBroker::EmitActiveBoosterSwap() const {
    OnActiveBoosterSwap.Emit();
}
void EventBroker::EmitOnScrewOut(Ref<Screw> screw) const {
    OnScrewOut.Emit(screw);
}
void EventBroker::EmitOnIncreaseDayCount() const {
    OnIncreaseDayCount.Emit();
}
void EventBroker::EmitOnClaimToDayReward() const {
    OnClaimToDayReward.Emit();
}
void EventBroker::EmitOnResetMonth() const {
    OnResetMonth.Emit();
}
void EventBroker::EmitOnMonthlyRewardShowNotification(bool isShow) const {
    OnMonthlyRewardShowNotification.Emit(isShow);
}
void EventBroker::EmitAssistIntentionally() const {
    OnAssistIntentionally.Emit();
}
void EventBroker::EmitClaimChestLobby(float timeDelayForLoading) const {
    OnClaimChestLobby.Emit(timeDelayForLoading);
}

void EventBroker::RemoveAllListeners() {
    // GameManager::LoadLevel emits OnLoadNewLevel straight after this call, so clearing that event
    // here as well would leave the emission unheard.
    OnReviveLevel.Clear();
}

void EventBroker::UnregisterDynamicEvent(const std::string& eventName, Owner owner) {
    // An unknown name is ignored. The entry stays in the map without this owner's listeners, so
    // the name keeps its argument types for later registrations.
    if (const auto* entry = Find(eventName)) entry->event->Remove(owner);
}

void EventBroker::EmitDynamicEvent(const std::string& eventName, const char* text) const {
    // A literal would otherwise be deduced as const char* and miss a listener that takes a
    // std::string. This overload wins for such text, and the std::string then selects the
    // template. The text must not be null.
    EmitDynamicEvent(eventName, std::string(text));
}

const EventBroker::DynamicEvent* EventBroker::Find(const std::string& eventName) const {
    const auto found = dynamicEvents.find(eventName);
    // The pointer leads into the map, whose nodes stay in place when other names are added.
    return found == dynamicEvents.end() ? nullptr : &found->second;
}

EventBase* EventBroker::Declare(const std::string& eventName, DynamicEvent candidate) {
    // try_emplace stores the candidate only under a new name; otherwise the event already there is
    // kept, and the candidate is discarded on return.
    const DynamicEvent& kept = dynamicEvents.try_emplace(eventName, candidate).first->second;
    // With "earn_star" first registered for int, a second int registration gets the same event,
    // while one for float is reported and gets null. The map keeps ownership of the returned
    // pointer.
    if (kept.type == candidate.type) return kept.event.get();
    Faults::Report(eventName, "the dynamic event is already registered with other arguments");
    return nullptr;
}
