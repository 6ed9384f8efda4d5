/*
 * Builds the home screen's nodes and fills the references that the rest of UiMainLobby works with.
 * The map, the feature columns, the event bar and the play button sit on a stage that ends above
 * the task bar. The nameplate, lives, quest banner and settings hang from the top of the whole
 * screen instead. The buttons get their state later, from Init, so what is hidden or empty here is
 * only a starting point.
 */
#include "core/LaunchFlags.h"
#include "engine/scene/PerRun.h"
#include "engine/ui/InputField.h"
#include "liveops/events/daily_challenge/ButtonDailyChallenge.h"
#include "liveops/events/race/BtnRace.h"
#include "liveops/events/streak_challenge/BtnChallenge.h"
#include "liveops/rewards/battle_pass/ButtonBattlePass.h"
#include "liveops/rewards/daily_quest/QuestNotification.h"
#include "liveops/rewards/daily_quest/UIButtonDailyMission.h"
#include "liveops/rewards/daily_reward/UIDailyReward.h"
#include "liveops/rewards/endless_offers/UIEndlessOffers.h"
#include "liveops/rewards/first_wheel/LuckyWheel.h"
#include "liveops/rewards/lucky_wheel/UILuckyWheel.h"
#include "liveops/rewards/monthly_reward/UIMonthlyReward.h"
#include "liveops/rewards/piggy_bank/ButtonPiggyBank.h"
#include "monetisation/sales/PackPopups.h"
#include "monetisation/sales/UIBlackFriday.h"
#include "progress/lives/LivesViews.h"
#include "progress/profile/ProfileHelper.h"
#include "progress/profile/ProfileLobby.h"
#include "progress/skins/ShopNotices.h"
#include "ui/kit/Kit.h"
#include "ui/lobby/FeatureColumn.h"
#include "ui/lobby/LobbyTaskbar.h"
#include "ui/lobby/UiMainLobby.h"
#include "ui/map/LevelMap2D.h"

namespace {

constexpr Vec2 kFeatureSize{170, 200};
constexpr float kColumnWidth = 200;
constexpr float kColumnTop = 320;
constexpr float kColumnBottom = 20;
constexpr float kPlayHeight = 165;
// Measured to the bar's middle. At 380 and 130 high, it reaches from 315 to 445, and the timer's
// 30 brings the lower edge to 475.
constexpr float kEventBarTop = kColumnTop + 60;
constexpr Vec2 kEventBarSize{620, 130};
// With the timer that hangs from its lower edge.
constexpr float kEventBarBottom = kEventBarTop + kEventBarSize.y / 2 + 30;

// `side` is 0 for the left and 1 for the right.
Node& AddColumn(const kit::Box& stage, float side) {
    const auto column = stage.Add<FeatureColumn>("Features");
    Node& node = column.GetNode();
    node.SetAnchors({side, 0}, {side, 1});
    node.SetPivot({side, 0});
    // Anchored to the stage's top and bottom, so the height is a difference: a stage 1600 high
    // gives a column of 1600 - 320 - 20 = 1260. FeatureColumn fits its buttons into that room.
    node.SetSizeDelta({kColumnWidth, -kColumnTop - kColumnBottom});
    node.SetAnchoredPosition({side == 0 ? 12 : -12, kColumnBottom});
    // Buttons must go into the stack and not the column itself, since the stack is what gets
    // spaced and shrunk.
    return column->Stack();
}

}  // namespace

void UiMainLobby::Build() {
    const auto screen = kit::Layer(*this);
    // The board lies beneath, and would start the level at a touch.
    screen.Group("Backing")->Add<Image>(kit::Dark(kit::Wood)).SetRaycastTarget(true);
    const auto stage = screen.Add<kit::SafeArea>("Stage");
    // Needs the SafeArea on the same node, which it looks up whenever it fits the stage.
    stage->GetNode().Add<Nimbrel::Lobby::Taskbar::AboveTaskbar>();
    _levelMap2D = stage.Add<Nimbrel::Lobby::LevelMap::LevelMap2D>("Map");
    BuildFeatureButtons(kit::Box(*this, AddColumn(stage, 0)), kit::Box(*this, AddColumn(stage, 1)));
    eventBar = stage.Group("EventBar", kEventBarSize).Top(kEventBarTop);
    eventBarBottom_ = kEventBarBottom;
    BuildPlayButton(stage);
    BuildNameplate(screen);
    // Built before the quest banner, which takes this node as the one to give way.
    const auto lives = screen.Add<Nimbrel::Lives::LivesBadge>("Lives", {270, 72}).TopRight(176, 238);
    // Between the nameplate, the settings and the feature columns: a quest's banner rests here, and the lives badge
    // gives way to it.
    screen.Add<Nimbrel::Reward::DailyQuest::QuestBannerPlace>("QuestBanner", {590, 140})
        .TopRight(310, 242)
        ->GivenWayBy(lives->GetNode());
    btnSetting = screen.IconButton("btnSetting", "icons/gear", kit::Blue, 120).TopRight(104, 108);
}

// Top to bottom in each column.
void UiMainLobby::BuildFeatureButtons(const kit::Box& left, const kit::Box& right) {
    btnBattlePass = left.Add<Nimbrel::Reward::BattlePass::ButtonBattlePass>("BattlePass", kFeatureSize);
    btnDailyMission = left.Add<UIButtonDailyMission>("Quests", kFeatureSize);
    btnGift = left.Add<Nimbrel::ButtonDailyReward>("Daily", kFeatureSize);
    btnMonthlyRewardButton = left.Add<Nimbrel::Reward::MonthlyReward::ButtonMonthlyReward>("Monthly", kFeatureSize);
    // Both wheels take a place in the column, and InitWheelButton later leaves one of them off.
    btnLuckyWheel = left.Add<Nimbrel::Reward::LuckyWheel::ButtonLuckyWheel>("Wheel", kFeatureSize);
    btnLuckySpin = left.Add<LuckyWheelButton>("FirstWheel", kFeatureSize);
    btnPiggyBank = left.Add<ButtonPiggyBank>("Piggy", kFeatureSize);
    // Hidden until Init finds the offers unlocked.
    buttonEndlessOffer = left.Add<Nimbrel::Reward::EndlessOffers::ButtonEndlessOffer>("Endless", kFeatureSize).Hidden();

    btnChallenge = right.Add<Nimbrel::Challenge::Streak::BtnChallenge>("Challenge", kFeatureSize);
    btnDailyChallenge_ = right.Add<Nimbrel::Challenge::Monthly::ButtonDailyChallenge>("Sort", kFeatureSize);
    right.Add<BtnShopEvent>("Skins", {170, 200});
    btnRace = right.Add<Nimbrel::Challenge::Race::BtnRace>("Race", kFeatureSize);
    // The solo events add their buttons to the same stack, so they share its room with the ones
    // built here.
    eventColumn = right;
    BuildSaleButtons(right);
    btnSelectLevel = right.FeatureButton("btnSelectLevel",
                                         {.icon = "icons/screwdriver", .label = "Lobby/Levels", .colour = kit::Purple});
    // The level picker is for developer launches; in others its button stays off and takes no room
    // in the column.
    btnSelectLevel->SetActive(PerRun<LaunchFlags>().developer);
}

void UiMainLobby::BuildSaleButtons(const kit::Box& column) {
    btnStarterPack = column.Add<ButtonPack>("StarterPack", kFeatureSize, IdPack::STARTER_PACK);
    btnValentine = column.Add<ButtonPack>("EventPack", kFeatureSize, IdPack::VALENTINE_PACK);
    // On the pack button's own node and with the same pack, so that the countdown belongs to the
    // button it sits on.
    btnValentineTimer = btnValentine->GetNode().Add<ButtonTimer>(IdPack::VALENTINE_PACK);
    btnFeatureBig = column.Add<ButtonPack>("BigPack", kFeatureSize, IdPack::FEATURE_BIG);
    btnFeatureBigTimer = btnFeatureBig->GetNode().Add<ButtonTimer>(IdPack::FEATURE_BIG);
    btnBlackFriday = column.Add<ButtonBlackFriday>("BlackFriday", kFeatureSize);
}

void UiMainLobby::BuildPlayButton(const kit::Box& stage) {
    // The holder pulses, and carries the button, its caption and the flame with it.
    const auto holder = stage.Group("Play", {580, 196}).Bottom(kPlayHeight).Pulse(0.02f);
    const auto play = holder.Button("btnHide", {.size = holder->Size()});
    btnHide = play;
    txtBtnStart = play->label;
    imgHardLevel = play.Icon("map/flame", 140).TopLeft(30, 14).Rotate(12);
    // Start reads these by index: first the button's slab, then the flame.
    btnPlaySprites = {"lobby/noel_play", "lobby/noel_flame"};
    // On the stage and not in the holder, so it bobs without the pulse. It sits 165 - 70 = 95
    // above the stage's bottom and 250 to the side.
    playHint_ = stage.Icon("icons/hand", 170).Bottom(kPlayHeight - 70, 250).Bob(18).Hidden();
}

// The name shows on two lines where a long one breaks; the field that edits it has one line, and shows only then.
void UiMainLobby::BuildNameplate(const kit::Box& screen) {
    const auto plate = screen.Pill({380, 124}, kit::Mid(kit::Navy)).Named("Nameplate").TopLeft(270, 234);
    const kit::TextStyle nameStyle{.size = 38, .width = 196, .align = HAlign::Left, .plain = true};
    // At the same place and width as nameLines_, so that ShowNameField can swap the two without
    // the name jumping sideways.
    const auto name = plate.Add<InputField>("txtName", {196, 54}).Left(192, 20).Hidden();
    name->Identify(*this, "txtName");
    name->SetParts(name.Text({}, nameStyle));
    name->SetCharacterLimit(ProfileHelper::kLongestName);
    // Stays so until the edit button is pressed.
    name->SetInteractable(false);
    txtName = name;
    nameLines_ = plate.Text({}, nameStyle).Size(196, 66).Left(192, 20);
    // Empty until Init sets the level's caption, which the play button shows too.
    txtCurrentLevel =
        plate.Text({}, {.size = 28, .width = 196, .align = HAlign::Left, .colour = kit::kGoldInk, .plain = true})
            .Left(192, -36);
    btnEditName = plate.RoundButton("btnEditName", "icons/edit", kit::Blue, 74).Right(50, -1);
    // Takes nameLines_, so the text must exist by now. At 0.8 the picture's 152 shows as about
    // 122, just within the plate's 124.
    profile_ = plate.Add<ProfileLobby>("Profile", Vec2(152), nameLines_).Left(10).Scale(0.8f);
}
