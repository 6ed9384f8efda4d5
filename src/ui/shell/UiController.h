// The screen router: holds every screen of the master scene, and opens each. The Open functions are defined by
// subsystem, in ui/shell/routes/.
#pragma once

#include "engine/scene/Component.h"
#include "monetisation/store/IdPack.h"
#include "progress/rewards/TypeEquipment.h"
#include "ui/shell/Screens.h"

// These two are only passed by reference below, so a declaration is enough. The route files that
// look inside them need the full types.
struct InfoPackage;
struct RewardEndGame;

// Handed on unchanged by OpenPopupReward to the popup's Init.
enum class TypeDialogReward { LUCKY_WHEEL, END_GAME };

// Most Open functions follow one pattern: Init fills the screen where it needs data, then Show
// brings it up. The refs are used without a null check in most of them, so a screen must be
// assigned before its Open function is called.
class UiController : public Component {
public:
    // Only writes a log line. It assigns none of the refs below.
    void Init();

    // Lobby and level screens
    Ref<::UiMainLobby> UiMainLobby;
    // The leading :: is needed wherever a member bears the name of its class. Inside this class
    // the plain name means the member, so the type has to be looked up from the global namespace.
    Ref<::UiLose> UiLose;
    Ref<::UiWin> UiWin;
    Ref<::PopupRewardEndGame> PopupRewardEndGame;
    // OpenLoading switches this node only when isSkipWaiting is false.
    Ref<Node> Loading;
    // Gets both flags on each call of OpenLoading, also when the Loading node is left alone.
    Ref<AnimationLoading> LoadingAnimation;
    Ref<UILevelInfo> LevelInfoDisplay;
    Ref<Node> PopupNotiNoInternet;
    Ref<Button> PauseButton;
    Ref<::UIPauseGame> UIPauseGame;
    Ref<::Adlib> Adlib;
    Ref<::PopupHardLevel> PopupHardLevel;
    Ref<Nimbrel::Lobby::LevelMap::PopupReplayLevel> PopupReplayLevel;
    Ref<Node> UICoin;
    Ref<Node> UIToken;
    Ref<Node> UISemiToken;

    void OpenUiLose();
    // After the interstitial, if one is due.
    void OpenUiWin(int gold);
    // Does nothing while the reward popup is already shown, so a second reward does not replace
    // the first one on screen.
    void OpenPopupReward(const RewardEndGame& reward, TypeDialogReward type);
    void OpenPopupReplayLevel(int level);
    // With isSkipWaiting the curtain leaves as soon as it is in; otherwise it waits for the call that ends the load.
    void OpenLoading(bool isLoading, bool isSkipWaiting);
    void ActivePopupNotiNoInternet(bool isActive);

    // Board and boosters
    Ref<::PopupBooster> PopupBooster;
    Ref<::PopupHint> PopupHint;
    Ref<::CanvasButtonBooster> CanvasButtonBooster;
    Ref<::PopupIntro> PopupIntro;
    Ref<::PopupTimeOut> PopupTimeOut;
    Ref<::PopupSuggest> PopupSuggest;
    Ref<::PopupIntroduceMechanic> PopupIntroduceMechanic;
    Ref<::UIBoosterDaily> UIBoosterDaily;

    void OpenPopupBooster();
    void OpenPopupHint();
    void OpenPopupTimeOut();
    void OpenPopupSuggest();

    // Progress
    Ref<UiShopEvent> ShopEvent;
    Ref<::PopupNotEnoughGold> PopupNotEnoughGold;
    Ref<::UiProfile> UiProfile;
    Ref<::UiTopChart> UiTopChart;
    Ref<::PopupOpenChest> PopupOpenChest;
    Ref<::PopupOpenGacha> PopupOpenGacha;
    Ref<BGController> BGControl;
    Ref<::PopupLoseLife> PopupLoseLife;
    Ref<::PopupRefillLife> PopupRefillLife;

    void OpenShopEvent();
    void OpenPopupNotEnoughGold();
    void OpenUiProfile();
    void OpenUiTopChart();
    void OpenPopupOpenChest(const InfoPackage& package, bool showBox);
    // Looks the chest up by its id and opens it with showBox true. An unknown id opens nothing.
    void OpenPopupOpenChest(int id);
    void OpenPopupOpenGacha(const RewardEndGame& reward);
    void OpenPopupLoseLife();

    // Recurring rewards
    Ref<LuckyWheel> LuckeyWheel;
    Ref<Nimbrel::Reward::LuckyWheel::UILuckyWheel> UILuckeyWheel;
    Ref<Nimbrel::UIDailyReward> UIDailyReward;
    Ref<Nimbrel::Reward::DailyQuest::UIDailyQuest> UIDailyQuest;
    Ref<::UiPiggyBank> UiPiggyBank;
    Ref<UIPiggyEarn> UiPiggyEarn;
    Ref<Nimbrel::Reward::WinStreak::PopupLoseWinStreak> PopupLoseWinStreak;
    Ref<Nimbrel::Reward::EndLevel::UiEndLevelChest> PopupEndLevelChest;
    Ref<Nimbrel::Reward::BattlePass::UIBattlePass> UIBattlePass;
    Ref<Nimbrel::Reward::BattlePass::PopupBattlePassEndgame> PopupBattlePassEndgame;
    Ref<Nimbrel::Reward::MonthlyReward::UIMonthlyReward> UIMonthlyReward;
    Ref<Nimbrel::Reward::EndlessOffers::UIEndlessOffers> UIEndlessOffers;

    void OpenLuckyWheel();
    void OpenDailyReward();
    void OpenDailyQuest();
    // Opens the bank itself, while OpenUIPiggyEarn opens the separate screen for an amount just
    // added.
    void OpenPiggyBank();
    // With the bank's value before it took the amount.
    void OpenUIPiggyEarn(float before, int amount);
    void OpenPopupLoseStreak();
    void OpenPopupEndLevelChest();
    void OpenUiBattlePass();
    void OpenPopupBattlePassEndgame();
    void OpenMonthlyReward();
    void OpenPopupEndlessOffer();

    // Events and challenges
    Ref<Nimbrel::Challenge::Streak::UILiveopsChallenge> UILiveopsChallenge;
    Ref<Nimbrel::Challenge::Streak::UIWinChallenge> UIWinChallenge;
    Ref<::UIWinDailyChallenge> UIWinDailyChallenge;
    Ref<Nimbrel::Challenge::Race::UIRace> UIRace;
    Ref<Nimbrel::Challenge::Monthly::UIDailyChallenge> UIDailyChallenge;

    void OpenUILiveOpsChallenge();
    void OpenUIWinChallenge();
    void OpenUIWinDailyChallenge();
    void OpenUIRace();
    void OpenUIDailyChallenge();

    // Shop and sales
    Ref<ShopIAP> ShopIap;
    // Two popup classes serve the ten pack popups here, five refs each. OpenPopupPack picks the
    // ref by IdPack, so a new pack needs both a ref here and a case in PopupOf.
    Ref<::PopupStarterPack> PopupStarterPack;
    Ref<::PopupValentinePack> PopupValentinePack;
    Ref<::PopupValentinePack> PopupVIP30;
    Ref<::PopupValentinePack> PopupVIP7;
    Ref<::PopupValentinePack> PopupVIP3;
    Ref<::PopupStarterPack> PopupMegaBundle;
    Ref<::PopupStarterPack> PopupSuperBundle;
    Ref<::PopupStarterPack> PopupIronCase;
    Ref<::PopupStarterPack> PopupGolden;
    Ref<::PopupValentinePack> PopupFeatureBig;
    // Not among the packs that PopupOf knows; it is reached through OpenPopupNoAds.
    Ref<UINoAds> PopupNoAds;
    Ref<::MiniShopIAP> MiniShopIAP;
    Ref<::UIBlackFriday> UIBlackFriday;

    void OpenShopIap();
    void OpenPopupStarterPack();
    // A pack that has no popup shows nothing, and onClose is not run.
    void OpenPopupPack(IdPack pack, Callback<> onClose = {});
    // onClose replaces the hook left by the previous opening. Called without an argument, it
    // clears that hook.
    void OpenPopupNoAds(Callback<> onClose = {});
    void OpenMiniShopIAP(TypeEquipment type);
};
