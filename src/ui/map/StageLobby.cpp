#include "ui/map/StageLobby.h"

#include "progress/rankings/RankGenerators.h"
#include "progress/skins/MascotAnimation.h"
#include "ui/kit/Kit.h"

void StageLobby::Build() {
    // As on a podium: the first in the middle, and highest.
    for (const Vec2& place : {Vec2(0, 40), Vec2(-200, 0), Vec2(200, -20)})
        mascots.push_back(kit::Box(*this).Add<MascotAnimation>("Mascot", {180, 240}).At(place.x, place.y));
}

void StageLobby::Init() {
    for (int i = 0; i < std::ssize(mascots); ++i) mascots[i]->Init(ContentGlobalHelper::CalculateRankAvatar(i + 1));
}
