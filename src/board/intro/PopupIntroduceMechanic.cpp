/*
 * Walks the player through a queue of pages while the game is held paused. Show stores the queue
 * and opens its first page, a press of the button opens the next, and a press with the queue empty
 * closes the popup and resumes the game. The button stays disabled until the page's pop-in has
 * ended.
 */
#include "board/intro/PopupIntroduceMechanic.h"

#include "core/flow/GameManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

namespace {

// A stage's first level begins behind the curtain.
constexpr float kCurtainSeconds = 1;

}  // namespace

void IntroduceElement::Show(Callback<> onActionDone) {
    SetActive(true);
    Tweens::Kill(this);
    const float start = GameManager::Instance()->levelPassInStage == 0 ? kCurtainSeconds : 0;
    const Tween sequence = Tweens::Sequence(this).Unscaled().OnComplete(std::move(onActionDone));
    for (size_t i = 0; i < elements.size(); ++i) {
        elements[i]->SetLocalScale(0.f);
        // With the curtain the first element grows from 1 s to 1.35 s and the others together from
        // 1.2 s to 1.55 s.
        sequence.Insert(start + (i == 0 ? 0 : timeDelay),
                        Tweens::Scale(*elements[i], 1.f, timeAni).SetEase(Ease::OutBack));
    }
}

void PopupIntroduceMechanic::OnCreate() {
    actionBtn->OnClick(this, &PopupIntroduceMechanic::ActionButton);
}

// Not once, on opening: the level's start-up, which is still under way then, resumes the game.
void PopupIntroduceMechanic::Update() {
    if (!GameManager::Instance()->IsPause) GameManager::Instance()->Pause();
}

// The list must hold at least one mechanic, because LoadIntroduce takes its front without asking.
void PopupIntroduceMechanic::Show(std::vector<EMechanicName> mechanics) {
    newMechanics = std::move(mechanics);
    Show(true);
    LoadIntroduce();
}

void PopupIntroduceMechanic::LoadIntroduce() {
    actionBtn->SetInteractable(false);
    for (const auto& page : introduceMechanics) page->SetActive(false);
    introduceMechanics[static_cast<size_t>(newMechanics.front())]->Show([this] { actionBtn->SetInteractable(true); });
    newMechanics.erase(newMechanics.begin());
}

void PopupIntroduceMechanic::ActionButton() {
    if (!newMechanics.empty()) return LoadIntroduce();
    Show(false);
    GameManager::Instance()->Resume();
}
