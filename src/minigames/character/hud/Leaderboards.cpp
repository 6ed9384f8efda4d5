/*
 * Writes ranking entries into rows of labels, for the board during a game and for the rows of the
 * final one. The small board hands entries to its rows by position, and each row formats its own
 * texts. Nothing is sorted here, so the caller must pass the entries in the order in which they
 * should appear.
 */
#include "minigames/character/hud/Leaderboards.h"

#include "core/save/PlayerDataManager.h"
#include "minigames/records/DataRewardLeaderBoard.h"
#include "ui/kit/Kit.h"

namespace {

constexpr int kPodium = 3;
constexpr Vec2 kRowSize{400, 54};

// At most two decimals, without trailing zeros.
std::string ShortDecimal(float value) {
    // 1.256 becomes "1.26", and 2 becomes "2". The literal 100.0 moves the sum to double, so fmt
    // prints the short decimal and not the noise of a widened float.
    return fmt::format("{}", std::round(value * 100.0) / 100);
}

}  // namespace

void ElementLeaderboard::Build() {
    const auto row = kit::Box(*this).Pill(kRowSize, kit::kPillColour.WithAlpha(0.6f));
    txtRank = row.Text("", {.size = 32, .width = 64, .colour = kit::kGoldInk}).Left(44);
    txtName = row.Text("", {.size = 30, .width = 205, .align = HAlign::Left}).Left(186);
    txtScale = row.Text("", {.size = 30, .width = 90, .align = HAlign::Right}).Right(64);
}

void ElementLeaderboard::SetLayout(const InfoElementLeaderboard& info) {
    txtRank->SetText(Strings::Format("#{0}", info.Rank));
    txtScale->SetText("x" + ShortDecimal(info.Scale));
    txtName->SetPlainText(info.Name);
}

void ElementLeaderboardEndgame::Build() {
    const auto row = kit::Box(*this, kit::Cream).Well(GetNode().Size());
    txtRank = row.Text("", {.size = 48, .width = 90}).Left(70);
    txtName = row.Text("", {.size = 44, .width = 370, .align = HAlign::Left}).Left(320);
    row.Icon("icons/coin", 64).Right(190);
    txtGold = row.Text("", {.size = 44, .width = 130, .colour = kit::kGoldInk, .outline = kit::Wood}).Right(88);
}

void ElementLeaderboardEndgame::SetLayout(const InfoElementLeaderboard& info) {
    const std::vector<int>& golds = PlayerDataManager::Instance()->DataRewardLeaderBoard->ListRewardGolds;
    // Ranks count from 1 and the list from 0, so rank 1 reads golds[0]. Testing both ends keeps
    // the index inside. With five rewards, rank 6 shows "+0".
    const bool isRewarded = info.Rank >= 1 && info.Rank <= std::ssize(golds);
    // Ranks up to 3 read "#3", later ones just "4".
    txtRank->SetText(info.Rank <= kPodium ? Strings::Format("#{0}", info.Rank) : std::to_string(info.Rank));
    txtName->SetPlainText(info.Name);
    txtGold->SetText(Strings::Format("+{0}", isRewarded ? golds[info.Rank - 1] : 0));
}

void UiLeaderBoardIngame::Build() {
    const auto column = kit::Box(*this).Column(6, Align::Start);
    for (size_t i = 0; i < kTopRows; ++i)
        ListElementLeaderboards.push_back(column.Add<ElementLeaderboard>("Row", kRowSize));
    // Added last, so it stands below the top rows.
    myElementLeaderboard = column.Add<ElementLeaderboard>("Mine", kRowSize);
}

void UiLeaderBoardIngame::SetLayout(const std::vector<InfoElementLeaderboard>& entries) {
    // The size is tested before the entry is read, so a short or empty list only hides rows. A
    // hidden row keeps its old texts until an entry reaches it again.
    const auto show = [&](ElementLeaderboard& row, size_t index) {
        row.SetActive(index < entries.size());
        if (index < entries.size()) row.SetLayout(entries[index]);
    };
    for (size_t i = 0; i < ListElementLeaderboards.size(); ++i) show(*ListElementLeaderboards[i], i);
    // The player's entry is expected at index 3, right after the top three. With two entries, the
    // third row and this one are hidden, and entries from index 4 on are ignored.
    show(*myElementLeaderboard, kTopRows);
}
