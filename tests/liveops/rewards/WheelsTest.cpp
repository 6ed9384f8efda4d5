/*
 * Plays two prize wheels through a scripted player and checks that gold, chest text and skins
 * match the slot where the wheel stopped. Each test sets remote values and prefs first, launches,
 * and then taps buttons by name. The prize is read from the picture: WatchSpin follows the turning
 * wheel, and the slot index it returns is looked up in the reward table. It has to be called right
 * after the tap that starts a spin, since it measures the turning as it happens.
 */
#include <gtest/gtest.h>

#include "core/flow/GameManager.h"
#include "core/save/PlayerDataManager.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiWalk.h"
#include "liveops/rewards/first_wheel/DataLuckyWheel.h"
#include "liveops/rewards/lucky_wheel/UILuckyWheel.h"
#include "playtest/Player.h"
#include "progress/rewards/PopupOpenChest.h"
#include "ui/kit/Widgets.h"
#include "ui/shell/UiController.h"

namespace {

Node& ChestPopup() {
    return GameManager::Instance()->uiController->PopupOpenChest->GetNode();
}

// Follows the shown wheel until it rests, and returns the slot under the pointer.
int WatchSpin(Player& player) {
    // The search starts at the chest popup's parent, so one helper finds the wheel on either wheel
    // screen.
    const PrizeWheel& shown = *ChestPopup().Parent()->GetInChildren<PrizeWheel>();
    float turned = 0;
    float before = shown.wheel->LocalEuler().z;
    for (float time = 0; time < 3.2f; time += Player::kFrame) {
        player.Run(Player::kFrame);
        const float now = shown.wheel->LocalEuler().z;
        // The angle wraps at 360, so each frame's change is reduced to the shortest turn: going
        // from 10 to 350 gives 340, which becomes -20. This holds only while the wheel turns less
        // than 180 degrees in a frame.
        turned += std::remainder(now - std::exchange(before, now), 360.f);
    }
    EXPECT_LT(turned, -2.5f * 360);
    const auto height = [](const Ref<Node>& slot) { return slot->Position().y; };
    // The pointer sits at the top, so the highest slot has won.
    return std::ranges::max_element(shown.slots, {}, height) - shown.slots.begin();
}

}  // namespace

TEST(Wheels, TheButtonOpensAtItsStageWhateverTheRemoteDictionaryHolds) {
    for (const auto& [dictionary, stage] : {std::pair{"{not json", 10}, {"{not json", 11}, {R"({"other": 1})", 11}}) {
        Player player;
        player.SetRemote("lucky_wheel_dictionary", dictionary);
        player.SetPref("DisplayStage", stage);
        player.Launch();
        player.CloseSales();
        // Unreadable text and a dictionary without the wheel's keys must both leave the default
        // unlock stage in force: closed at 10, open with a full count at 11.
        EXPECT_EQ(player.CanTap("ButtonLuckyWheel.btnSpin") && player.Sees("10/10"), stage == 11) << dictionary;
    }
}

TEST(Wheels, TheButtonsFillNeverRunsUnderItsCount) {
    for (int step = 0; step <= 10; ++step) {
        Player player;
        player.SetPref("DisplayStage", 28);
        // The count is ten less the stages still to go. At step 3 the next spin is at stage 35,
        // seven past 28, so the button must read 3/10.
        player.SetPref("lucky_data", fmt::format(R"({{"LevelNextSpin": {}}})", 28 + 10 - step));
        player.Launch();
        player.CloseSales();
        const std::string count = fmt::format("{}/10", step);
        ASSERT_TRUE(player.Sees(count)) << count;
        const Node& button = Scenes::Find<Nimbrel::Reward::LuckyWheel::ButtonLuckyWheel>()->GetNode();
        const auto texts = button.GetAllInChildren<Text>();
        const auto shown = std::ranges::find(texts, count, &Text::PlainValue);
        ASSERT_NE(shown, texts.end()) << count;
        const Text& label = **shown;
        const Rect box = label.GetNode().LocalRect();
        const Rect glyphs = label.Laid().Bounds();
        // Glyph bounds are relative to the label's box, so box.min is added before the conversion
        // to canvas units.
        const Rect read = CanvasRect(label.GetNode(), {box.min + glyphs.min, box.min + glyphs.max});

        const kit::ProgressBar& fill = *button.GetInChildren<kit::ProgressBar>();
        Rect drawn = CanvasRect(fill.GetNode());
        // The fill is taken to be at least as wide as it is high: a 100 by 20 bar at 0.1 counts as
        // 20 wide, not 10.
        drawn.max.x = drawn.min.x + std::max(drawn.Size().y, drawn.Size().x * fill.FillAmount());
        // An empty bar is exempt, because the minimum width above would give it an area even at
        // zero.
        EXPECT_FALSE(fill.FillAmount() > 0 && Overlap(read, drawn)) << count;
    }
}

TEST(Wheels, AFreeSpinAndPaidOnesPayWhatTheyStopOn) {
    Player player;
    player.SetRemote("lucky_wheel_dictionary", R"({"level_unlock_wheel": 1})");
    player.SetPref("DisplayStage", 2);
    player.Launch();
    const auto table = Nimbrel::Reward::LuckyWheel::DataLuckyWheel::Load();
    int gold = 0;
    const auto collect = [&](const auto& slots) {
        const DataElementGift gift = slots[WatchSpin(player)].listRewardPack.front();
        player.Until("PopupOpenChest.btnClaim");
        // A gift of lives, which has no amount, becomes one semi-token.
        EXPECT_EQ(ChestPopup().GetInChildren<UiChestItem>()->m_text->Value(),
                  fmt::format("+{}", std::max(gift.amount, 1)));
        player.WaitAndTap("PopupOpenChest.btnClaim");
        // Other kinds of gift leave the total as it was, so the next line also checks that they
        // pay no gold.
        gold += gift.type == TypeGift::GOLD ? gift.amount : 0;
        EXPECT_EQ(player.Pref<int>("GOLD"), gold);
    };
    player.WaitAndTap("ButtonLuckyWheel.btnSpin");
    player.WaitAndTap("UILuckyWheel.btnFreePlay");
    // While the wheel turns, the player can neither spin again nor leave.
    EXPECT_FALSE(player.CanTap("UILuckyWheel.btnFreePlay") || player.CanTap("UILuckyWheel.btnHome"));
    collect(table.ListDataRewardsFree);
    for (int spin = 0; spin < 2; ++spin) {
        player.WaitAndTap("UILuckyWheel.btnIap");
        player.WaitAndTap("Store.pay");
        collect(table.ListDataRewardsIap);
    }
    player.WaitAndTap("UILuckyWheel.btnHome");
    EXPECT_TRUE(player.Sees("0/10"));

    player.SetPref("DisplayStage", 5);
    player.Relaunch();
    player.WaitAndTap("ButtonLuckyWheel.btnSpin");
    player.Run(0.5f);
    // The free spin at stage 2 moved the next one to stage 12, and 12 - 5 leaves 7.
    EXPECT_TRUE(player.Sees("Complete 7 more \nlevels to spin"));
    EXPECT_FALSE(player.Shows("UILuckyWheel"));
}

TEST(Wheels, TheFirstWheelGivesAFreeSpinAVideoSpinADayAndSkins) {
    Player player;
    player.SetRemote("lucky_wheel_dictionary", R"({"active_new_wheel": 0})");
    player.SetPref("DisplayStage", 11);
    // With two videos already counted, the single video spin below is the one that unlocks the
    // first skin.
    player.SetPref("NumberWatchVideoSpin", 2);
    player.Launch();
    const DataLuckyWheel table = DataLuckyWheel::Get();
    int gold = 0;
    const auto collect = [&] {
        const DataRewardLuckyWheel& slot = table.ListDataRewrds[WatchSpin(player)];
        gold += slot.Type == TypeGift::GOLD ? slot.Amount : 0;
        player.WaitAndTap("PopupRewardEndGame.btnClaim");
        EXPECT_EQ(player.Pref<int>("GOLD"), gold);
    };
    const RewardEndGame skin = table.ListDataReceiveFrees.front();
    player.WaitAndTap("LuckyWheelButton.btnSpin");
    player.WaitAndTap("LuckyWheel.btnFreeSpin");
    EXPECT_FALSE(player.CanTap("LuckyWheel.btnBack"));
    collect();
    EXPECT_FALSE(PlayerDataManager::Instance()->GetUnlockSkin(skin.Type, skin.Id));
    player.WaitAndTap("LuckyWheel.btnVideoSpin");
    player.WaitAndTap("Ad.close");
    collect();
    EXPECT_TRUE(PlayerDataManager::Instance()->GetUnlockSkin(skin.Type, skin.Id));
    EXPECT_FALSE(player.CanTap("LuckyWheel.btnVideoSpin") || player.CanTap("LuckyWheel.btnFreeSpin"));
    // Ten stages on from the free spin at stage 11.
    EXPECT_EQ(player.Pref<int>("StepToSpin"), 21);

    player.SetPref("DisplayStage", 21);
    player.Relaunch();
    player.WaitAndTap("LuckyWheelButton.btnSpin");
    player.WaitAndTap("LuckyWheel.btnFreeSpin");
    player.WaitAndTap("PopupRewardEndGame.btnClaim");
    // Reaching stage 21 brings back the free spin, but the clock was not moved, so the day's video
    // spin stays used up across the relaunch.
    EXPECT_FALSE(player.CanTap("LuckyWheel.btnVideoSpin"));
}
