/*
 * Makes up a rank from the time and the stage, and fills five rows around it, the player's being
 * the third. Init stores the rank before it fills the rows, because they read it back to find the
 * player's own.
 */
#include "ui/win/EndgameTopList.h"

#include "core/flow/StageData.h"
#include "core/flow/Statistic.h"
#include "platform/Random.h"
#include "ui/kit/Kit.h"
#include "ui/win/PlayerStatTime.h"

namespace {

constexpr int kRows = 5;
constexpr int kRowsAbovePlayer = 2;
constexpr int kSecondsPerBand = 15;
constexpr int kPlacesPerBand = 128;
constexpr int kPlacesPerStage = 3;

}  // namespace

void EndgameTopList::Build() {
    auto list = kit::Box(*this).List(4);
    scrollbar = list;
    for (int i = 0; i < kRows; ++i) playerStats.push_back(list.Add<PlayerStatTime>("Row", {GetNode().Size().x, 100}));
}

void EndgameTopList::Init() {
    const int base = kPlacesPerBand * (Statistic::GetField(Statistic::Time) / kSecondsPerBand);
    // Stage 10 gives 98, and from stage 43 on it is 0. With a time of 47 seconds, base is 3 whole
    // bands, or 384.
    const int offset = std::clamp(kPlacesPerBand - kPlacesPerStage * StageData::DisplayStage(), 0, kPlacesPerBand);
    playerRank = base + offset + Random::Range(4, 10);
    Statistic::SetField(Statistic::player_time_rank, playerRank, Statistic::Mode::InStage);
    for (int i = 0; i < std::ssize(playerStats); ++i) playerStats[i]->Init(playerRank - kRowsAbovePlayer + i);
}

Routine EndgameTopList::IScroll(float duration) {
    // Rank 4 stops at about 0.67; rank 8 and beyond reach 0.
    const float target = Clamp01(1 - static_cast<float>(playerRank - kRowsAbovePlayer) / 6);
    for (float elapsed = 0; elapsed < duration; elapsed += Time::UnscaledDelta()) {
        scrollbar->SetNormalizedPosition(Lerp(1.f, target, elapsed / duration));
        co_await NextFrame();
    }
    // The loop ends short of the target, and a duration of 0 skips it altogether.
    scrollbar->SetNormalizedPosition(target);
}
