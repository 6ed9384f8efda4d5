// The names of the screens that UiController holds, so that it includes none of them.
#pragma once

// Declarations are enough here because the router's header only names these classes as Ref
// arguments. A source file that calls Init or Show on a screen must include that screen's own
// header.
class Adlib;
class AnimationLoading;
class BGController;
class Button;
class CanvasButtonBooster;
// Not the same as the namespace Nimbrel::Reward::LuckyWheel below, whose wheel is UILuckyWheel.
// The router holds both wheels.
class LuckyWheel;
class MiniShopIAP;
class PopupBooster;
class PopupHardLevel;
class PopupHint;
class PopupIntro;
class PopupIntroduceMechanic;
class PopupLoseLife;
class PopupNotEnoughGold;
class PopupOpenChest;
class PopupOpenGacha;
class PopupRefillLife;
class PopupRewardEndGame;
class PopupStarterPack;
class PopupSuggest;
class PopupTimeOut;
class PopupValentinePack;
class ShopIAP;
class UIBlackFriday;
class UIBoosterDaily;
class UILevelInfo;
class UINoAds;
class UIPauseGame;
class UIPiggyEarn;
class UIWinDailyChallenge;
class UiLose;
class UiMainLobby;
class UiPiggyBank;
class UiProfile;
class UiShopEvent;
class UiTopChart;
class UiWin;

namespace Nimbrel {
// The namespace must match the one that the class is defined in. Declared elsewhere, the name
// would stand for a different type that is never completed.
class UIDailyReward;
}
namespace Nimbrel::Lobby::LevelMap {
class PopupReplayLevel;
}
namespace Nimbrel::Reward::BattlePass {
class UIBattlePass;
class PopupBattlePassEndgame;
}  // namespace Nimbrel::Reward::BattlePass
namespace Nimbrel::Reward::DailyQuest {
class UIDailyQuest;
}
namespace Nimbrel::Reward::EndLevel {
class UiEndLevelChest;
}
namespace Nimbrel::Reward::EndlessOffers {
class UIEndlessOffers;
}
namespace Nimbrel::Reward::LuckyWheel {
class UILuckyWheel;
}
namespace Nimbrel::Reward::MonthlyReward {
class UIMonthlyReward;
}
namespace Nimbrel::Reward::WinStreak {
class PopupLoseWinStreak;
}
namespace Nimbrel::Challenge::Monthly {
class UIDailyChallenge;
}
namespace Nimbrel::Challenge::Race {
class UIRace;
}
namespace Nimbrel::Challenge::Streak {
class UILiveopsChallenge;
class UIWinChallenge;
}  // namespace Nimbrel::Challenge::Streak
