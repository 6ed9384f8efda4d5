// The player's way through the game's screens.
#include <algorithm>

#include "core/flow/GameManager.h"
#include "core/flow/StageData.h"
#include "engine/ui/Inspect.h"
#include "monetisation/sales/UINoAds.h"
#include "playtest/Player.h"
#include "ui/map/LevelMap2D.h"
#include "ui/shell/UiController.h"

namespace {

constexpr char kPlay[] = "UiMainLobby.btnHide";
// The way on from the win screen of each kind of stage: the campaign's, the streak challenge's and the daily one's.
constexpr const char* kWinScreens[] = {"UiWin.btnCollectGold", "UIWinChallenge.btnClaim",
                                       "UIWinDailyChallenge.btnClaim"};
constexpr char kPause[] = "UiController.PauseButton";
constexpr float kGlanceSeconds = 0.25f;
constexpr int kMostGlances = 600;
constexpr int kTriesOnTheBoard = 3;
constexpr int kQuietGlances = 4;

// The ends of control ids. Of several within reach, the first here is the answer.
constexpr std::string_view kAnswers[] = {
    // The outside services
    "Consent.accept", "Ad.close", "Store.cancel", "Review.later",
    // Gifts
    "UIDailyReward.buttonFree", ".btnStartOver", ".btnTapChest", "PopupOpenChest.btnClaim", "PopupOpenGacha.btnClaim",
    "PopupRewardEndGame.btnClaim", "PiggyBank.btnClaim", "Pinata.btnClaim", "Challenge.btnClaim", ".btnTapPiggyBank",
    ".btnFreeClaim", "PanelFinish.BtnClaim", "PanelFinish.BtnEnd", "UiWin.btnCollectGold",
    // Ways on
    "PopupIntroduceMechanic.actionBtn", "DCHexSortTutorial.closeBtn", "PopupHardLevel.btnContinue",
    "PopupLoadFailed.btnRetry", ".btnQuitLevel", "PopupLoseLife.btnContinue", "UIPauseGame.HomeBtn",
    // Ways out
    ".btnClose", ".btnExit", ".btnBack", ".buttonBack", ".btnHome", ".BtnHome", ".btnNoThanks", ".BtnNoThanks",
    ".btnGiveUp", ".btn_play_", ".dropdown.Outside", "LobbyTaskbar.btnTasks#2"};

// The answer within reach, and the point where a tap reaches it.
std::optional<std::pair<std::string, Vec2>> AnswerOnTop() {
    const std::vector<Inspect::ControlInfo> controls = Inspect::Controls();
    for (const std::string_view answer : kAnswers) {
        for (const Inspect::ControlInfo& control : controls) {
            if (!control.enabled || !control.id.ends_with(answer)) continue;
            if (const auto point = Inspect::Reveal(*control.control)) return std::pair(control.id, *point);
        }
    }
    return std::nullopt;
}

bool IsSaleOnTop() {
    const auto game = GameManager::Instance();
    if (!game || !game->uiController || !game->uiController->PopupNoAds) return false;
    const Node* top = nullptr;
    for (const Node* popup : game->uiController->PopupNoAds->GetNode().Parent()->Children())
        if (popup->ActiveSelf()) top = popup;
    return top && top->Get<OfferPopup>();
}

// It may yet bring out a chest or a sale.
bool IsMapMoving() {
    const auto* map = Scenes::Find<Nimbrel::Lobby::LevelMap::LevelMap2D>();
    return map && map->IsPlayingAnimation();
}

}  // namespace

void Player::StartAtStage(int stage) {
    if (stage < 1 || stage > StageData::kHighestStage)
        throw std::runtime_error(fmt::format("a stage is from 1 to {}", StageData::kHighestStage));
    SetPref("DisplayStage", stage);
    SetPref("StagePass", stage - 1);
    SkipIntroductions();
    Launch();
    // The first stage begins at once.
    if (stage > 1) ReturnToLobby();
}

void Player::WinStage() {
    const auto playOn = [this] {
        if (IsBoardOpen()) return Solve();
        if (CanTap(kPlay)) return Tap(kPlay);
        Dismiss();
    };
    // The stage's own win screen ends it, whichever kind of stage it is: past it the lobby would lead to another.
    const auto isWon = [this] {
        return std::ranges::any_of(kWinScreens, [this](const char* way) { return CanTap(way); });
    };
    Persist(isWon, playOn, "the win screen");
}

void Player::ReturnToLobby() {
    int quiet = 0;
    const auto goBack = [&] {
        const bool isOpen = GameStateName() == "LOBBY" && CanTap(kPlay);
        quiet = isOpen && !IsMapMoving() ? quiet + 1 : 0;
        if (isOpen || Dismiss()) return;
        if (CanTap(kPause)) return Tap(kPause);
        // The first lesson has no pause button, and neither has a tool that waits for its target.
        if (GameStateName() != "IN_GAME") return;
        StrikeWithTheWaitingHammer();
        Monkey(kTriesOnTheBoard);
    };
    Persist([&] { return quiet >= kQuietGlances; }, goBack, "the lobby");
}

bool Player::Dismiss() {
    if (CanTap(kPlay)) return false;
    const auto before = AnswerOnTop();
    if (!before) return false;
    // One that is still springing in would leave the tap behind.
    Frames(1);
    const auto now = AnswerOnTop();
    if (!now || now->first != before->first || glm::distance(now->second, before->second) >= kStillPixels) return false;
    TapAt(now->second);
    return true;
}

void Player::CloseSales() {
    // One that is still springing in may take a second tap.
    constexpr int kMostTaps = 20;
    for (int taps = 0; taps < kMostTaps && IsSaleOnTop(); ++taps) {
        const auto controls = Inspect::Controls();
        const auto close = std::ranges::find_if(controls, [](const Inspect::ControlInfo& control) {
            return control.id.ends_with("Pack.btnHome") || control.id == "UINoAds.btnExit";
        });
        const auto point = close == controls.end() ? std::nullopt : Inspect::Reveal(*close->control);
        if (!point) return;
        TapAt(*point);
    }
}

void Player::SkipGreetings() {
    if (options_.greetings == Greetings::Skipped) CloseSales();
}

bool Player::NoteScreens() {
    const std::vector<std::string> before = std::exchange(lastScreens_, Screens());
    for (const std::string& screen : lastScreens_)
        if (std::ranges::count(before, screen) == 0) screensMet_.push_back(screen);
    return lastScreens_ != before;
}

std::vector<std::string> Player::TakeScreensMet() {
    return std::exchange(screensMet_, {});
}

void Player::Persist(const std::function<bool()>& condition, const std::function<void()>& step,
                     const std::string& what) {
    for (int glances = 0; !condition(); ++glances) {
        if (glances == kMostGlances) throw std::runtime_error("found no way to " + what + "; " + Surroundings());
        if (NoteScreens() && options_.onNewScreens) options_.onNewScreens();
        step();
        Run(kGlanceSeconds);
    }
}
