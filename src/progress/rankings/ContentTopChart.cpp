/*
 * Fills a leaderboard with the player among made-up entries. Each Init works out the player's rank
 * and passes Fill a function from rank to entry, which Fill calls for the rows of the list and
 * again for the podium. The entries come from the formulas of RankGenerators, so nothing is kept
 * between two fills but the widgets.
 */
#include "progress/rankings/ContentTopChart.h"

#include "core/save/PlayerDataManager.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "platform/Strings.h"
#include "progress/catalog/FlagData.h"
#include "progress/profile/NameGenerator.h"
#include "progress/profile/ProfileHelper.h"
#include "progress/rankings/RankGenerators.h"
#include "progress/skins/MascotAnimation.h"

namespace {

constexpr float kMiddle = 0.5f;
constexpr float kTop = 1;

RankEntry PlayerEntry(int rank, int score) {
    return {rank,
            ProfileHelper::GetPlayerName(),
            score,
            ProfileHelper::GetPlayerCountry(),
            PlayerDataManager::Instance()->GetIdEquip(TypeEquipment::BOLT),
            true};
}

}  // namespace

void ContentTopChart::Fill(int firstRank, float scrollPosition, const std::function<RankEntry(int)>& entryAt) {
    // The rows are made at the first fill only and refilled later, so a board that is never opened
    // does without them.
    if (listItemsTopChart.empty()) BuildRows();
    for (int i = 0; i < kRows; ++i) listItemsTopChart[i]->Init(entryAt(firstRank + i));
    // The podium asks for ranks 1 to 3 whatever the list shows, so a player among them appears in
    // both places.
    for (int i = 0; i < kPodiumSteps; ++i) {
        const RankEntry entry = entryAt(i + 1);
        topPlayerItem[i]->Init(entry);
        topPlayerMascots[i]->Init(entry.ava);
    }
    // The scroll position is a fraction of the content's height, so the rows need their layout
    // before it is set.
    LayoutGroup::Rebuild(scrollBar->Content());
    scrollBar->SetNormalizedPosition(scrollPosition);
}

void ContentGlobal::Init() {
    using namespace ContentGlobalHelper;
    const int score = ProfileHelper::GetOverallScore();
    const int playerRank = CalculatePlayerRank(score);
    // A player at rank 100 gets the ranks 85 to 114. The player's entry takes the place of the
    // made-up one at that rank, and the ranks below do not shift.
    Fill(FirstRankAround(playerRank), kMiddle, [=](int rank) -> RankEntry {
        if (rank == playerRank) return PlayerEntry(rank, score);
        return {rank, NameGenerator::Names()[CalculateRankName(rank)], CalculateRankScore(rank),
                CalculateRankCountry(rank), CalculateRankAvatar(rank)};
    });
}

void ContentWeek::Init() {
    using namespace ContentWeekHelper;
    const int score = ProfileHelper::GetWeekScore();
    const int playerRank = CalculatePlayerRank(score);
    Fill(FirstRankAround(playerRank), kMiddle, [=](int rank) -> RankEntry {
        if (rank == playerRank) return PlayerEntry(rank, score);
        return {rank, NameGenerator::Names()[CalculateRankName(rank)], CalculateRankScore(rank),
                CalculateRankCountry(rank), CalculateRankAvatar(rank)};
    });
}

void ContentCountry::Init() {
    using namespace ContentCountryHelper;
    const int playerRank = CalculatePlayerRank();
    Fill(std::min(FirstRankAround(playerRank), UserCount() - kRows), kTop, [=](int rank) -> RankEntry {
        const int country = CalculateRankCountry(rank);
        // The entries here are countries: the name is the country's, and the mark for the player
        // falls on the player's own country.
        return {rank,
                Strings::ToUpper(FlagData::Get().NameOf(country)),
                CalculateRankScore(rank),
                country,
                CalculateRankAvatar(rank),
                rank == playerRank};
    });
}
