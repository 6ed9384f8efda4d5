/*
 * Runs the win screen from the stars to the next stage, the lobby or a replay. Init fills it in,
 * and after a delay Reveal shows either the multiplier bar or the list of fastest players. The
 * gold of the win waits in _gold, which a watched ad multiplies, and reaches the wallet through
 * BankGold, which each of the three ways out calls before the stage is left.
 */
#include "ui/win/UiWin.h"

#include "core/config/Constants.h"
#include "core/flow/GameManager.h"
#include "core/flow/Statistic.h"
#include "core/save/PlayerDataManager.h"
#include "core/sound/SoundManager.h"
#include "core/sound/VibrationUti.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "liveops/events/race/LevelRacer.h"
#include "liveops/events/race/RaceHelper.h"
#include "monetisation/ads/NimbrelAdManager.h"
#include "monetisation/shop/ShopIAP.h"
#include "platform/Prefs.h"
#include "progress/profile/ProfileHelper.h"
#include "progress/rewards/InfoPackage.h"
#include "progress/rewards/OwedRewards.h"
#include "progress/skins/MascotAnimation.h"
#include "ui/kit/Widgets.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/rating/PopupRateGame.h"
#include "ui/shell/UiController.h"
#include "ui/win/EndgameTopList.h"
#include "ui/win/ForceBar.h"
#include "ui/win/StarsLevel.h"

namespace {

constexpr const char* kPlacement = GameManager::kWinGoldPlacement;
constexpr int kRatingStages[] = {4, 10};
constexpr float kRevealDelay = 0.5f;
constexpr float kRatingDelay = 0.5f;
constexpr float kReplayDelay = 0.5f;
constexpr float kCountUpSeconds = 0.3f;
constexpr Vec2 kButtonArea{0, -170};
constexpr Vec2 kButtonAreaUnderRace{0, -250};
constexpr int kVibrationMs = 40;

// The store holds the best result, which a worse replay falls short of by the difference.
int StarsOfThisPlay() {
    const int best = ProfileHelper::GetLevelStar(Statistic::GetField(Statistic::ReplayLevelIndex) + 1);
    // A best of 3 with a difference of -1 gives 2. A positive difference adds nothing, because the
    // stored best already includes it.
    return best + std::min(0, Statistic::GetField(Statistic::StarDiff));
}

bool IsRatingDue() {
    return !Prefs::GetBool(PopupRateGame::kRatedKey) &&
           std::ranges::count(kRatingStages, StageData::DisplayStage()) > 0;
}

}  // namespace

void UiWin::Start() {
    btnCollectGold->OnClick(this, &UiWin::OnClickBtnNoThank);
    btnHome->OnClick(this, &UiWin::OnClickBtnHome);
    btnReplay->OnClick(this, &UiWin::OnClickBtnReplay);
    btnClaimMultiple->OnClick(this, &UiWin::OnClickBtnClaimMultiple);
}

void UiWin::Init(int gold) {
    // Comes first because ResetButtons and Reveal both choose by _gold.
    ShowGold(GameManager::Instance()->GoldOfTheWin(gold));
    txtLevel->SetText(LocalizationHelper::LevelCaption(GameManager::Instance()->WonStage()));
    txtTime->SetText(LocalizationHelper::Format("UIWin/TimeTook", Statistic::GetField(Statistic::Time)));
    forceBar->SetActive(false);
    txtClaimed->SetActive(false);
    endgameTopList->SetActive(false);
    ActiveIconRace();
    endgameStars->Init(StarsOfThisPlay());
    mascot->Init(PlayerDataManager::Instance()->GetIdEquip(TypeEquipment::BOLT));
    ResetButtons();
    StartRoutine(Reveal());
    if (IsRatingDue()) StartRoutine(AskForRating());
}

void UiWin::ShowGold(int gold) {
    // A count left running from an earlier showing would write over the new amount.
    tweenCoin.Kill();
    _gold = gold;
    sectionCoin->SetActive(_gold > 0);
    sectionCoinTopList_->SetActive(_gold > 0);
    for (const Ref<Text>& text : {txtCoin, txtCoinTopList}) text->SetText(fmt::format("+{}", _gold));
}

void UiWin::ActiveIconRace() {
    const bool isRacing = Nimbrel::Challenge::Race::RaceHelper::CheckParticipateInRace();
    objAvaScrew->SetActive(!isRacing);
    iconRaceEndGame->SetActive(isRacing);
    // During a race the buttons sit 80 lower, at -250 instead of -170.
    buttonRect->Parent()->SetAnchoredPosition(isRacing ? kButtonAreaUnderRace : kButtonArea);
    if (isRacing) iconRaceEndGame->InitBoard();
}

// With no gold there is nothing to multiply, and so no offer to decline.
void UiWin::ResetButtons() {
    kit::SetLabel(*btnCollectGold->label, _gold > 0 ? "Common/NoThanks" : "Common/Continue");
    buttonRect->SetAnchoredPosition(kButtonsUnderBar);
    btnCollectGold->SetInteractable(true);
    btnReplay->SetInteractable(true);
    btnReplay->SetActive(false);
    btnHome->SetActive(GameManager::Instance()->IsReplay());
}

// Starts from the state that Init left, with the bar and the list both hidden, and shows one of
// them.
Routine UiWin::Reveal() {
    co_await Seconds(kRevealDelay);
    winFX->Play();
    // With no gold to multiply, the fastest players take the bar's place.
    if (Constants::ENABLE_TOP_CHART_ENDGAME() || _gold <= 0) {
        sectionCoin->SetActive(false);
        endgameTopList->SetActive(true);
        endgameTopList->Init();
        buttonRect->SetAnchoredPosition(kButtonsUnderTopList);
        // No multiplier is on offer in this layout, so the label must not read as a refusal, even
        // when there is gold.
        kit::SetLabel(*btnCollectGold->label, "Common/Continue");
    } else {
        forceBar->SetActive(true);
    }
}

Routine UiWin::AskForRating() {
    co_await Seconds(kRatingDelay);
    PopupRateGame::Instance()->Show();
}

void UiWin::Update() {
    // The label follows the swinging handle, and updating it every other frame halves the
    // formatting work.
    if (Time::FrameCount() % 2 == 0)
        txtClaimMultiple->SetText(LocalizationHelper::Format("UIWin/ClaimX2", forceBar->GetValue()));
}

void UiWin::OnClickBtnClaimMultiple() {
    // The player gets what the handle showed at the tap, however long the video runs.
    forceBar->StopRunning();
    const RewardAdStatus status =
        NimbrelAdManager::ShowAdsReward({this, &UiWin::OnReceiveMultiple}, "end_game_multiple");
    // With these two results no reward will come, so the handle swings again and the player can
    // retry. After any other result it stays where it was tapped, for OnReceiveMultiple to read.
    if (status == RewardAdStatus::NoInternet || status == RewardAdStatus::NoVideoNoInterstitialReward)
        forceBar->ResumeRunning();
}

void UiWin::OnReceiveMultiple(int) {
    const int multiplier = forceBar->GetValue();
    // Keeps the old amount for the count: 50 gold at x3 leaves 50 in before and 150 in _gold.
    const int before = std::exchange(_gold, _gold * multiplier);
    // Recorded as owed because the wallet is not paid until BankGold. Both must use the same
    // placement, or the debt would not be matched when it is settled.
    if (_gold > 0) OwedRewards::Owe(kPlacement, InfoPackage::Of({{TypeGift::GOLD, _gold}}));
    forceBar->SetActive(false);
    txtClaimed->SetText(LocalizationHelper::Format("UIWin/YouGotX5", multiplier));
    txtClaimed->SetActive(true);
    kit::SetLabel(*btnCollectGold->label, "Common/Continue");
    PlayTextGold(before);
    btnReplay->SetInteractable(false);
    SoundManager::Instance()->PlaySoundReward();
}

void UiWin::PlayTextGold(int from) {
    // Only the text is animated. _gold already holds the full amount, so leaving during the count
    // loses nothing.
    tweenCoin.Kill();
    tweenCoin = Tweens::Int(this, from, _gold, kCountUpSeconds, [this](int gold) {
                    txtCoin->SetText(std::to_string(gold));
                }).Unscaled();
}

void UiWin::BankGold() {
    // Also runs when no ad was watched and nothing was owed.
    OwedRewards::Settle(kPlacement);
    // Emptying _gold as it is read means that a second call pays nothing.
    if (const int gold = std::exchange(_gold, 0); gold > 0)
        GameManager::Instance()->Profile().AddGold(gold, kPlacement);
    // The screen stays up for half a second before a replay starts, and another tap on these two
    // must not act in that time.
    btnCollectGold->SetInteractable(false);
    btnReplay->SetInteractable(false);
    SoundManager::Instance()->PlaySoundReward();
    VibrationUti::Vibrate(kVibrationMs);
}

// A finished replay goes straight on to a stage that starts by itself, an early stage opens the
// chest popup, and later ones go to the lobby.
void UiWin::OnClickBtnNoThank() {
    BankGold();
    OnBackPressed();
    GameManager& game = *GameManager::Instance();
    if (game.IsReplay()) {
        // The replay has to end before LoadStage, or the next load would still count as part of
        // it.
        game.QuitReplay();
        game.SetIsAutoStart(true);
        game.LoadStage();
    } else if (StageData::DisplayStage() < Constants::MIN_LEVEL_ENDGAME_TO_LOBBY()) {
        game.uiController->OpenPopupEndLevelChest();
    } else {
        GoToLobby();
    }
}

void UiWin::OnClickBtnHome() {
    BankGold();
    OnBackPressed();
    GoToLobby();
}

void UiWin::GoToLobby() {
    GameManager& game = *GameManager::Instance();
    // A replay does not move the campaign, so the map has no advance to show.
    if (game.IsReplay())
        game.QuitReplay();
    else
        Statistic::SetField(Statistic::showLobbyAnimationNextLevel, 1, Statistic::Mode::Global);
    game.LoadStage();
}

void UiWin::OnClickBtnReplay() {
    GameManager& game = *GameManager::Instance();
    // A replay costs one semi token. Without one the shop opens and nothing else changes: the gold
    // stays unbanked and the buttons stay usable.
    if (game.Profile().GetSemiToken() <= 0) return ShopIAP::OpenAt(ShopIAP::kAtSemiTokensForReplay);
    game.Profile().AddSemiToken(-1, "replay_campain");
    game.SetIsAutoStart(true);
    BankGold();
    StartRoutine(StartReplay());
}

Routine UiWin::StartReplay() {
    co_await Seconds(kReplayDelay);
    // Read before the replay flag and the current stage are set below, since it has to name the
    // stage just won.
    const int stage = GameManager::Instance()->WonStage();
    OnBackPressed();
    GameManager& game = *GameManager::Instance();
    // The flag and the stage must both be in place before LoadStage.
    game.SetIsReplay(true);
    game.SetCurrentStage(stage);
    game.LoadStage();
}
