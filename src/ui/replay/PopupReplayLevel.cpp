/*
 * Shows the stars, time and ranking of one stage and starts that stage again. Init fills the
 * widgets and picks the buttons, and each play button leads to ReplayLevel, either directly or
 * through the ad's callback. ReplayLevel records the kind of replay, loads the stage and closes
 * the popup. A replay paid with a semi-token also leaves a bonus due, which ClaimBonus pays once
 * the in-game state is entered.
 */
#include "ui/replay/PopupReplayLevel.h"

#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "core/flow/Statistic.h"
#include "core/save/PlayerDataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "monetisation/ads/NimbrelAdManager.h"
#include "monetisation/shop/ShopIAP.h"
#include "platform/Log.h"
#include "progress/lives/LivesHelper.h"
#include "progress/lives/LivesPopups.h"
#include "progress/profile/ProfileHelper.h"
#include "progress/rewards/DataChest.h"
#include "progress/skins/MascotAnimation.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/shell/UiController.h"
#include "ui/win/PlayerStatTime.h"
#include "ui/win/StarsLevel.h"

namespace Nimbrel::Lobby::LevelMap {
namespace {

constexpr int kFreeReplay = 0;
// Besides being recorded, this value is what makes ReplayLevel mark the bonus as due.
constexpr int kSemiTokenReplay = 2;

// Without a life the level would not start, so nothing may be paid for it.
bool AskForALife() {
    // True means that the refill popup has been opened and the caller must stop.
    if (!LivesHelper::IsOutOfLives()) return false;
    GameManager::Instance()->UiController()->PopupRefillLife->ForceOpen();
    return true;
}

}  // namespace

void PopupReplayLevel::Start() {
    btnVideo->OnClick(this, &PopupReplayLevel::OnClickBtnVideo);
    btnSemiToken->OnClick(this, &PopupReplayLevel::OnClickBtnSemiToken);
    btnPlay->OnClick(this, &PopupReplayLevel::OnClickBtnPlay);
    btnExit->OnClick(this, &PopupReplayLevel::OnClickBtnExit);
    EventBroker::Instance()->OnEnterIngameState.Add(this, &PopupReplayLevel::ClaimBonus);
}

void PopupReplayLevel::Init(int stage) {
    level = stage;
    starsLevel->Init(ProfileHelper::GetLevelStar(level));
    const int seconds = ProfileHelper::GetLevelTime(level);
    txtTime->SetText(LocalizationHelper::Format("Replay/Seconds", seconds));
    // The current stage can only be played, and earlier ones only replayed at a price. With 12 as
    // the current stage, 12 shows btnPlay, while 7 shows the video and semi-token buttons.
    btnPlay->SetActive(level == StageData::DisplayStage());
    btnSemiToken->SetActive(level < StageData::DisplayStage());
    btnVideo->SetActive(level < StageData::DisplayStage());
    mascot->Init(PlayerDataManager::Instance()->GetIdEquip(TypeEquipment::BOLT));
    txtLevel->SetText(LocalizationHelper::LevelCaption(level));

    // The rank comes from the last digit of the stage: 20 gives 4, 7 gives 11 and 19 gives 13. It
    // has to stay within the number of rows that Build creates.
    const int rank = level % 10 + 4;
    Statistic::SetField(Statistic::player_time_rank, rank, Statistic::Mode::InStage);
    Statistic::SetField(Statistic::Time, seconds, Statistic::Mode::InStage);
    for (int i = 0; i < std::ssize(playerStatTimes); ++i) playerStatTimes[i]->Init(i + 1);
    // Ranks count from 1 and rows from 0, hence the subtraction.
    list_->ScrollTo(playerStatTimes.at(rank - 1)->GetNode());
}

void PopupReplayLevel::OnClickBtnVideo() {
    if (AskForALife()) return;
    NimbrelAdManager::ShowAdsReward({this, &PopupReplayLevel::ReplayLevel}, "replay_campaign_lobby");
}

void PopupReplayLevel::OnClickBtnSemiToken() {
    if (AskForALife()) return;
    Profile& wallet = GameManager::Instance()->Profile();
    if (wallet.GetSemiToken() <= 0) {
        // The shop is a tab here, which this popup would cover.
        OnBackPressed();
        return ::ShopIAP::OpenAt(::ShopIAP::kAtSemiTokensForReplay);
    }
    // Taken only after both checks, so a player without a life or a token loses nothing.
    wallet.AddSemiToken(-1, "replay_campain");
    ReplayLevel(kSemiTokenReplay);
}

void PopupReplayLevel::OnClickBtnPlay() {
    ReplayLevel(kFreeReplay);
}

void PopupReplayLevel::OnClickBtnExit() {
    OnBackPressed();
}

void PopupReplayLevel::ReplayLevel(int x) {
    Statistic::SetField(Statistic::replay_type, x, Statistic::Mode::Global);
    // Assigned on each replay, so another kind of replay also clears a bonus left unclaimed.
    bonusDue_ = x == kSemiTokenReplay;
    const auto game = GameManager::Instance();
    game->SetIsAutoStart(true);
    game->SetIsReplay(true);
    game->SetCurrentStage(level);
    game->LoadStage();
    OnBackPressed();
}

void PopupReplayLevel::ClaimBonus() {
    // Reads and clears the mark in one step. The event also arrives for stages started in other
    // ways, and a second one must not pay again.
    if (!std::exchange(bonusDue_, false)) return;
    Log::Info("Claim bonus");
    DataChest::ClaimChest(bonus, "replay_semi_token");
    // From here on the mark lasts only until the next stage is loaded.
    Statistic::SetField(Statistic::replay_type, kSemiTokenReplay, Statistic::Mode::InStage);
}

}  // namespace Nimbrel::Lobby::LevelMap
