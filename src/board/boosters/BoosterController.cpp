/*
 * Turns the broker's activation event into the effect of the booster. One handler counts the use
 * for the stage, dispatches by kind, and then reports to the daily quest and the event quest. The
 * effects fall into two groups: the pin and chain tools merely switch on a selector and leave the
 * game marked as paused, while the others act at once and resume the game that the booster popup
 * had paused.
 */
#include "board/boosters/BoosterController.h"

#include "board/commands/CommandStack.h"
#include "board/input/PlayerController.h"
#include "board/world/BlackBoardAPI.h"
#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "core/flow/Statistic.h"
#include "core/sound/SoundManager.h"
#include "liveops/events/solo/ThanksGivingQuestType.h"
#include "liveops/rewards/daily_quest/QuestEventController.h"
#include "platform/Log.h"
#include "ui/lose/UiLose.h"
#include "ui/shell/UiController.h"

namespace {

void ResumeIfPaused() {
    if (GameManager::Instance()->IsPause) GameManager::Instance()->Resume();
}

// The board moves again, but the game stays marked as paused, and its clock stopped, until the tool is done.
void StartSelector(Node& selector) {
    selector.SetActive(true);
    Time::SetScale(1);
}

}  // namespace

void BoosterController::Start() {
    EventBroker::Instance()->OnActivateBooster.Add(this, &BoosterController::OnActiveBooster);
}

void BoosterController::OnActiveBooster(Booster booster) {
    // The counter's name contains the enum name, so RemovePin and RemovePin_Gold are counted apart
    // although they share one effect.
    const std::string uses = Statistic::Booster_Analytic + EnumName(booster);
    Statistic::SetField(uses, Statistic::GetField(uses) + 1, Statistic::Mode::InStage);
    Dispatch(booster);
    QuestEventController::Instance()->EmitCountingDailyQuest(QuestType::BOOSTER);
    EventBroker::Instance()->EmitDynamicEvent("event_increase_quest", ThanksGivingQuestType::BOOSTER, 1);
}

void BoosterController::Dispatch(Booster booster) {
    using enum Booster;
    // There is no default, so a compiler that checks enum switches can point out a newly added
    // kind. A kind without a case would still be counted and reported, but have no effect.
    switch (booster) {
        case RemovePin:
        case RemovePin_Gold: return ActivateRemovePin();
        case AddHole:
        case AddHole_Gold: return ActivateAddHole();
        case Hint: return ActivateHint();
        case Undo:
        case Undo_Gold: return ActivateUndo();
        case Replay:
        case Replay_Gold: return ActivateReplay();
        case ExtraTime:
        case ExtraTime_Gold: return ActivateExtraSeconds();
        case BreakOff:
        case BreakOff_Gold: return ActivateBreakOff();
        case Daily_Swap: return ActiveSwapDaily();
        case Daily_LightBulb: return ActiveLightBlub();
    }
}

void BoosterController::ActivateRemovePin() {
    StartSelector(*PlayerController::Instance()->BoltSelector);
}

void BoosterController::ActivateAddHole() {
    BlackBoardAPI& notes = *BlackBoardAPI::Instance();
    // The board publishes its cover under a blackboard key. When no node is found there, nothing
    // is hidden and the game still resumes.
    if (const Ref<Node> cover = notes.Blackboard()[notes.GetPropertyName(BlackBoardAPI::kMask)])
        cover->SetActive(false);
    ResumeIfPaused();
}

void BoosterController::ActivateHint() {
    Log::Info("Show hints");
    ResumeIfPaused();
    EventBroker::Instance()->EmitActivateHint();
}

void BoosterController::ActivateUndo() {
    SoundManager::Instance()->PlaySoundBooster(Booster::Undo);
    // The move is taken back while the game is still paused; the clock runs on afterwards.
    CommandStack::Instance()->UndoLastCommand();
    ResumeIfPaused();
}

void BoosterController::ActivateReplay() {
    GameManager::Instance()->ReplayLevel();
    ResumeIfPaused();
}

void BoosterController::ActivateExtraSeconds() {
    // Revives first, and then closes the lose screen through its own back action. The last step
    // resumes just if the game is still paused by then.
    GameManager::Instance()->Revive();
    GameManager::Instance()->uiController->UiLose->OnBackPressed();
    ResumeIfPaused();
}

void BoosterController::ActivateBreakOff() {
    SoundManager::Instance()->PlaySoundBooster(Booster::BreakOff);
    StartSelector(*PlayerController::Instance()->ChainSelector);
}

void BoosterController::ActiveSwapDaily() {
    // Resumed before the event goes out, so listeners start their effect in a running game.
    // ActiveLightBlub and ActivateHint keep the same order.
    ResumeIfPaused();
    EventBroker::Instance()->EmitActiveBoosterSwap();
}

void BoosterController::ActiveLightBlub() {
    ResumeIfPaused();
    EventBroker::Instance()->EmitActivateBoosterLightBulb();
}
