/*
 * Chooses the popups that meet the player in the lobby and keeps the sale offers turning.
 * ShowPopupLobby picks a single greeting or a chain of sales by the stage reached; both can lead
 * to ShowPopupSale, which may refuse, and otherwise settles the offer and opens its popup. The
 * steps are linked by closing callbacks, so control comes back here when a popup shuts. The
 * rotation and the once-per-run flags sit in one Navigation object that static and instance
 * methods share through Run(). InitFSM must fill its transitions before an offer is chosen.
 */
#include "ui/navigation/PlayerNavigation.h"

#include <algorithm>
#include <map>

#include "core/Helper.h"
#include "core/config/Constants.h"
#include "core/config/CorvaneRemoteConfig.h"
#include "core/flow/GameManager.h"
#include "core/flow/Statistic.h"
#include "core/save/PlayerDataManager.h"
#include "engine/scene/Faults.h"
#include "liveops/rewards/daily_reward/UIDailyReward.h"
#include "liveops/rewards/piggy_bank/PiggyDataController.h"
#include "monetisation/analytics/Analytics.h"
#include "monetisation/sales/BlackFridayHelper.h"
#include "monetisation/sales/PackOfSale.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "progress/rewards/InfoPackage.h"
#include "progress/rewards/PopupOpenChest.h"
#include "ui/lobby/LobbyTaskbar.h"
#include "ui/pause/UIPauseGame.h"
#include "ui/shell/UiController.h"

namespace DecisionTree = Nimbrel::DataStructure::DecisionTree;

namespace {

using enum SaleKind;

constexpr int kFirstSaleStage = 6;
// The twelve low bits set, one for each SaleKind value from 0 to 11. A kind added to the enum
// needs a further bit here.
constexpr int kEverySale = (1 << 12) - 1;
constexpr float kHintInterval = 5;
constexpr int kHintUntilStage = 5;
// The first is never skipped, so that every search for the next offer ends.
constexpr SaleKind kRotation[] = {MEGA_BUNDLE,  SUPER_BUNDLE, VIP7,       VIP30,
                                  FEATURE_PACK, STARTER_PACK, PIGGY_BANK, NO_ADS};

struct Navigation {
    bool showDailyReward = false;
    bool showPiggyBank = false;
    bool _isFirstOpenGame = true;
    // The next sale keeps the state, in place of moving on.
    bool _isFirstShowIAPSale = true;
    SaleKind state = VIP30;
    std::map<SaleKind, DecisionTree::Branch> Transitions;
};

Navigation& Run() {
    return PerRun<Navigation>();
}

// MEGA_BUNDLE falls to the default, which does no harm to the rotation: it is reached as the bare
// leaf at the end of the chain, without this test.
bool HasUseFor(SaleKind kind) {
    const auto saved = PlayerDataManager::Instance();
    switch (kind) {
        case SUPER_BUNDLE: return true;
        case VIP7:
        case VIP30: return !saved->IsVipUser();
        case FEATURE_PACK: return BlackFridayHelper::IsOntimeEvent() && BlackFridayHelper::IsAvailableOffer();
        case STARTER_PACK: return !saved->GetBuyStarterPack();
        case PIGGY_BANK: return Nimbrel::Reward::PiggyBank::PiggyDataController::Instance()->IsBreakable();
        case NO_ADS: return !saved->IsNoAds();
        default: return false;
    }
}

SaleKind OpeningState() {
    if (Helper::IsOnEventSale() && !PlayerDataManager::Instance()->GetBuyPack(IdPack::VALENTINE_PACK))
        return FEATURE_PACK;
    // The search starts behind FEATURE_PACK, so it tries STARTER_PACK, PIGGY_BANK and NO_ADS in
    // that order and ends at MEGA_BUNDLE. The map must be filled by now, as at() throws on a
    // missing key.
    return PlayerNavigation::GetTargetStates(*Run().Transitions.at(FEATURE_PACK));
}

// Restarts the clocks that belong to the current game state. A sale during a level sets the retry
// clock alone and pauses the game, which ResumeGameOnClose later undoes. At the end of a level the
// endgame clock is set, and in other states the general one as well.
void StampSaleClock(GameManager& game) {
    const DateTime now = DateTime::Now();
    if (game.CurrentGameState() == GameState::IN_GAME) {
        game.cappedTimeSaleRetry = now;
        if (!game.IsPause) game.Pause();
        return;
    }
    game.cappedTimeSaleEndgame = now;
    if (game.CurrentGameState() != GameState::END_GAME) game.cappedTimeSale = now;
}

}  // namespace

void PlayerNavigation::Start() {
    GameManager::Instance()->UiController()->UIDailyReward->ActionClose = {this, &PlayerNavigation::OnCloseDailyReward};
    InitFSM();
}

void PlayerNavigation::InitFSM() {
    // Backwards: each entry offers the kind after it, and otherwise goes on from that kind's own entry.
    DecisionTree::Branch entry = std::make_shared<EnumStateLeaf>(kRotation[0]);
    for (auto kind = std::rbegin(kRotation); kind != std::rend(kRotation); ++kind) {
        // Stored before entry is extended, so a kind's own test is not part of its own transition.
        // NO_ADS leads straight to MEGA_BUNDLE; PIGGY_BANK asks about NO_ADS first; STARTER_PACK
        // asks about PIGGY_BANK, then NO_ADS.
        Run().Transitions[*kind] = entry;
        // The test runs at the time of the search, not here, so a purchase made during the run is
        // taken into account without building the tree again.
        entry = std::make_shared<DecisionTree::Node>([kind = *kind] { return HasUseFor(kind) && CheckShowState(kind); },
                                                     std::make_shared<EnumStateLeaf>(*kind), entry);
    }
    Run().state = OpeningState();
}

SaleKind PlayerNavigation::CurrentState() {
    return Run().state;
}

bool PlayerNavigation::CheckShowState(States state) {
    // A mask of 1024 has bit 10 alone, so PIGGY_BANK (value 10) passes: 1024 >> 10 & 1 is 1. For
    // NO_ADS (value 11) the result is 0.
    return CorvaneRemoteConfig::GetIntConfig("popup_sale_pack", kEverySale) >> static_cast<int>(state) & 1;
}

SaleKind PlayerNavigation::GetTargetStates(const DecisionTree::DTNode& rootNode) {
    // The recursion ends at an EnumStateLeaf and nowhere else. A tree passed in must have one at
    // the end of each branch, since a plain Leaf answers with itself.
    const auto* leaf = dynamic_cast<const EnumStateLeaf*>(&rootNode);
    return leaf ? leaf->GetState() : GetTargetStates(rootNode.MakeDecision());
}

SaleKind PlayerNavigation::GetNextStatesDT() {
    const auto entry = Run().Transitions.find(Run().state);
    // Kinds outside kRotation, such as VIP3, have no entry and fall through to the log and
    // MEGA_BUNDLE.
    if (entry != Run().Transitions.end()) return GetTargetStates(*entry->second);
    Log::Error("No sale follows {}", EnumName(Run().state));
    return MEGA_BUNDLE;
}

void PlayerNavigation::ShowPopupSale(Callback<> onClose) {
    Log::Info("Show sale");
    if (StageData::DisplayStage() < kFirstSaleStage) return;
    GameManager& game = *GameManager::Instance();
    // The waiting time between sales does not apply in the lobby, nor until the first greeting of
    // the run is over.
    if (!Run()._isFirstOpenGame && game.IsCappingShowSale() && game.CurrentGameState() != GameState::LOBBY)
        return Log::Info("True capping sale");

    // Comes after the refusals, so a call that shows nothing leaves the rotation where it was. If
    // the opening state is STARTER_PACK, the first call shows that, and the second moves on to
    // PIGGY_BANK or whatever its test lets through.
    if (!std::exchange(Run()._isFirstShowIAPSale, false)) Run().state = GetNextStatesDT();
    StampSaleClock(game);
    Log::Info("{}", EnumName(Run().state));
    Analytics::LogShowPopupSale(EnumName(Run().state));
    // The bank has no continuation: it resumes the game itself, and the chain ends there.
    UiController& ui = *game.UiController();
    if (Run().state == PIGGY_BANK) return ui.OpenPiggyBank();
    const Callback<> continuation = [onClose] {
        onClose();
        ResumeGameOnClose();
    };
    if (Run().state == NO_ADS) return ui.OpenPopupNoAds(continuation);
    // The enum's name doubles as the key of the pack and as the label in the analytics, so
    // renaming a SaleKind changes both.
    ui.OpenPopupPack(PackOfSale(EnumName(Run().state)), continuation);
}

void PlayerNavigation::ResumeGameOnClose() {
    const auto game = GameManager::Instance();
    // A sale closed while the pause screen is up leaves the game paused.
    if (game->IsPause && !game->UiController()->UIPauseGame->ActiveSelf()) game->Resume();
}

void PlayerNavigation::ShowPopupLobby() {
    const auto navigation = GameManager::Instance()->PlayerNavigation();
    if (StageData::DisplayStage() < Constants::LEVEL_SHOW_POPUP_CONTINUOUS())
        navigation->ShowPopupGoHome();
    else
        navigation->ShowPopupSaleContinuous();
}

void PlayerNavigation::ShowPopupGoHome() {
    // The rest waits until the extras are taken: the daily reward would show its own gifts in their place, and a sale
    // would cover them.
    if (Run()._isFirstOpenGame && OpenShopDailyExtraPopup()) {
        // Once the chest is closed the greeting starts over. What was due has been taken and saved
        // by then, so the second pass goes on to the steps below.
        const Ref<PopupOpenChest> popup = GameManager::Instance()->UiController()->PopupOpenChest;
        popup->ActionClose = {this, [this, popup] {
                                  popup->ActionClose = {};
                                  ShowPopupGoHome();
                              }};
        return;
    }
    // Taking the flag down here gives one greeting for each return home; the Home button of the
    // pause screen raises it.
    if (!std::exchange(GameManager::Instance()->IsGoHome, false)) return;

    if (Statistic::GetField(Statistic::battle_pass_reach_milestone) == 1) {
        Statistic::SetField(Statistic::battle_pass_reach_milestone, 0, Statistic::Mode::Global);
        return GameManager::Instance()->UiController()->OpenUiBattlePass();
    }
    if (Statistic::GetField(Statistic::open_piggy_bank) != 1) {
        // A true answer means the daily reward is already open, and its sale then comes from
        // OnCloseDailyReward. Otherwise the sale opens now, with the streak challenge behind it.
        if (!IsShowDailyRewards()) ShowPopupSale({this, &PlayerNavigation::OpenStreakChallengePopup});
    } else if (!std::exchange(Run().showPiggyBank, true)) {
        // From here on the request lasts only until the next stage is loaded.
        Statistic::SetField(Statistic::OpenPiggyBank, 1, Statistic::Mode::InStage);
        return GameManager::Instance()->UiController()->OpenPiggyBank();
    }
    Run()._isFirstOpenGame = false;
}

void PlayerNavigation::OpenStreakChallengePopup() {
    constexpr char kSuggestedKey[] = "open_streak_challenge";
    // The key is written only once the configuration allows the popup, so a player can still get
    // it if the setting is turned on later.
    if (Prefs::GetBool(kSuggestedKey) || !Constants::ENABLE_COMBODASH_POPUP_SUGGESTION()) return;
    Prefs::SetBool(kSuggestedKey, true);
    GameManager::Instance()->UiController()->OpenUILiveOpsChallenge();
}

bool PlayerNavigation::IsShowDailyRewards() {
    DailyRewardStore& calendar = *DailyRewardStore::Instance();
    const DailyRewardState state = calendar.GetDailyRewardState();
    const bool isDue = state == DailyRewardState::Available || state == DailyRewardState::Expire;
    // The exchange stands last so that the run's one showing is used up only when a reward is both
    // due and offered.
    if (!isDue || !calendar.IsOffered() || std::exchange(Run().showDailyReward, true)) return false;
    return Faults::Guard("IsShowDailyRewards", [] { GameManager::Instance()->UiController()->OpenDailyReward(); });
}

void PlayerNavigation::OnCloseDailyReward() {
    Log::Info("show daily reward----");
    // Cleared so that a later closing of the daily reward brings no sale.
    GameManager::Instance()->UiController()->UIDailyReward->ActionClose = {};
    ShowPopupSale();
}

void PlayerNavigation::ShowPopupSaleContinuous() {
    const int waited = (DateTime::Now() - timeShowComboSale).WholeSeconds();
    if (!Run()._isFirstOpenGame && waited < Constants::CappingSaleComboPopup()) return;
    // Both lines go together: the rotation returns to its opening offer, and the raised flag makes
    // ShowPopupSale show that offer instead of the one after it.
    Run().state = OpeningState();
    Run()._isFirstShowIAPSale = true;
    ShowPopupSale({this, &PlayerNavigation::ContinueSaleChain});
}

void PlayerNavigation::ContinueSaleChain() {
    if (Run()._isFirstOpenGame) {
        ShowPopupGoHome();
    } else {
        Log::Info("Show popup 2");
        // If the chain opened with STARTER_PACK, the bank cannot be broken and NO_ADS passes its
        // test, the second sale is NO_ADS and the third MEGA_BUNDLE.
        ShowPopupSale([] {
            Log::Info("Show popup 3");
            ShowPopupSale();
        });
    }
    // Lowered after ShowPopupGoHome, which needs it raised to look for the daily extras.
    Run()._isFirstOpenGame = false;
    timeShowComboSale = DateTime::Now();
}

bool PlayerNavigation::OpenShopDailyExtraPopup() {
    const auto saved = PlayerDataManager::Instance();
    const auto game = GameManager::Instance();
    InfoPackage paid;
    DailyExtraData tokens = saved->GetDailyExtraData();
    // Zero means nothing is due and skips the block. Both kinds of token are collected into one
    // package, so a single chest shows them.
    if (const int bonus = tokens.TakeDue()) {
        saved->SetDailyExtraData(tokens);
        game->Profile().AddToken(bonus, "daily_extra");
        paid.listRewardPack.push_back({TypeGift::TOKEN, bonus});
    }
    DailyExtraData semiTokens = saved->GetDailyExtraSemiData();
    if (const int bonus = semiTokens.TakeDue()) {
        saved->SetDailyExtraSemiData(semiTokens);
        game->Profile().AddSemiToken(bonus, "daily_extra");
        paid.listRewardPack.push_back({TypeGift::SEMI_TOKEN, bonus});
    }
    if (paid.listRewardPack.empty()) return false;
    game->UiController()->OpenPopupOpenChest(paid, true);
    return true;
}

void PlayerNavigation::Update() {
    if (GameManager::Instance()->CurrentGameState() != GameState::LOBBY) return;
    if (lobbyTaskbar->CurrentTask != Nimbrel::Lobby::Taskbar::TaskType::Lobby) return;
    // Time spent away from the lobby tab is not counted, but what had built up before is kept.
    time += Time::Delta();
    if (time > kHintInterval) CheckShowTut();
}

void PlayerNavigation::CheckShowTut() {
    time = 0;
    TutPlay->SetActive(StageData::DisplayStage() < kHintUntilStage);
}
