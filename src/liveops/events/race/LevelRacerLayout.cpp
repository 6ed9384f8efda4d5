/*
 * Builds the nodes of a racer in one of three looks, and the win screen's board of tokens. All
 * looks share BuildRunner, which sets the two ends between which SetMascotPosition moves the
 * mascot. The remaining Refs depend on the look, and LevelRacer::Init relies on that.
 */
#include "liveops/events/race/LevelRacer.h"
#include "liveops/events/race/RaceHelper.h"
#include "progress/skins/MascotAnimation.h"
#include "ui/kit/Kit.h"

using namespace Nimbrel::Challenge::Race;

namespace {

constexpr const char* kMedals[] = {"rankings/medal_gold", "rankings/medal_steel", "rankings/medal_wood"};

void AddPlace(const kit::Box& row, int place) {
    const auto holder = row.Group("Place", Vec2(96)).Left(62, 4);
    // Places count from 0, so the first three get a medal and the fourth shows just the number 4.
    if (place < std::ssize(kMedals)) holder.Icon(kMedals[place], 96);
    holder.Text(std::to_string(place + 1), {.size = 44, .outline = kit::Navy});
}

}  // namespace

void LevelRacer::Build() {
    const kit::Box box(*this);
    switch (look_) {
        case Look::Lane: return BuildLane(box);
        case Look::Result: return BuildResult(box);
        case Look::Token: return BuildToken(box);
    }
}

void LevelRacer::BuildRunner(const kit::Box& box, float height, Vec2 begin, float endX) {
    beginTransform = box.Group("Begin", Vec2(1)).At(begin.x, begin.y);
    // Shares its height with the start, so the mascot moves only sideways.
    endTransform = box.Group("End", Vec2(1)).At(endX, begin.y);
    const auto mascot = box.Add<MascotAnimation>("Mascot", Vec2(0.75f, 1) * height).At(begin.x, begin.y);
    mascot->playAnimation = false;
    mascotAnimation = mascot;
    mascotTransform = mascot;
}

void LevelRacer::BuildLane(const kit::Box& box) {
    box.Card(GetNode().Size(), kit::Navy);
    // Lies over the navy card at the same size; Init enables it for the player alone, which turns
    // that row blue.
    imageTag = box.Card(GetNode().Size(), kit::Blue);
    AddPlace(box, place_);
    txtPlayer = box.Text({}, {.size = 34, .width = 500, .align = HAlign::Left}).Left(380, 60);
    box.Image("race/lane").At(-4, -24);
    // The lane is 464 long, so a share of 0.5 puts the mascot at -6.
    BuildRunner(box, 106, {-238, -18}, 226);
    txtLevel = box.Text({}, {.size = 64, .width = 110}).Right(76, 26);
    txtWordLevel = box.Text({}, {.size = 28, .width = 110, .plain = true}).Right(76, -30);
}

void LevelRacer::BuildResult(const kit::Box& box) {
    box.Card(GetNode().Size(), kit::Navy);
    imageTag = box.Card(GetNode().Size(), kit::Blue);
    AddPlace(box, place_);
    // Start and end are the same point, so the mascot stays put whatever its share.
    BuildRunner(box, 104, {-236, 8}, -236);
    txtPlayer = box.Text({}, {.size = 40, .width = 350, .align = HAlign::Left}).At(0, 4);
    txtLevel = box.Text({}, {.size = 54, .width = 76, .align = HAlign::Right}).Right(186, 4);
    txtWordLevel = box.Text({}, {.size = 30, .width = 110, .align = HAlign::Left, .plain = true}).Right(82, 0);
}

void LevelRacer::BuildToken(const kit::Box& box) {
    // A little apart, so that racers on the same level can all be seen.
    const float stagger = -16.f * place_;
    // Both ends shift alike, so each track is 740 long and equal levels stay 16 apart: place 0
    // runs from -350 to 390, place 4 from -414 to 326.
    BuildRunner(box, 112, {-350 + stagger, 6}, 390 + stagger);
    // Attached to the mascot, so the tag moves along with it.
    const auto tag = kit::Box(*this, *mascotTransform).Pill({104, 42}, kit::Mid(kit::Green)).At(0, 72);
    imageTag = tag;
    txtPlayer = tag.Text({}, {.size = 30, .outline = kit::Green});
}

void IconRaceEndGame::Build() {
    const kit::Box box(*this);
    box.Image("race/lane", {900, 80}).At(0, -26);
    box.Icon("race/flags", 110).At(450, 20);
    const auto racers = box.Group("Racers");
    // Runs up to and including OPPONENT_COUNT, because the player needs a token too.
    for (int place = 0; place <= RaceHelper::OPPONENT_COUNT; ++place)
        levelRacers.push_back(racers.Add<LevelRacer>("Racer", {}, LevelRacer::Look::Token, place));
    const auto label = box.Badge({}, kit::Green, {76, 52}).At(0, -72);
    // The badge is kept twice: as a node that ActiveTxtPlayer moves to the player's x, and as the
    // text that InitBoard writes.
    parentTextLevel = label;
    txtLevel = label;
}
