/*
 * Lays out the road's blocks and moves the avatar and the camera along them. The blocks stay where
 * Build puts them, and Init slides a window of stage numbers over them so that the current stage
 * lands on currentIndex. PlayAnimation then runs the stars, the dots and the jump, and ends in
 * ChangeColorItemLevel. These steps rely on currentIndex, so Init has to come first.
 */
#include "ui/road/LevelMap.h"

#include "core/flow/GameManager.h"
#include "core/flow/Statistic.h"
#include "core/save/PlayerDataManager.h"
#include "core/sound/SoundData.h"
#include "core/sound/SoundManager.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "liveops/rewards/end_level/EndLevelChestData.h"
#include "progress/catalog/DataTexture.h"
#include "progress/profile/ProfileHelper.h"
#include "ui/map/MapWidgets.h"
#include "ui/road/LevelItem.h"

namespace Nimbrel::Lobby::LevelMap {
namespace {

constexpr float kWorldPerUnit = 0.001f;
constexpr int kBlockCount = 13;
// The road winds in threes, so the current stage is on one of three blocks, by its number modulo 3.
constexpr int kFirstCurrentBlock = 6;
constexpr float kBlockX[] = {-700, 700, 0};
constexpr float kCameraY[] = {2800, 4700, 6400};
// Where the camera waits before the advance is played; ChangeColorItemLevel then glides it to the
// entry of kCameraY for the same bend.
constexpr float kCameraYBeforeAdvance[] = {2000, 3680, 5600};
constexpr float kJumpSeconds = 0.5f;
constexpr float kJumpHeight = 0.33f;

int Bend() {
    return StageData::DisplayStage() % 3;
}

Vec3 BlockPlace(int index) {
    // Block 6 lies at y 2900 and each further one 1800 higher, so block 7 is at x 700 and y 4700.
    return {kBlockX[index % 3], 2900 + 1800 * (index - kFirstCurrentBlock), 5000};
}

}  // namespace

void LevelMap::Build() {
    Node& road = GetNode();
    road.SetLocalScale(kWorldPerUnit);
    cam = road.AddChild("Camera").Add<Camera>();
    cam->orthographic = true;
    cam->depth = 1;
    cam->cullingMask = MaskOf(road.Layer());
    for (int i = 0; i < kBlockCount; ++i) {
        Node& block = road.AddChild("Block");
        block.SetLocalPosition(BlockPlace(i));
        // The block needs the offset to its neighbour to place its dots. For the last block, the
        // place of a neighbour that is not built is worked out in the same way.
        levelItems.push_back(block.Add<LevelItem>(Vec2(BlockPlace(i + 1) - BlockPlace(i))));
    }
    avatar = road.AddChild("Avatar").Add<SpriteRenderer>(Sprite(), Vec2(700), 1);
}

Node& LevelMap::Avatar() const {
    return avatar->GetNode();
}

float LevelMap::PlaneZ() const {
    return levelItems.front()->GetNode().Position().z;
}

LevelItem* LevelMap::BlockAt(Vec3 point) const {
    // The square is in the block's own units, from -550 to 550, so the point is first taken out of
    // world space. Hidden blocks are passed over.
    const Rect face{Vec2(-LevelItem::kSide / 2), Vec2(LevelItem::kSide / 2)};
    for (const auto& item : levelItems)
        if (item->ActiveSelf() && face.Contains(item->GetNode().InverseTransformPoint(point))) return item.Get();
    return nullptr;
}

Vec3 LevelMap::StandOn(int index) const {
    // In the block's units, this is 70 above its upper edge at 550 and well in front of its face.
    return levelItems[index]->GetNode().TransformPoint({0, 620, -600});
}

void LevelMap::Init() {
    avatar->sprite = DataTexture::Get().GetIconBolt(PlayerDataManager::Instance()->GetIdEquip(TypeEquipment::BOLT));
    currentIndex = kFirstCurrentBlock + Bend();
    Avatar().SetPosition(StandOn(currentIndex));
    // For stage 14 the bend is 2 and currentIndex 8, so the blocks run from 6 to 18. For stage 2
    // they start at -6, and those numbered below 1 are hidden.
    for (int i = 0; i < kBlockCount; ++i) levelItems[i]->Init(StageData::DisplayStage() - currentIndex + i);

    const bool inLobby = GameManager::Instance()->CurrentGameState() == GameState::LOBBY;
    cam->GetNode().SetLocalPosition({0, (inLobby ? kCameraY : kCameraYBeforeAdvance)[Bend()], 0});
    if (inLobby) return;
    // Has to follow the loop, whose statuses it replaces: the current stage looks locked until the
    // avatar lands on it. currentIndex is at least 6, so there is a block before it.
    levelItems[currentIndex - 1]->SetBlockLevel(StatusLevel::LASTDONE);
    levelItems[currentIndex]->SetBlockLevel(StatusLevel::LOCK);
}

void LevelMap::PlayAnimation() {
    const LevelItem& finished = *levelItems.at(currentIndex - 1);
    Avatar().SetPosition(StandOn(currentIndex - 1));
    // The field counts stages from 0 and the profile from 1.
    const int stars = ProfileHelper::GetLevelStar(Statistic::GetField(Statistic::ReplayLevelIndex) + 1);
    const float dotsDelay = 0.15f * stars + 0.15f;
    finished.StarMap->Play(stars);
    finished.RoadMap->Play(dotsDelay);
    // The waits grow with the stars, so that the jump comes late in the sequence. Three stars give
    // a dotsDelay of 0.6 and a jump after 1.125 seconds.
    StartRoutine(Jump(dotsDelay + 0.125f * stars + 0.15f, StandOn(currentIndex)));
    // Init shows a gift only on blocks beyond the current stage, so one still owed here has to be
    // switched on.
    if (Reward::EndLevel::EndLevelChestHelper::IsChestOwed()) levelItems[currentIndex]->reward->SetActive(true);
}

Routine LevelMap::Jump(float delay, Vec3 destination) {
    co_await RealSeconds(delay);
    Tweens::LocalRotate(Avatar(), Vec3(0, 0, -360), kJumpSeconds, RotateMode::Beyond360).Unscaled();
    SoundManager::Instance()->PlayFxSound(Sounds::kMascot, 1);
    const Vec3 start = Avatar().Position();
    for (float time = 0; time < kJumpSeconds; time += Time::UnscaledDelta()) {
        const float share = time / kJumpSeconds;
        // The sine is 0 at both ends and 1 halfway, which lifts the straight path into an arc with
        // its top 0.33 world units up.
        Avatar().SetPosition(Lerp(start, destination, share) + GetNode().Up() * (std::sin(share * kPi) * kJumpHeight));
        co_await NextFrame();
    }
    // The loop ends without a step at exactly the full time, so the avatar is placed on the target
    // here.
    Avatar().SetPosition(destination);
    ChangeColorItemLevel();
}

void LevelMap::ChangeColorItemLevel() {
    levelItems.at(currentIndex - 1)->SetBlockLevel(StatusLevel::DONE);
    levelItems[currentIndex]->SetBlockLevel(StatusLevel::NOW);
    // Ends at the height that Init uses in the lobby, so a later Init there does not make the
    // camera jump.
    const Tween glide = Tweens::LocalMove(cam->GetNode(), {0, kCameraY[Bend()], 0}, timeEase).SetEase(Ease::OutBack);
    if (!StageData::IsHardStageNumber(StageData::DisplayStage())) return;
    glide.OnComplete([reward = levelItems[currentIndex]->reward] {
        Tweens::ShakeScale(*reward, 0.8f, {.strength = Vec3(0.5f), .randomness = 30})
            .SetEase(Ease::InQuad)
            .OnComplete([reward] { reward->SetActive(false); });
    });
}

}  // namespace Nimbrel::Lobby::LevelMap
