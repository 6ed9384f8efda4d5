/*
 * Builds one block of the road with its number, stars, gift and the dots to the next block, and
 * restyles it as the player advances. Init gives the block a stage number and passes the resulting
 * status to SetBlockLevel, which can also be called alone to change the look later. The Play
 * methods of RoadMap and Stars first hide their parts, then bring them in one after another with
 * tweens.
 */
#include "ui/road/LevelItem.h"

#include "core/flow/StageData.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "progress/profile/ProfileHelper.h"
#include "ui/kit/Palette.h"
#include "ui/map/MapWidgets.h"
#include "ui/tinting/ExtraMaterialManager.h"

namespace Nimbrel::Lobby::LevelMap {
namespace {

constexpr int kDotCount = 3;
constexpr float kDotScale = 1.1f;
// The road's camera stands at z 0 and the blocks at 5000, so a negative z is nearer to it. This
// puts the number, stars and gift in front of the slabs at 0 and -120.
constexpr float kFront = -400;
constexpr Vec3 kNumberNotDone{0, 0, kFront};
constexpr Vec3 kNumberDone{0, 130, kFront};

Node& AddAt(Node& parent, const char* name, Vec3 position) {
    Node& node = parent.AddChild(name);
    node.SetLocalPosition(position);
    return node;
}

SpriteRenderer& AddStar(Node& row, int index) {
    // Index 1 is the middle, so three stars stand at -300, 0 and 300. Being 340 wide, neighbours
    // overlap by 40.
    return AddAt(row, "Star", {(index - 1) * 300, 0, 0}).Add<SpriteRenderer>("icons/star", Vec2(340));
}

MeshRenderer& AddSlab(Node& block, float side, float z) {
    return AddAt(block, "Slab", {0, 0, z}).Add<MeshRenderer>(MeshShapes::RoundedBox({side, side, 400}, 180));
}

class WorldStarMap : public StarMap {
    void Build() override {
        for (int i = 0; i < kStarCount; ++i) starsOn.push_back(AddStar(GetNode(), i).GetNode());
    }
};

}  // namespace

void RoadMap::Build() {
    for (int i = 0; i < kDotCount; ++i) {
        // The dots stand at 39, 50 and 61 percent of the way to the next block, evenly around its
        // middle.
        Node& dot = AddAt(GetNode(), "Dot", Vec3(toNextBlock_ * (0.39f + 0.11f * i), 0));
        dot.Add<MeshRenderer>(MeshShapes::RoundedBox(Vec3(130), 40), Material{.colour = kit::Mid(kit::Gold)});
        activePoints.push_back(dot);
    }
}

void RoadMap::Init(bool active) {
    for (const auto& dot : activePoints) {
        dot->SetActive(active);
        dot->SetLocalScale(kDotScale);
    }
}

void RoadMap::Play(float delayTime) {
    for (int i = 0; i < std::ssize(activePoints); ++i) {
        Node& dot = *activePoints[i];
        dot.SetActive(false);
        dot.SetLocalScale(1.5f);
        // Dot i appears 0.15 + 0.125 * i seconds after delayTime, so at 0.15, 0.275 and 0.4. It
        // then shrinks from 1.5 to its resting scale and makes five full turns, each step taking
        // 0.1 seconds.
        Tweens::Sequence(dot)
            .AppendInterval(0.125f * i + 0.15f + delayTime)
            .AppendCallback([&dot] { dot.SetActive(true); })
            .Append(Tweens::Scale(dot, kDotScale, 0.1f))
            .Append(Tweens::LocalRotate(dot, Vec3(0, 0, -1800), 0.1f, RotateMode::Beyond360));
    }
}

void Stars::Build() {
    for (int i = 0; i < StarMap::kStarCount; ++i) stars.push_back(AddStar(GetNode(), i));
}

void Stars::Init(int star) {
    // Stars are hidden by alpha rather than switched off, which lets Play fade them in. A value of
    // 2 leaves the first two visible.
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->colour = Color::White().WithAlpha(i < star ? 1 : 0);
}

void Stars::Play(int count) {
    Init(0);
    for (int i = 0; i < std::ssize(stars); ++i) {
        SpriteRenderer& star = *stars[i];
        star.GetNode().SetLocalScale(0);
        if (i >= count) continue;
        // Each star starts 0.2 seconds after the one before and grows slightly later than it fades
        // in. For i = 1 the fade begins at 0.35 and the growth at 0.4.
        Tweens::Float(star, 0, 1, 0.15f, [&star](float alpha) { star.colour.a = alpha; }).Delay(0.2f * i + 0.15f);
        Tweens::Scale(star.GetNode(), 1.f, 0.2f).SetEase(Ease::OutBack).Delay(0.2f * i + 0.2f);
    }
}

void LevelItem::Build() {
    Node& block = GetNode();
    _rendererBorder = AddSlab(block, kSide, 0);
    // The inner slab is 160 smaller and lies nearer to the camera, so the border slab shows as a
    // rim of 80 on each side.
    _rendererBlock = AddSlab(block, kSide - 160, -120);
    txtLevel = AddAt(block, "Number", kNumberNotDone).Add<TextRenderer>();
    txtLevel->SetFontSize(440);
    StarMap = AddAt(block, "Stars", {0, -270, kFront}).Add<WorldStarMap>();
    RoadMap = block.AddChild("Dots").Add<Lobby::LevelMap::RoadMap>(toNextBlock_);
    reward =
        AddAt(block, "Reward", {kSide * 0.8f, 0, kFront}).Add<SpriteRenderer>("icons/gift_purple", Vec2(640)).GetNode();
}

void LevelItem::Init(int number) {
    level = number;
    SetActive(level > 0);
    // A hidden block has no valid stage number, so nothing may be looked up for it.
    if (level <= 0) return;
    txtLevel->SetText(std::to_string(level));
    // The gift stands on the block after a hard stage until the player gets there. If stage 10 is
    // hard, block 11 carries it while the current stage is 10 or lower.
    reward->SetActive(level > 1 && StageData::IsHardStageNumber(level - 1) && StageData::DisplayStage() < level);
    SetBlockLevel(StatusOf(level, StageData::DisplayStage()));
}

void LevelItem::SetBlockLevel(StatusLevel status) {
    using enum StatusLevel;
    const bool passed = status == DONE || status == LASTDONE;
    StarMap->SetActive(passed);
    StarMap->Init(ProfileHelper::GetLevelStar(level));
    // LASTDONE counts as passed but keeps its dots hidden, because LevelMap::PlayAnimation brings
    // them in.
    RoadMap->Init(status == DONE);
    txtLevel->GetNode().SetLocalPosition(passed ? kNumberDone : kNumberNotDone);

    const bool rewarding = StageData::IsHardStageNumber(level);
    // A hard stage is red in every status. Otherwise gold marks the current stage and the one just
    // finished.
    const kit::Hue border = rewarding ? kit::Red : (status == NOW || status == LASTDONE ? kit::Gold : kit::Wood);
    ChangeColor(*_rendererBorder, kit::Light(border));
    ChangeColor(*_rendererBlock, kit::Mid(rewarding ? kit::Red : (status == LOCK ? kit::Grey : kit::Green)));
    txtLevel->paint.colour = rewarding || status != LOCK ? Color::White() : kit::Dark(kit::Grey);
}

void LevelItem::ChangeColor(MeshRenderer& renderer, Color colour) {
    renderer.material = ExtraMaterialManager::Instance()->GetColorMat(renderer.material, colour);
}

}  // namespace Nimbrel::Lobby::LevelMap
