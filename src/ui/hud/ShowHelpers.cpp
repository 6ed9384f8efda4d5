/*
 * Each component here decides the visibility of its node or children. IngameOnly polls the game
 * state, MoveTuts and StartTuts follow events, and the others check once as they start or are
 * enabled.
 */
#include "ui/hud/ShowHelpers.h"

#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "core/flow/LevelManager.h"
#include "core/save/SaveRecords.h"
#include "platform/Prefs.h"

void IngameOnly::Update() {
    const GameState state = GameManager::Instance()->CurrentGameState();
    const bool shown = state == GameState::LOBBY || state == GameState::IN_GAME;
    // Children are touched only when the answer changes, so other code may switch one in between
    // without being overruled on the next update.
    if (std::exchange(isEnable, shown) == shown) return;
    for (Node* child : GetNode().Children()) child->SetActive(shown);
}

void MoveTuts::Start() {
    EventBroker& events = *EventBroker::Instance();
    events.OnSideQuestCompleted.Add(this, [this] { GetNode().Child(0).SetActive(true); });
    events.OnExitIngameState.Add(this, [this] {
        const auto level = LevelManager::Instance();
        // Leaving a level without a win keeps the hint for the next try.
        if (level && level->Result() == LevelResult::Win) GetNode().Child(0).SetActive(false);
    });
}

void StartTuts::Start() {
    EventBroker& events = *EventBroker::Instance();
    events.OnLevelStart.Add(this, [this] { GetNode().Child(0).SetActive(true); });
    events.OnSideQuestCompleted.Add(this, [this] { GetNode().Child(0).SetActive(false); });
}

void LevelOnly::Start() {
    // The limit itself still counts: with maxLevel 5 the node survives level 5 and goes at 6.
    if (maxLevel < GameManager::Instance()->DataLevel().displayLevel) GetNode().Destroy();
}

void ShowUntil::OnEnable() {
    showed = Prefs::GetBool(PreferenceKey());
    if (showed) SetActive(false);
}

// Doesn't hide the node now. The mark takes effect when the node is next enabled.
void ShowUntil::MarkAsShowed() {
    Prefs::SetBool(PreferenceKey(), true);
    showed = true;
}
