/*
 * Writes one entry into the widgets of a list row or a podium label.
 */
#include "progress/rankings/ItemTopChart.h"

#include "platform/Strings.h"
#include "progress/catalog/DataTexture.h"
#include "progress/catalog/FlagData.h"
#include "progress/profile/AvatarView.h"
#include "progress/profile/ProfileHelper.h"
#include "ui/kit/Fitting.h"
#include "ui/kit/Kit.h"

namespace {

int FrameOf(const RankEntry& entry) {
    if (entry.isPlayer) return ProfileHelper::GetPlayerAvatarFrame();
    // Derived from the entry alone, so a made-up player keeps the same frame at every refill. The
    // 3 keeps the divisor above zero for country 0.
    return static_cast<int>((entry.score + entry.rank % (entry.country + 3)) %
                            std::ssize(DataTexture::Get().ListProfileFrame));
}

}  // namespace

void ItemTopChart::Init(const RankEntry& entry) {
    rankText->SetText(std::to_string(entry.rank));
    kit::ShowName(*nameRankText, entry.name);
    scoreText->SetText(Strings::GroupThousands(entry.score));
    flag->SetSprite(FlagData::Get().flags.at(entry.country));
    // A podium label has no avatar or background, so their references are unset there.
    if (form_ == Form::Podium) return;
    avatar->Show(entry.ava, FrameOf(entry));
    bg->SetSprite(kit::Piece("card", entry.isPlayer ? kit::Gold : kit::Cream));
}
