/*
 * Draws one stage of the map and moves it between its looks. Init stores the number,
 * GetStageStatus compares it with the player's current stage, and SetStageStatus puts the parts
 * back to a neutral state through ResetDefault before applying what the status changes. The
 * animations start from the look already there and leave _statusLevel alone, so a status set
 * afterwards settles the node. Build has to come first, since it creates the parts and records
 * their resting positions.
 */
#include "ui/map/StageItem.h"

#include "core/flow/GameManager.h"
#include "core/sound/SoundManager.h"
#include "engine/ui/UiTweens.h"
#include "liveops/events/solo/EventSoloData.h"
#include "platform/Log.h"
#include "progress/profile/ProfileHelper.h"
#include "ui/kit/Kit.h"
#include "ui/map/MapWidgets.h"
#include "ui/shell/UiController.h"

namespace Nimbrel::Lobby::LevelMap {
namespace {

using enum StatusLevel;

constexpr float kCurrentScale = 1.2f;
constexpr float kNumberOutline = 8;
constexpr float kBadgeRise = 40;

}  // namespace

void StageItem::Build() {
    const kit::Box item(*this);
    glow_ = item.Glow(520, Color::Hex(0xffe04a, 0.7f)).Pulse(0.08f);
    _milestoneFx = item.Add<MilestoneFx>("Burst").Hidden();
    giftBoxAnimation = item.Add<BoxLobbyAnimation>("Gift", Vec2(150)).At(190, 4);
    imgHardLevel = item.Icon("map/flame", 104).At(-186, 22);
    imgHardLevelAnimation = item.Icon("map/flame", 124).At(-186, 30).Pulse();
    txtHardLevelAnimation = item.Label("Lobby/Hard", {.size = 36, .width = 140, .outline = kit::Red}).At(-186, -44);

    const auto info = item.Group("Info");
    stageInfo = info;
    const auto button = info.BareButton("btnReplay", Vec2(176));
    btnReplay = button;
    imgItemFrame = button.Image(Frame(LOCK));
    imgAimationFrame = button.Image(Frame(LOCK));
    txtStage = button.Text({}, {.size = 76, .width = 128}).At(0, 8);
    imgTick = button.Icon("icons/tick", 112).At(0, 14);
    starMap = info.Add<StarMap>("Stars", {210, 90}).At(0, -82);
    x2Reward = info.Badge("x2", kit::Purple).At(76, 66).Hidden();

    // Taken once, before a tween can move anything; ResetDefault returns the number and the flame
    // badge to these points.
    defaultTextStagePos = txtStage->GetNode().AnchoredPosition();
    defaultImgTextLevelHardPos = imgHardLevel->GetNode().AnchoredPosition();
}

void StageItem::Start() {
    btnReplay->OnClick(this, &StageItem::ReplayButtonOnClick);
}

void StageItem::Init(int stageNumber, bool isLevelMapEndGame) {
    SetActive(stageNumber > 0);
    // A hidden node keeps its former number and status, because nothing below runs for it.
    if (stageNumber <= 0) return;
    _stageNumber = stageNumber;
    _isLevelMapEndgame = isLevelMapEndGame;
    txtStage->SetText(std::to_string(stageNumber));
    ReInitStatus();
}

StatusLevel StageItem::GetStageStatus(int stageIndex) const {
    // On the end-of-level map with DisplayStage() at 12, the current stage counts as 11: stage 10
    // is DONE, 11 is NOW and 12 is LOCK. Elsewhere 12 itself would be NOW.
    return StatusOf(stageIndex, StageData::DisplayStage() - (_isLevelMapEndgame ? 1 : 0));
}

void StageItem::ReInitStatus() {
    SetStageStatus(GetStageStatus(_stageNumber));
}

// The enum is written with its namespace because inside the class the plain name finds the method
// StatusLevel().
void StageItem::SetStageStatus(Lobby::LevelMap::StatusLevel status) {
    _statusLevel = status;
    SetStageStatus();
}

void StageItem::SetStageStatus() {
    // Must come first: it hides or resets parts that the branches below switch on, and would undo
    // their work if it ran last.
    ResetDefault();
    imgItemFrame->SetSprite(Frame(_statusLevel));
    imgItemFrame->SetNativeSize();
    OutlineNumber(_statusLevel);
    if (_statusLevel == DONE) {
        btnReplay->SetEnabled(!_isLevelMapEndgame);
        imgTick->SetActive(true);
        txtStage->SetActive(false);
        starMap->Init(ProfileHelper::GetLevelStar(_stageNumber));
        starMap->SetActive(true);
        giftBoxAnimation->SetBoxOpened();
        imgHardLevel->SetActive(false);
        txtHardLevelAnimation->SetActive(false);
    } else if (_statusLevel == NOW) {
        giftBoxAnimation->SetCurrentLevelBox();
        stageInfo->SetLocalScale(kCurrentScale);
        glow_->SetActive(true);
    } else {
        giftBoxAnimation->SetBoxClose();
    }
}

void StageItem::ResetDefault() {
    // Before the resets, or a tween still running could write its own alpha, scale or position
    // over them.
    Tweens::Kill(this);
    const auto reset = [](Graphic& part, bool shown) {
        part.SetActive(shown);
        part.SetAlpha(1);
        part.GetNode().SetLocalScale(1);
    };
    reset(*txtStage, true);
    reset(*imgTick, false);
    reset(*imgAimationFrame, false);
    reset(*imgHardLevel, IsHardStage());
    reset(*imgHardLevelAnimation, false);
    reset(*txtHardLevelAnimation, IsHardStage());
    txtStage->GetNode().SetAnchoredPosition(defaultTextStagePos);
    imgHardLevel->GetNode().SetAnchoredPosition(defaultImgTextLevelHardPos);
    // Switched off, not made uninteractable, which would turn the node grey.
    btnReplay->SetEnabled(false);
    starMap->SetActive(false);
    giftBoxAnimation->SetActive(IsHardStage());
    stageInfo->SetLocalScale(1);
    x2Reward->SetActive(Event::Solo::EventSoloData::Halloween().IsActiveCurrentEvent());
    glow_->SetActive(false);
}

Sprite StageItem::Frame(Lobby::LevelMap::StatusLevel status) const {
    // The first three sprites serve ordinary stages, the next three hard ones. A finished hard
    // stage gives 3 + 1 = 4, the hard green node; a locked ordinary one gives 0 + 2 = 2, the grey
    // node.
    return data.ItemFrameSprites[(IsHardStage() ? 3 : 0) + (status == NOW ? 0 : (status == DONE ? 1 : 2))];
}

void StageItem::OutlineNumber(Lobby::LevelMap::StatusLevel status) {
    const Color ink = kit::Dark(status == NOW ? kit::Orange : (IsHardStage() ? kit::Red : kit::Grey));
    txtStage->SetOutline(kNumberOutline, ink);
    txtStage->SetShadow({0, -4}, ink);
}

void StageItem::PlayAnimationLevelDone() {
    imgTick->SetAlpha(0);
    imgTick->GetNode().SetLocalScale(3);
    imgTick->SetActive(true);
    // The new frame fades in over the old one, which keeps its sprite until the next
    // SetStageStatus.
    imgAimationFrame->SetSprite(Frame(DONE));
    imgAimationFrame->SetAlpha(0);
    imgAimationFrame->SetActive(true);
    txtStage->SetActive(false);

    // The tick waits 0.2 s and shrinks from 3 to 1 in 0.5 s, so it lands at 0.7 s; the stars are
    // appended after it.
    Tweens::Sequence(this)
        .Append(Tweens::Fade(*imgAimationFrame, 1, 0.25f))
        .Join(Tweens::Fade(*imgTick, 1, 0.2f).Delay(0.2f).SetEase(Ease::InCubic))
        .Join(Tweens::Scale(imgTick->GetNode(), 1.f, 0.5f).Delay(0.2f).SetEase(Ease::InCubic))
        .Join(Tweens::Fade(*imgHardLevel, 0, 0.33f).Delay(0.1f))
        .Join(
            Tweens::AnchorMoveY(imgHardLevel->GetNode(), defaultImgTextLevelHardPos.y + kBadgeRise, 0.33f).Delay(0.1f))
        .AppendCallback([this] {
            starMap->SetActive(true);
            starMap->PlayAnimation(ProfileHelper::GetLevelStar(_stageNumber), 0.5f);
        })
        .Join(Tweens::Fade(*txtHardLevelAnimation, 0, 0.5f).Delay(0.2f))
        .Id("level_done")
        .Unscaled();
}

void StageItem::PlayAnimationLevelReach(bool isScaleDown) {
    glow_->SetActive(!isScaleDown);
    if (isScaleDown) {
        Tweens::Scale(*stageInfo, 1.f, 0.3f).Target(this);
        return;
    }
    imgAimationFrame->SetSprite(Frame(NOW));
    imgAimationFrame->SetAlpha(1);
    imgAimationFrame->SetActive(true);
    imgHardLevelAnimation->SetActive(IsHardStage());
    imgHardLevel->SetActive(false);
    OutlineNumber(NOW);

    // Here the frame and the number grow by themselves, while SetStageStatus puts them back to 1
    // and scales the whole of stageInfo. Both ways end at kCurrentScale, so the node keeps its
    // size when the status is set after the animation.
    Node& frame = imgAimationFrame->GetNode();
    Tweens::Sequence(this)
        .Append(Tweens::Scale(frame, 1.4f, 0.3f).SetEase(Ease::OutQuart))
        .Append(Tweens::Scale(frame, kCurrentScale, 0.3f))
        .Join(Tweens::Scale(txtStage->GetNode(), kCurrentScale, 0.3f))
        .Id("level_reach");
    Log::Info("Done Animation Reach");
}

void StageItem::PlayMileStoneFx() {
    _milestoneFx->PlayAnimation();
    Tweens::DelayedCall(this, 0.3f, [this] { SoundManager::Instance()->PlayFxSound(data.FXSoundReach, 1); });
}

void StageItem::PlayClaimChest() {
    giftBoxAnimation->PlayOpenAnimation();
}

void StageItem::SetTextTween() {
    // Has no end of its own; being targeted at the item, it stops with the Kill in ResetDefault.
    Tweens::Scale(txtStage->GetNode(), 1.1f, 0.6f).Loops(Tween::kForever, LoopType::Yoyo).Id("text_tween").Target(this);
}

void StageItem::ReplayButtonOnClick() {
    GameManager::Instance()->UiController()->OpenPopupReplayLevel(_stageNumber);
}

}  // namespace Nimbrel::Lobby::LevelMap
