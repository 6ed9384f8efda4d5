/*
 * Fills one row with a rank, an avatar, a flag, a name and a time. The player's own rank takes
 * these from the profile, and any other takes them from Scatter, so rivals need no storage. The
 * player's rank must be in Statistic before Init runs, because each lookup compares with it.
 */
#include "ui/win/PlayerStatTime.h"

#include "core/flow/StageData.h"
#include "core/flow/Statistic.h"
#include "core/save/PlayerDataManager.h"
#include "progress/catalog/DataTexture.h"
#include "progress/catalog/FlagData.h"
#include "progress/profile/NameGenerator.h"
#include "progress/profile/ProfileHelper.h"
#include "ui/kit/Kit.h"
#include "ui/localization/LocalizationHelper.h"

namespace {

int PlayerRank() {
    return Statistic::GetField(Statistic::player_time_rank);
}

// A place in a list of that length, scattered by the rank and the stage.
int Scatter(int rank, int64_t rankFactor, int64_t stageFactor, int offset, size_t length) {
    // Rank 100 at stage 10, with the factors of GetFlag, makes 100 + 610 + 4444 = 5154, which is
    // place 4 in a list of 50. The list must not be empty, since its length is the divisor.
    const int64_t value = rankFactor * rank + stageFactor * StageData::DisplayStage() + offset;
    return static_cast<int>(std::abs(value) % static_cast<int64_t>(length));
}

}  // namespace

int PlayerStatTimeHelper::GetAvatar(int rank) {
    if (rank == PlayerRank()) return PlayerDataManager::Instance()->GetIdEquip(TypeEquipment::BOLT);
    return Scatter(rank, 61, 67, 6868, DataTexture::Get().ListIconBolts.size());
}

int PlayerStatTimeHelper::GetFlag(int rank) {
    if (rank == PlayerRank()) return ProfileHelper::GetPlayerCountry();
    return Scatter(rank, 1, 61, 4444, FlagData::Get().flags.size());
}

std::string PlayerStatTimeHelper::GetPlayerName(int rank) {
    if (rank == PlayerRank()) return ProfileHelper::GetPlayerName();
    // A rank factor of 1 gives neighbouring rows neighbouring names, so rivals near each other do
    // not share an entry unless the list is very short.
    return NameGenerator::Names()[Scatter(rank, 1, 3, 1234, NameGenerator::Names().size())];
}

int PlayerStatTimeHelper::GetPlayerTime(int rank) {
    // Keeps the times in order down the list: if the player took 47 seconds, the ranks above show
    // 46 and those below also show 47.
    return Statistic::GetField(Statistic::Time) - (rank < PlayerRank() ? 1 : 0);
}

void PlayerStatTime::Build() {
    const Vec2 size = GetNode().Size();
    auto row = kit::Box(*this).Card(size);
    bg = row;
    txtRank = row.Text({}, {.size = 38, .width = 100}).Left(66, 4);
    avatar = row.Icon({}, size.y * 0.7f).Left(160, 4);
    flag = row.Icon({}, 60).Left(236, 4);
    // The name gets what the other columns leave: a row of 740 gives it 270, from 280 to 550.
    const float nameWidth = size.x - 470;
    txtName = row.Text({}, {.size = 34, .width = nameWidth, .align = HAlign::Left}).Left(280 + nameWidth / 2, 4);
    txtTime = row.Text({}, {.size = 32, .width = 160, .align = HAlign::Right}).Right(104, 4);
}

void PlayerStatTime::Init(int rank) {
    using namespace PlayerStatTimeHelper;
    avatar->SetSprite(DataTexture::Get().GetIconBolt(GetAvatar(rank)));
    flag->SetSprite(DataTexture::At(FlagData::Get().flags, GetFlag(rank)));
    txtRank->SetText(std::to_string(rank));
    txtName->SetPlainText(GetPlayerName(rank));
    const std::string seconds = Strings::ToLower(LocalizationHelper::LocalizedString("UIWin/Seconds"));
    txtTime->SetText(fmt::format("{} {}", GetPlayerTime(rank), seconds));
    // Gold picks out the player's own row among the cream ones.
    bg->SetSprite(kit::Piece("card", rank == PlayerRank() ? kit::Gold : kit::Cream));
}
