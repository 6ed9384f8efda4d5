/*
 * Start subscribes one of three kinds of help to a level event, and that handler then decides for
 * each level whether help is due. All three look at the stage, the progress within it and the
 * failure count, with limits that depend on the player's segment. The hidden hole and the missing
 * bar change the board itself, so they wait until the level has loaded; the strikes are claimed as
 * a gift when it starts.
 */
#include "board/assist/DifficultyController.h"

#include "board/assist/DifficultyHelper.h"
#include "board/intro/PopupIntro.h"
#include "board/pieces/Skins.h"
#include "board/world/WorldAPI.h"
#include "core/config/Constants.h"
#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "core/flow/LevelManager.h"
#include "core/flow/Statistic.h"
#include "core/save/PlayerDataManager.h"
#include "platform/Log.h"
#include "progress/rewards/DataChest.h"
#include "ui/hard_level/PopupHardLevel.h"
#include "ui/shell/UiController.h"

namespace {

constexpr float kAnnounceSeconds = 1.5f;
constexpr int kHammerSaleItem = 2;

// Null when there is no current level, so callers check before use.
Ref<WorldAPI> CurrentBoard() {
    const Ref<LevelManager> level = GameManager::Instance()->CurrentLevelManager();
    return level ? level->worldAPI : nullptr;
}

// The first level of a stage is never assisted, whatever the failure count.
bool IsAssistedLevel(int firstStage) {
    return GameManager::Instance()->levelPassInStage > 0 && StageData::DisplayStage() >= firstStage;
}

// Failures are taken from the save's count of plays of the level.
int Failures() {
    return PlayerDataManager::Instance()->GetNumberPlayLevel();
}

bool IsBarAssistDue() {
    // With a limit of 3, help is due from 2 failures on, as the current try is counted in. The sum
    // is widened first so that the largest int can't overflow.
    return int64_t{Failures()} + 1 >= DifficultyHelper::GetNumberLoseCount(PlayerSegmentation::GetPlayerType());
}

}  // namespace

// This runs before any level starts, so the strikes are granted by the time the board looks for them.
void DifficultyController::Start() {
    EventBroker& broker = *EventBroker::Instance();
    // The hidden hole takes precedence if both switches are on, and the missing bar is the
    // fallback when both are off.
    if (Constants::ACTIVE_ADD_HOLE_ASSIST()) {
        broker.OnFinishLoadLevel.Add(this, &DifficultyController::ActiveHidingHole);
    } else if (Constants::ASSIST_INTENTION()) {
        broker.OnLevelStart.Add(this, &DifficultyController::Init);
    } else {
        broker.OnFinishLoadLevel.Add(this, &DifficultyController::RemoveBarUnintention);
    }
}

void DifficultyController::ActiveHidingHole() {
    if (!IsAssistedLevel(DifficultyHelper::MIN_LEVEL_ADDHOLE()) || !CurrentBoard()) return;
    // Strictly more failures than the limit: with a limit of 3, the hole opens from the fourth.
    if (DifficultyHelper::GetNumberLoseCountAddHole(PlayerSegmentation::GetPlayerType()) < Failures())
        CurrentBoard()->ActivateHidingHole();
}

void DifficultyController::Init() {
    if (!IsAssistedLevel(DifficultyHelper::MIN_LEVEL_REMOVE_BAR())) return;
    // Set before ActionRemoveBar, which reads it as the number of strikes to give.
    numberOfBarRemove = DifficultyHelper::NUMBER_OF_BAR_REMOVE();
    if (IsBarAssistDue()) ActionRemoveBar();
    // Sent on every assisted level, whether or not strikes were granted.
    EventBroker::Instance()->EmitAssistIntentionally();
}

void DifficultyController::ActionRemoveBar() const {
    InfoPackage strikes{Statistic::auto_break_off, {{TypeGift::AUTO_BREAK_OFF, numberOfBarRemove}}};
    DataChest::ClaimChest(strikes, Statistic::auto_break_off);
}

void DifficultyController::RemoveBarUnintention() {
    if (IsAssistedLevel(DifficultyHelper::MIN_LEVEL_REMOVE_BAR()) && IsBarAssistDue())
        StartRoutine(RemoveFirstPlainBar());
}

Routine DifficultyController::RemoveFirstPlainBar() {
    // The board is looked up after the wait, since the level may have changed in that frame.
    co_await NextFrame();
    const Ref<WorldAPI> board = CurrentBoard();
    // Taking the only piece would win the level before it has begun.
    if (!board || board->ChainCount() < 2) co_return;
    // Takes the first piece whose skin is a plain bar; pieces without a skin or of another kind
    // are passed over. The reference is copied and the routine ends right after the removal, so it
    // never steps through a list that has just changed.
    for (const Ref<Node> piece : board->AllChains) {
        const auto* skin = piece->Get<BarSkin>();
        if (!skin || skin->m_BarID != BarID::BAR) continue;
        Log::Info("Bar skin {}", piece->Name());
        board->RemoveBarChain(*piece, false);
        co_return;
    }
    Log::Error("The board has no plain bar to remove");
}

void DifficultyController::ShowPopUpBreakOff() {
    if (IsBarAssistDue()) AnimIconBreakOff();
}

void DifficultyController::AnimIconBreakOff() {
    UiController& ui = *GameManager::Instance()->uiController;
    PopupIntro& popup = *ui.PopupIntro;
    // Clears any action left from an earlier use of this shared popup, so closing it now doesn't
    // set that off.
    popup.ActionClose = nullptr;
    popup.Show(true);
    popup.Init(TypeGift::AUTO_BREAK_OFF);
    // The target position is read when the delay ends, not now, so it matches the hard-level
    // popup's layout at that moment. The popup and the controller are held by reference and must
    // outlive the 1.5 seconds.
    Tweens::DelayedCall(this, kAnnounceSeconds, [&ui, &popup] {
        popup.PlayAnimation(ui.PopupHardLevel->GetItemSalePosition(kHammerSaleItem, 0));
    });
}
