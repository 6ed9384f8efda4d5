/*
 * Fills the racers' views from the standings. ShowStandings hands each row a racer, and
 * LevelRacer::Init sets its texts, skin and, if asked, its place on the track. Index 0 is the
 * player throughout, and the opponents count from 1.
 */
#include "liveops/events/race/LevelRacer.h"

#include "core/save/PlayerDataManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "liveops/events/race/RaceHelper.h"
#include "progress/profile/ProfileHelper.h"
#include "progress/skins/MascotAnimation.h"
#include "progress/skins/ShopEventData.h"
#include "ui/kit/Widgets.h"

using namespace Nimbrel::Challenge::Race;

namespace {

constexpr Color kPlayerInk{0, 1, 0, 1};
constexpr float kFillSeconds = 0.3f;

// Seeded by the race's start, so that an opponent looks the same throughout.
int OpponentSkin(int index) {
    const DateTime start = RaceHelper::GetTimeStartRace();
    const int seed = start.Minute() + 60 * start.Second();
    // A race begun at 5 minutes and 30 seconds past the hour gives the seed 1805, so with 10 skins
    // opponents 1 to 4 wear 8, 1, 4 and 7. The skin table must not be empty.
    return (seed + 3 * index) % static_cast<int>(ShopEventData::Get().BoltDatas.size());
}

}  // namespace

void LevelRacer::Init(int index, int levels, bool IsPlayer, bool isSetMascotPosition) {
    level = levels;
    isPlayer = IsPlayer;
    // BuildToken makes neither of these texts, so their Refs must not be used for a token.
    if (look_ != Look::Token) {
        txtLevel->SetText(std::to_string(level));
        kit::SetLabel(*txtWordLevel, level == 1 ? "Race/Level" : "Race/Levels");
    }
    imageTag->SetEnabled(isPlayer);
    txtPlayer->SetColour(isPlayer ? kPlayerInk : Color::White());
    txtPlayer->SetPlainText(index == 0 ? ProfileHelper::GetPlayerName() : RaceHelper::GetNamePlayersInRace(index));
    mascotAnimation->Init(index == 0 ? PlayerDataManager::Instance()->GetIdEquip(TypeEquipment::BOLT)
                                     : OpponentSkin(index));
    if (!isSetMascotPosition) return;
    // The track ends halfway between the leader and the target, which spreads a young race out.
    const int target = RaceHelper::GetRaceLevelLimit();
    // With a target of 10 and a leader at 2, the track ends at 6, so the leader stands a third of
    // the way along. With the leader at 10 it ends at 10. The target is at least 1, so the divisor
    // is not zero.
    SetMascotPosition(level / std::min((RaceHelper::GetHighLevel() + target) / 2.f, static_cast<float>(target)));
}

void LevelRacer::SetMascotPosition(float share) {
    const Vec2 begin = beginTransform->AnchoredPosition();
    mascotTransform->SetAnchoredPosition(begin + Clamp01(share) * (endTransform->AnchoredPosition() - begin));
}

// Needs Init first, with the mascot placed, since it reads isPlayer and the mascot's position and
// replaces the name that Init wrote.
void LevelRacer::ActiveTxtPlayer(Node& parentTextLevel) {
    imageTag->SetEnabled(isPlayer);
    txtPlayer->SetActive(isPlayer);
    if (!isPlayer) return;
    txtPlayer->SetColour(Color::White());
    kit::SetLabel(*txtPlayer, "Race/You");
    parentTextLevel.SetAnchoredPosition({mascotTransform->AnchoredPosition().x, parentTextLevel.AnchoredPosition().y});
    GetNode().SetAsLastSibling();
}

void Nimbrel::Challenge::Race::ShowStandings(const std::vector<Ref<LevelRacer>>& rows, bool isSetMascotPosition) {
    const auto racers = RaceHelper::GetStandings();
    // Rows and racers are paired by index, so there may be no more rows than the five racers.
    for (int i = static_cast<int>(rows.size()) - 1; i >= 0; --i)
        rows[i]->Init(racers[i].index, racers[i].progress, racers[i].index == 0, isSetMascotPosition);
}

void IconRaceEndGame::InitBoard() {
    txtLevel->SetText(std::to_string(RaceHelper::GetPlayerProgress()));
    ShowStandings(levelRacers, true);
    for (const auto& racer : levelRacers) racer->ActiveTxtPlayer(*parentTextLevel);
}

void UIIconRaceEndGame::UpdateProgressRace() {
    const auto levels = static_cast<float>(RaceHelper::GetPlayerProgress());
    // A fill still running from an earlier call would overwrite the starting amount set next.
    Tweens::Kill(progress);
    progress->SetFillAmount(levels - 1);
    Tweens::Fill(*progress, levels, kFillSeconds).Unscaled();
}
