/*
 * Builds the booster buttons and sends each press either straight to its reward or through a
 * rewarded video first. Freeze and vision keep a flag in Prefs that tells whether the free use is
 * spent, and their video icon follows it. The rewards work through events, and for vision also
 * through a change of render pipeline, so the effect on characters is up to the listeners.
 */
#include "minigames/character/hud/BoosterButtons.h"

#include "core/events/EventBroker.h"
#include "minigames/character/body/SkinChanger.h"
#include "monetisation/ads/NimbrelAdManager.h"
#include "ui/kit/Kit.h"

namespace {

constexpr char kFreezeUsedKey[] = "BoosterFreeze";
constexpr char kVisionUsedKey[] = "VisionSuggestion";
constexpr float kHintLeadIn = 15;
constexpr float kHintInterval = 45;

struct BoosterFace {
    kit::Item<kit::KitButton> button;
    Ref<Node> videoIcon;
};

template <class T>
BoosterFace AddFace(T& owner, Sprite icon) {
    const auto button = kit::Box(owner).IconButton("button", icon, kit::Purple, 140);
    button->OnClick(&owner, &T::Apply);
    return {button, button.Icon("icons/video", 68).TopLeft(12, 12)};
}

template <class T>
void AskForVideo(T* owner, void (T::*reward)(), const char* placement) {
    // The reward runs only from this callback, whose number is not used.
    NimbrelAdManager::ShowAdsReward({owner, [owner, reward](int) { (owner->*reward)(); }}, placement);
}

}  // namespace

void FreezeButton::Build() {
    const BoosterFace face = AddFace(*this, "character/freeze");
    button = face.button;
    videoIcon = face.videoIcon;
}

void FreezeButton::OnEnable() {
    videoIcon->SetActive(Prefs::GetInt(kFreezeUsedKey) != 0);
}

void FreezeButton::Apply() {
    if (Prefs::GetInt(kFreezeUsedKey) != 0) return AskForVideo(this, &FreezeButton::ApplyFree, "video_freeze");
    // From here on this key makes each press ask for a video, and OnEnable show the icon.
    Prefs::SetInt(kFreezeUsedKey, 1);
    ApplyFree();
    videoIcon->SetActive(true);
}

void FreezeButton::ApplyFree() {
    // Or an earlier period's end would cut this one short.
    StopAllRoutines();
    StartRoutine(FreezePeriod());
}

Routine FreezeButton::FreezePeriod() {
    FreezeAllEnemies();
    // A second use 10 seconds in makes the freeze end at 25 seconds, not 15. Listeners then get
    // true twice with no false between, so they must bear a repeat.
    co_await Seconds(kSeconds);
    UnFreezeAllEnemies();
}

void QuestTimeButton::Build() {
    // The video icon needs no field here: it is never switched, as every use costs a video.
    button = AddFace(*this, "icons/extra_time").button;
}

void QuestTimeButton::Apply() {
    AskForVideo(this, &QuestTimeButton::AddTime, "video_quest_time");
}

void QuestTimeButton::AddTime() {
    EventBroker::Instance()->EmitExtendQuestTime();
}

void VisionButton::Build() {
    const BoosterFace face = AddFace(*this, "character/vision");
    button = face.button;
    videoIcon = face.videoIcon;
    suggestHand = kit::Box(*this).Icon("icons/hand", 130).At(10, -90).Bob();
    eyeAsset.seenThroughWalls = MaskOf(SkinChanger::enemyLayer);
}

void VisionButton::OnEnable() {
    // Counting starts at -15 and the hint needs more than 45, so the hand first shows after about
    // 60 seconds.
    current_time = -kHintLeadIn;
    suggestHand->SetActive(false);
    showSuggestion = Prefs::GetInt(kVisionUsedKey) == 0;
    videoIcon->SetActive(!showSuggestion);
}

void VisionButton::Update() {
    if (!showSuggestion) return;
    current_time += Time::Delta();
    if (current_time <= kHintInterval) return;
    // Subtracting keeps the remainder: 45.02 goes on from 0.02.
    current_time -= kHintInterval;
    suggestHand->SetActive(true);
}

void VisionButton::Apply() {
    // Without this, a press while the vision lasts could cost the player a video for nothing.
    if (IsVisionActive) return;
    if (showSuggestion) {
        ShowEnemies();
    } else {
        AskForVideo(this, &VisionButton::ShowEnemies, "video_vision");
    }
}

void VisionButton::ShowEnemies() {
    IsVisionActive = true;
    RenderPipeline::Instance()->Use(eyeAsset);
    EventBroker::Instance()->EmitShowEnemy();
    SetActive(false);
    // Only the free use goes past this line, to be recorded as spent.
    if (!std::exchange(showSuggestion, false)) return;
    Prefs::SetInt(kVisionUsedKey, 1);
    videoIcon->SetActive(true);
}

// This does not bring the button back. Whoever wants it shown has to activate it.
void VisionButton::HideEnemies() {
    IsVisionActive = false;
    RenderPipeline::Instance()->Use(defaultAsset);
    EventBroker::Instance()->EmitHideEnemy();
}
