/*
 * Runs the booster bar from board events: a finished move brings up hints or opens the next daily
 * booster, a used booster clears them, and a newly loaded level drops old suggestions. Init picks
 * the row for the game mode, sets the locks from the stage and introduces at most one booster.
 * What was already shown is remembered in Prefs, while the turn of the suggestions is counted in
 * Statistic. The two small components at the end draw the pointer to an extra hole and the hints
 * of the first stage.
 */
#include "board/boosters/CanvasButtonBooster.h"

#include "board/boosters/BoosterButton.h"
#include "board/boosters/BoosterPrice.h"
#include "board/boosters/SkillManager.h"
#include "board/boosters/UIBoosterDaily.h"
#include "board/intro/PopupIntro.h"
#include "core/config/CorvaneRemoteConfig.h"
#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "core/flow/Statistic.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "progress/rewards/EnumUti.h"
#include "ui/shell/UiController.h"

namespace {

struct Unlock {
    const char* key;
    int stage;
};
// In the order of a row.
constexpr Unlock kUnlocks[] = {{"unlock_breakoff", 1}, {"unlock_unscrew", 2}, {"unlock_undo", 4}, {"unlock_replay", 6}};

// Used in two ways: on its own it is the first-stage flag of BoosterTutManager, and with a
// booster's name appended it is that booster's hint flag.
constexpr char kHintKey[] = "tut_booster_interact";
constexpr char kIntroKey[] = "booster_intro_";
constexpr float kIntroBubbleDelay = 0.6f;
constexpr float kPointerDelay = 1.5f;
constexpr float kPointerPopSeconds = 0.33f;

GameMode Mode() {
    return GameManager::Instance()->GameMode;
}

// True once a level of the current stage has been passed. Locks, introductions and hints wait for
// this, so a booster opens at the second level of its stage.
bool IsPastWarmUp() {
    return GameManager::Instance()->levelPassInStage > 0;
}

bool IsInStock(Booster booster) {
    return SkillManager::GetSkillTurn(booster) > 0;
}

bool IsOnTheCampaignBar(Booster booster) {
    using enum Booster;
    return booster == RemovePin || booster == Undo || booster == Replay || booster == BreakOff;
}

CanvasButtonBooster& Bar() {
    return *GameManager::Instance()->uiController->CanvasButtonBooster;
}

}  // namespace

void CanvasButtonBooster::Start() {
    EventBroker& broker = *EventBroker::Instance();
    // A replay keeps the bar up, and what it suggested for the old board must go.
    broker.OnLoadNewLevel.Add(this, &CanvasButtonBooster::StopBoosterSuggestion);
    broker.OnFinishLoadLevel.Add(this, &CanvasButtonBooster::ResetTutAddHole);
    broker.OnCompleteCommand.Add(this, [this](const std::shared_ptr<ICommand>&) { OnCompleteCommand(); });
    broker.OnActivateBooster.Add(this, &CanvasButtonBooster::OnActivateBooster);
}

// Side by side, two bubbles would cover each other. While a lock that was tapped says when it opens, the hints give
// way: their bodies hide, and whether a hint is up is left as it is, so that it comes back after.
void CanvasButtonBooster::LateUpdate() {
    bool isLockTalking = false;
    for (const Row& row : {BoosterButtonCampains, BoosterButtonStreakChallenge})
        for (const auto& button : row) isLockTalking |= button->IsLockMessageShown();
    for (const auto& bubble : Tuts) bubble->Child(0).SetActive(!isLockTalking);
}

void CanvasButtonBooster::ShowIfPlaying() {
    const bool isPlaying = GameManager::Instance()->CurrentGameState() == GameState::IN_GAME;
    SetActive(isPlaying && (StageData::DisplayStage() >= 2 || IsPastWarmUp()));
}

int CanvasButtonBooster::UnlockStage(int slot) {
    return CorvaneRemoteConfig::GetIntConfig(kUnlocks[slot].key, kUnlocks[slot].stage);
}

void CanvasButtonBooster::Init() {
    ShowRowOfMode();
    HideTuts();
    const int stage = StageData::DisplayStage();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const int unlock = UnlockStage(slot);
        for (const auto& button : {BoosterButtonCampains[slot], BoosterButtonStreakChallenge[slot]}) {
            button->SetUnlockStage(unlock);
            // With an unlock stage of 4, the button is locked in stage 3 and in the first level of
            // stage 4, and open from the second level on. The hammer is exempt, which lets Suggest
            // fall back on it.
            button->SetLock(slot != kHammer && (stage < unlock || (stage == unlock && !IsPastWarmUp())));
        }
    }
    // The loop returns after one introduction, as there is one popup. If two slots share an unlock
    // stage, the second finds its turn at the next Init, since the first is marked by then.
    if (Mode() != GameMode::Campain || !IsPastWarmUp()) return;
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (UnlockStage(slot) == stage && !CheckIntroBooster(BoosterButtonCampains[slot]->Booster()))
            return Introduce(slot);
}

void CanvasButtonBooster::ShowRowOfMode() {
    for (const auto& button : BoosterButtonCampains) button->SetActive(Mode() == GameMode::Campain);
    for (const auto& button : BoosterButtonStreakChallenge) button->SetActive(Mode() == GameMode::Challenge);
    for (const auto& button : BoosterButtonDaily) {
        button->SetActive(Mode() == GameMode::Daily);
        // A daily button starts in its initial state until its hint flag is set, which
        // UnlockNextDailyBooster does. The flag is in Prefs, so a booster opened once does not
        // have to be opened again on a later board.
        button->InitDaily(!GetInteractTuts(button->Booster()));
    }
    dailyPanel->SetActive(Mode() == GameMode::Daily);
}

void CanvasButtonBooster::Introduce(int slot) {
    BoosterButton& button = *BoosterButtonCampains[slot];
    PopupIntro& popup = *GameManager::Instance()->uiController->PopupIntro;
    // Init has just unlocked this button. It is locked again while the popup is up, and PlayTween
    // is hooked to the popup's closing, with the popup's icon as the place to start from.
    button.SetLock(true);
    button.tweenFrom = popup.icon;
    popup.Init(EnumUti::BoosterToGift(button.Booster()));
    popup.Show(true);
    popup.ActionClose = {&button, &BoosterButton::PlayTween};
    // Marked on showing, not on closing, so the next Init does not introduce it again.
    SetIntroBooster(button.Booster());
    // Undo and replay get their bubble after a move, when there is something to take back.
    if (slot == kHammer || slot == kScrewdriver)
        introBubble_ = Tweens::DelayedCall(this, kIntroBubbleDelay, [this, slot] { Tuts[slot]->SetActive(true); });
}

void CanvasButtonBooster::HideTuts() {
    // Without this, a bubble still waiting out its delay would appear after everything was hidden.
    introBubble_.Kill();
    for (const auto& bubble : Tuts) bubble->SetActive(false);
}

void CanvasButtonBooster::OnCompleteCommand() {
    // The daily row has neither button for these two bubbles to point at.
    if (Mode() == GameMode::Daily) return UnlockNextDailyBooster();
    // One bubble per move at most: replay gets its chance only when undo had nothing to show. If
    // both unlock in the same stage, undo speaks after the first move and replay after the second.
    if (!ShowHintOnce(kUndo)) ShowHintOnce(kReplay);
}

bool CanvasButtonBooster::ShowHintOnce(Slot slot) {
    const Booster booster = BoosterButtonCampains[slot]->Booster();
    // The hint belongs to the unlock stage alone. A player who passes that stage without seeing it
    // does not get it later.
    if (!IsPastWarmUp() || StageData::DisplayStage() != UnlockStage(slot) || GetInteractTuts(booster)) return false;
    SetInteractTuts(booster);
    Tuts[slot]->SetActive(true);
    return true;
}

// Opens one booster for each finished move: the first in the row whose flag is unset. The swap
// therefore opens after the first move ever made in this mode and the light bulb after the second.
// Once both flags are set, the loop runs through and does nothing.
void CanvasButtonBooster::UnlockNextDailyBooster() {
    for (const auto& button : BoosterButtonDaily) {
        if (GetInteractTuts(button->Booster())) continue;
        SetInteractTuts(button->Booster());
        if (button->Booster() == Booster::Daily_LightBulb) BoosterButtonDaily[0]->ColorButton().ShowOff();
        button->InitDaily(false);
        button->ColorButton().ShowtutDaily();
        return;
    }
}

void CanvasButtonBooster::OnActivateBooster(Booster booster) {
    if (IsOnTheCampaignBar(booster)) HideTuts();
    if (booster == Booster::AddHole) ResetTutAddHole();
}

void CanvasButtonBooster::SetDisableBoosterDaily(bool isDisabled) {
    for (const auto& button : BoosterButtonDaily) button->SetDisable(isDisabled);
}

void CanvasButtonBooster::PlayBoosterSuggestion() {
    // Clears the previous suggestion first, so two are not up together. In the daily mode nothing
    // takes its place.
    StopBoosterSuggestion();
    if (Mode() == GameMode::Campain) ShowBoosterSuggestionCampaign();
    if (Mode() == GameMode::Challenge) ShowBoosterSuggestionChallenge();
}

void CanvasButtonBooster::StopBoosterSuggestion() {
    EventBroker::Instance()->EmitDisableAddHole();
    for (const Row& row : {BoosterButtonCampains, BoosterButtonStreakChallenge})
        for (const auto& button : row) button->StopSuggestion();
    HideTuts();
}

void CanvasButtonBooster::Suggest(const Row& row, int slot) {
    // A booster that is still locked is no way out; the hammer never is.
    if (row[slot]->IsLock()) slot = kHammer;
    row[slot]->PlaySuggestion();
    Tuts[slot]->SetActive(true);
}

// The suggestions take turns by the number already made in this stage: 1, 4, 7 give the
// screwdriver and 2, 5, 8 the hammer. On 0, 3, 6 it is the extra hole, unless one was already
// bought in this level, when a random slot is suggested. The very first is special: with no extra
// hole in stock, a screwdriver or else a hammer that the player owns comes before the hole.
void CanvasButtonBooster::ShowBoosterSuggestionCampaign() {
    const Row& row = BoosterButtonCampains;
    const int made = Statistic::GetField(kSuggestions);
    const bool looksAtStock = made == 0 && !IsInStock(Booster::AddHole);
    if (made % 3 == 1 || (looksAtStock && IsInStock(Booster::RemovePin))) {
        Suggest(row, kScrewdriver);
    } else if (made % 3 == 2 || (looksAtStock && IsInStock(Booster::BreakOff))) {
        Suggest(row, kHammer);
    } else if (made > 0 && BoosterPrice::Purchases(Booster::AddHole) != 0) {
        Suggest(row, Random::Range(0, 2));
    } else {
        EventBroker::Instance()->EmitEnableTutAddHole();
    }
    // Counted whichever branch ran, since this number alone moves the turn on.
    Statistic::SetField(kSuggestions, made + 1, Statistic::Mode::InStage);
}

// Takes turns like the campaign, but under its own key, so neither mode moves the other's turn. On
// the first suggestion only an owned hammer can come before the extra hole; the screwdriver's
// stock is not looked at.
void CanvasButtonBooster::ShowBoosterSuggestionChallenge() {
    const Row& row = BoosterButtonStreakChallenge;
    const int made = Statistic::GetField(kChallengeSuggestions);
    if (made % 3 == 1) {
        row[kScrewdriver]->PlaySuggestion();
    } else if (made % 3 == 2 || (made == 0 && !IsInStock(Booster::AddHole_Gold) && IsInStock(Booster::BreakOff_Gold))) {
        row[kHammer]->PlaySuggestion();
    } else if (made > 0 && BoosterPrice::Purchases(Booster::AddHole_Gold) != 0) {
        Suggest(row, Random::Range(0, 2));
    } else {
        EventBroker::Instance()->EmitEnableTutAddHole();
    }
    Statistic::SetField(kChallengeSuggestions, made + 1, Statistic::Mode::Global);
}

void CanvasButtonBooster::ShowTutsAddHole(Vec3 worldPosition) {
    const Vec2 point = Canvas::FromScreen(Camera::Main()->WorldToScreenPoint(worldPosition));
    // Stops a pointer still on its way and sets the scale to zero, so that the new one grows from
    // nothing.
    ResetTutAddHole();
    TutsAddHole->SetActive(true);
    TutsAddHole->SetAnchoredPosition(point);
    // It opens towards the middle of the screen. Its words are mirrored back.
    const Vec3 facing(point.x > 0 ? -1 : 1, 1, 1);
    TutsAddHole->Child(0).SetLocalScale(facing);
    tutHoleTween = Tweens::Scale(*TutsAddHole, facing, kPointerPopSeconds).Delay(kPointerDelay);
}

void CanvasButtonBooster::HideTutsAddHole() {
    // The tween may still be waiting out its delay, and would otherwise go on scaling a hidden
    // node. The scale itself stays as it is; ResetTutAddHole is what zeroes it.
    tutHoleTween.Kill();
    TutsAddHole->SetActive(false);
}

void CanvasButtonBooster::ResetTutAddHole() {
    HideTutsAddHole();
    TutsAddHole->SetLocalScale(0.f);
}

bool CanvasButtonBooster::GetInteractTuts(Booster booster) {
    return Prefs::GetBool(kHintKey + EnumName(booster));
}

void CanvasButtonBooster::SetInteractTuts(Booster booster) {
    Prefs::SetBool(kHintKey + EnumName(booster), true);
}

bool CanvasButtonBooster::CheckIntroBooster(Booster booster) {
    return Prefs::GetBool(kIntroKey + EnumName(booster));
}

void CanvasButtonBooster::SetIntroBooster(Booster booster) {
    Prefs::SetBool(kIntroKey + EnumName(booster), true);
}

void TutAddHole::Start() {
    EventBroker::Instance()->OnEnableTutAddHole.Add(this, &TutAddHole::OpenTutAddHole);
    EventBroker::Instance()->OnDisableTutAddHole.Add(this, &TutAddHole::CloseTutAddHole);
}

void TutAddHole::OpenTutAddHole() {
    // The challenge sells its extra hole as a separate booster with its own counter, so the
    // purchases must be looked up under the one that fits the mode.
    const Booster extraHole = Mode() == GameMode::Challenge ? Booster::AddHole_Gold : Booster::AddHole;
    // A cover that was lifted from the stock is gone without a purchase.
    if (ActiveSelf() && BoosterPrice::Purchases(extraHole) == 0) Bar().ShowTutsAddHole(GetNode().Position());
}

void TutAddHole::CloseTutAddHole() {
    Bar().HideTutsAddHole();
}

void BoosterTutManager::Start() {
    EventBroker& broker = *EventBroker::Instance();
    broker.OnCompleteCommand.Add(this, [this](const std::shared_ptr<ICommand>&) {
        // Asked again after each finished move: the hints come back until a booster of the
        // campaign bar is used, which sets the flag for good. Loading a level only hides them and
        // leaves the flag alone.
        if (!Prefs::GetBool(kHintKey) && IsPastWarmUp() && StageData::DisplayStage() < 2) ShowHints(true);
    });
    broker.OnActivateBooster.Add(this, [this](Booster booster) {
        if (!IsOnTheCampaignBar(booster)) return;
        Prefs::SetBool(kHintKey, true);
        ShowHints(false);
    });
    broker.OnLoadNewLevel.Add(this, [this] { ShowHints(false); });
}

void BoosterTutManager::ShowHints(bool isShown) {
    TutUndo->SetActive(isShown);
    TutReplay->SetActive(isShown);
}
