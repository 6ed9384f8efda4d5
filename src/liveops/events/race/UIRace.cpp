/*
 * Runs the race popup on state that RaceHelper stores. UIRace::Init picks the panel: the offer
 * when no race is joined, the result once the joined race has ended, and the running race
 * otherwise. Joining stores the start of the race and opens the race panel, whose own clock calls
 * UIRace::Init again when the hour is up. Claiming or ending clears the joined flag, refreshes the
 * lobby button and closes the popup, so the next opening leads back to the offer.
 */
#include "liveops/events/race/UIRace.h"

#include "core/Countdown.h"
#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "core/save/PlayerDataManager.h"
#include "core/sound/SoundManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "liveops/events/race/BtnRace.h"
#include "liveops/events/race/LevelRacer.h"
#include "liveops/events/race/RaceHelper.h"
#include "liveops/events/solo/ThanksGivingQuestType.h"
#include "monetisation/analytics/Analytics.h"
#include "progress/rewards/DataChest.h"
#include "ui/lobby/UiMainLobby.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/shell/UiController.h"

void ItemReward::InitBtnReward(const InfoPackage& reward, int rankIndex) {
    data = reward;
    // The index counts from 0, so the caller passes rank - 1. An index past the three boxes makes
    // at() throw.
    imgIconBoxReward->SetSprite(listIconBoxReward.at(rankIndex));
}

void ItemReward::OnClickBtnView() {
    UIInforComboBox->OpenComboBox(data);
}

namespace Nimbrel::Challenge::Race {
namespace {

using Reward::RaceData::RaceData;

constexpr int kFramesBetweenTicks = 10;

void RefreshLobbyButton() {
    GameManager::Instance()->uiController->UiMainLobby->BtnRace()->Init();
}

// The button is refreshed last, so that its Init reads the cleared flag and the new finish time.
void LeaveRace() {
    RaceHelper::SetParticipateInRace(0);
    RaceHelper::SetTimeFinishRace(DateTime::UtcNow());
    RefreshLobbyButton();
}

// The rank counts from 1 and must lie within the prizes, or at() throws; the claim handler checks
// this. Ranks 2 and 3 get their chest and stop there, while rank 1 also advances the quest and the
// win count.
void PayPrize(int rank) {
    const InfoPackage& prize = RaceData::Get().datas.at(rank - 1);
    SoundManager::Instance()->PlayCoinBlastSound();
    GameManager::Instance()->uiController->OpenPopupOpenChest(prize, true);
    DataChest::ClaimChest(prize, "race_reward");
    if (rank != 1) return;
    EventBroker::Instance()->EmitDynamicEvent("event_increase_quest", ThanksGivingQuestType::RACE, 1);
    RaceHelper::SetNumberWinRace(RaceHelper::GetNumberWinRace() + 1);
}

}  // namespace

void PanelStart::Init() {
    textTitle->SetText(LocalizationHelper::Format("Race/JoinTxt", RaceHelper::GetRaceLevelLimit()));
}

void PanelRace::Init() {
    const int target = RaceHelper::GetRaceLevelLimit();
    const auto racers = RaceHelper::GetStandings();
    // Rows follow the standings, leader first, so there must not be more rows than racers. The
    // cast keeps the fraction: 5 levels of 20 give 0.25, where integer division would give 0.
    for (size_t i = 0; i < levelRacers.size(); ++i)
        levelRacers[i]->SetMascotPosition(static_cast<float>(racers[i].progress) / target);
    ShowStandings(levelRacers, false);
    // Taken from the saved start time, so reopening the panel continues the countdown instead of
    // restarting it.
    currentCumulativeTime = RaceHelper::SecondsSinceStart();
    ShowTimeLeft();
    textTitle->SetText(LocalizationHelper::Format("Race/InRaceTxt", target));
}

void PanelRace::Update() {
    currentCumulativeTime += Time::UnscaledDelta();
    // If RaceHelper does not count the race as ended yet, this opens the race panel again, and its
    // Init reads the elapsed time anew.
    if (currentCumulativeTime >= RaceHelper::kRaceSeconds) GameManager::Instance()->uiController->UIRace->Init();
    if (Time::FrameCount() % kFramesBetweenTicks == 0) ShowTimeLeft();
}

void PanelRace::ShowTimeLeft() {
    // Keeps the countdown within the hour: 3605 elapsed seconds show 0, and a negative elapsed
    // time shows the full 3600.
    const double left =
        RaceHelper::kRaceSeconds - std::clamp<double>(currentCumulativeTime, 0, RaceHelper::kRaceSeconds);
    txtTimeLeft->SetText(CountdownText(Countdown::RacePanel, RoundToInt(static_cast<float>(left))));
}

void PanelFinish::Init() {
    const int rank = RaceHelper::GetPlayerRank();
    // Ranks 1 to 3 show the prize and the claim button, ranks 4 and 5 the losing parts and the end
    // button. It also guards the unchecked index into the prizes below.
    const bool hasPrize = rank <= RaceData::kPrizes;
    InitBoard();
    for (Node* part : {glow.Get(), txtWin.Get(), &BtnClaim->GetNode(), &itemReward->GetNode()})
        part->SetActive(hasPrize);
    txtLose->SetActive(!hasPrize);
    BtnEnd->SetActive(!hasPrize);
    if (hasPrize) itemReward->InitBtnReward(RaceData::Get().datas[rank - 1], rank - 1);
}

void PanelFinish::InitBoard() {
    ShowStandings(levelRacers, false);
}

void UIRace::Start() {
    BtnJoin->OnClick(this, &UIRace::OnClickBtnJoin);
    BtnNoThanks->OnClick(this, &UIRace::OnClickBtnNoThanks);
    BtnHome->OnClick(this, &UIRace::OnClickBtnNoThanks);
    BtnPlay->OnClick(this, &UIRace::OnClickBtnPlay);
    panelFinish->BtnClaim->OnClick(this, &UIRace::OnClickBtnClaimReward);
    panelFinish->BtnEnd->OnClick(this, &UIRace::OnClickBtnEndrace);
}

void UIRace::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    GameManager& game = *GameManager::Instance();
    if (isShown && (game.CurrentGameState() == GameState::IN_GAME || game.IsAutoStart())) game.Pause();
}

void UIRace::Init() {
    // Participation is tested first: a race that has been claimed may still count as ended, and
    // must lead to the offer.
    if (!RaceHelper::CheckParticipateInRace())
        OpenPanelStart();
    else if (RaceHelper::CheckEndRace())
        OpenPanelFinish();
    else
        OpenPanelRace();
}

// Panels are compared by address, so the argument has to be one of the three members; any other
// component would hide them all.
void UIRace::ShowOnly(const Component& panel) {
    panelStart->SetActive(&panel == panelStart.Get());
    panelRace->SetActive(&panel == panelRace.Get());
    panelFinish->SetActive(&panel == panelFinish.Get());
    // A result has to be claimed or ended.
    BtnHome->SetActive(!panelFinish->ActiveSelf());
}

void UIRace::OpenPanelStart() {
    ShowOnly(*panelStart);
    panelStart->Init();
}

void UIRace::OpenPanelRace() {
    ShowOnly(*panelRace);
    panelRace->Init();
}

void UIRace::OpenPanelFinish() {
    ShowOnly(*panelFinish);
    panelFinish->Init();
}

void UIRace::OnClickBtnJoin() {
    // Setting the flag fixes the target that the offer has shown, since outside a race each read
    // works it out anew.
    RaceHelper::SetParticipateInRace(1);
    RaceHelper::SavePlayerStartLevel();
    RaceHelper::SetTimeStartRace(DateTime::UtcNow());
    RaceHelper::InitOpponents();
    RaceHelper::ResetNamePlayersInRace();
    RefreshLobbyButton();
    EventBroker::Instance()->EmitDynamicEvent("race_join");
    Analytics::LogEventByName("race_join");
    // Comes last, because the panel's Init reads the start time and the standings prepared above.
    OpenPanelRace();
}

void UIRace::OnClickBtnNoThanks() {
    ResumeAndClose();
}

void UIRace::OnClickBtnPlay() {
    GameManager::Instance()->StartCurrentLevel();
    ResumeAndClose();
}

void UIRace::OnClickBtnClaimReward() {
    PlayerDataManager::Instance()->SetLevelCompleteRace(StageData::DisplayStage());
    LeaveRace();
    Analytics::LogEventByName("race_win");
    // The rank is read after LeaveRace, so leaving must not clear the progress that the standings
    // are built from.
    if (const int rank = RaceHelper::GetPlayerRank(); rank <= RaceData::kPrizes) PayPrize(rank);
    ResumeAndClose();
}

void UIRace::OnClickBtnEndrace() {
    LeaveRace();
    ResumeAndClose();
}

void UIRace::ResumeAndClose() {
    GameManager::Instance()->Resume();
    OnBackPressed();
}

}  // namespace Nimbrel::Challenge::Race
