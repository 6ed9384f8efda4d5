// The booster bar: shows the game mode's row, locks and introduces its boosters, and suggests one on a stuck board.
#pragma once

#include <array>

#include "board/boosters/Booster.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class BoosterButton;
class UIBoosterDaily;

class CanvasButtonBooster : public Component {
public:
    // The Statistic keys of the suggestions made, in this stage of the campaign and in this run's challenges.
    static constexpr char kSuggestions[] = "suggest_booster";
    static constexpr char kChallengeSuggestions[] = "suggest_booster_combo_dash";

    // Each time play begins or goes on after a revive.
    void Init();
    // Shows the bar, unless the level is over or is the player's very first.
    void ShowIfPlaying();

    void PlayBoosterSuggestion();
    void StopBoosterSuggestion();
    void SetDisableBoosterDaily(bool isDisabled);
    void ShowTutsAddHole(Vec3 worldPosition);
    void HideTutsAddHole();

    // Whether the booster's hint bubble, or its introduction, was ever shown.
    static bool GetInteractTuts(Booster booster);
    static void SetInteractTuts(Booster booster);
    static bool CheckIntroBooster(Booster booster);
    static void SetIntroBooster(Booster booster);

    Ref<UIBoosterDaily> dailyPanel;

private:
    enum Slot { kHammer, kScrewdriver, kUndo, kReplay, kSlotCount };
    using Row = std::array<Ref<BoosterButton>, kSlotCount>;

    void Build() override;
    void BuildDailyRow();
    void BuildHolePointer();
    void Start() override;
    void LateUpdate() override;

    static int UnlockStage(int slot);
    void ShowRowOfMode();
    void Introduce(int slot);
    void HideTuts();
    void OnCompleteCommand();
    bool ShowHintOnce(Slot slot);
    void UnlockNextDailyBooster();
    void OnActivateBooster(Booster booster);
    void ResetTutAddHole();
    void ShowBoosterSuggestionCampaign();
    void ShowBoosterSuggestionChallenge();
    void Suggest(const Row& row, int slot);

    Row BoosterButtonCampains;
    Row BoosterButtonStreakChallenge;
    // The swap and the light bulb.
    std::array<Ref<BoosterButton>, 2> BoosterButtonDaily;
    std::array<Ref<Node>, kSlotCount> Tuts;
    Ref<Node> TutsAddHole;
    Tween tutHoleTween;
    Tween introBubble_;
};

// On a hole's cover: draws the bar's pointer to it when an extra hole is suggested.
class TutAddHole : public Component {
private:
    void Start() override;
    void OpenTutAddHole();
    void CloseTutAddHole();
};

// Points at undo and replay during the first stage, where the remote configuration unlocks them that early.
class BoosterTutManager : public Component {
public:
    Ref<Node> TutUndo;
    Ref<Node> TutReplay;

private:
    void Start() override;
    void ShowHints(bool isShown);
};
