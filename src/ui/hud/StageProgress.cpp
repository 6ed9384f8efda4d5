/*
 * Draws a bar as long as the stage has levels and spreads one dot per level over it. Init rebuilds
 * the dots from the current stage, and UpdateProgress only switches their lit marks, so it needs
 * an Init first.
 */
#include "ui/hud/StageProgress.h"

#include "core/flow/GameManager.h"
#include "ui/kit/Kit.h"

namespace {

constexpr float kLengthPerLevel = 30;
constexpr float kDotSide = 30;

}  // namespace

void StageProgress::Build() {
    auto bar = kit::Box(*this).Group("Bar", Vec2(kDotSide));
    // The line is inset by 10 above and below, which leaves it 10 thick behind dots of 30.
    bar.Image({}).Tint(kit::Dark(kit::Navy)).Fill({0, 10, 0, 10});
    bg = bar;
    mileStonePfb = {"MileStone", [this](Node& dot) {
                        dot.SetSizeDelta(Vec2(kDotSide));
                        dot.Add<Image>(kit::Piece("round", kit::Grey));
                        kit::Box(*this, dot).Icon(kit::Piece("round", kit::Green), kDotSide + 4).Hidden();
                    }};
}

void StageProgress::Init() {
    Clear();
    const int count = std::ssize(GameManager::Instance()->CurrentStage.Levels);
    const float width = kLengthPerLevel * static_cast<float>(count);
    bg->SetSizeDelta({width, kDotSide});
    for (int i = 0; i < count; ++i) {
        Node& dot = GetNode().Instantiate(mileStonePfb);
        // The dots run from edge to edge: three levels give a width of 90 and places at -45, 0 and
        // 45. A single level takes the middle, which also avoids dividing by zero.
        const float share = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.5f;
        dot.SetAnchoredPosition({width * (share - 0.5f), 0});
        mileStones.emplace_back(dot);
    }
    UpdateProgress();
}

void StageProgress::Clear() {
    // The list is emptied as it is read, so no reference to a destroyed dot stays behind.
    for (const Ref<Node>& dot : std::exchange(mileStones, {})) dot->Destroy();
}

void StageProgress::UpdateProgress() {
    // The index counts from zero: at 0 the first dot is lit, at 1 the first two.
    for (int i = 0; i < std::ssize(mileStones); ++i)
        mileStones[i]->Child(0).SetActive(GameManager::Instance()->levelPassInStage >= i);
}
