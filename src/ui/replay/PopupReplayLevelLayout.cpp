/*
 * Creates the widgets of the replay popup and stores the references that Init fills and Start
 * wires. The three play buttons share one row, and Init later decides which of them are shown.
 */
#include "progress/skins/MascotAnimation.h"
#include "ui/kit/Kit.h"
#include "ui/replay/PopupReplayLevel.h"
#include "ui/win/PlayerStatTime.h"
#include "ui/win/StarsLevel.h"

namespace Nimbrel::Lobby::LevelMap {
namespace {

// Init looks a row up by a rank of up to 13, so with fewer rows its at() would throw.
constexpr int kRowCount = 13;
constexpr Vec2 kButtonSize{376, 150};

}  // namespace

void PopupReplayLevel::Build() {
    const auto popup = kit::Popup(*this, {.text = "LEVEL", .height = 1360, .width = 920, .close = "btnExit", .y = 30});
    txtLevel = popup.title;
    btnExit = popup.close;

    mascot = popup.Add<MascotAnimation>("Mascot", {210, 280}).TopLeft(130, 150);
    starsLevel = popup.Add<StarsLevel>("Stars", {480, 210}).TopRight(270, 110);
    txtTime = popup.Timer({380, 72}).TopRight(262, 262);

    popup.Label("Replay/Fastest", {.size = 44}).Top(356);
    const auto list = popup.Well({790, 530}).Top(660).List(4).Fill(Insets::All(8));
    // Kept so that Init can scroll to the row of the rank it works out.
    list_ = list;
    for (int i = 0; i < kRowCount; ++i) playerStatTimes.push_back(list.Add<PlayerStatTime>("Row", {750, 100}));

    const auto buttons = popup.Row(24).Bottom(90);
    btnVideo = buttons.Button("btnVideo", {.label = "Replay/Replay", .size = kButtonSize, .video = true});
    // The price is a fixed text and has to match the single token that OnClickBtnSemiToken takes.
    const auto paid = buttons.Button("btnSemiToken", {.label = "Replay/Replay",
                                                      .colour = kit::Orange,
                                                      .size = kButtonSize,
                                                      .price = "1",
                                                      .currency = "icons/semi_token"});
    // The number is read from the bonus itself, so the badge follows the reward: 30 gives "+30s".
    // The bonus must hold at least one entry for front().
    paid.Badge(fmt::format("<sprite=icons/clock> +{}s", bonus.listRewardPack.front().amount), kit::Purple, {190, 60})
        .TopRight(76, -6);
    btnSemiToken = paid;
    btnPlay = buttons.Button("btnPlay", {.label = "Common/Play", .size = kButtonSize});
}

}  // namespace Nimbrel::Lobby::LevelMap
