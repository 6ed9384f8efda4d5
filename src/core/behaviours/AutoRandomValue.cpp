/*
 * Follows the Animator's clip and progress from frame to frame, to draw at most once in each pass
 * through a clip.
 */
#include "core/behaviours/AutoRandomValue.h"

#include "engine/animation/Animator.h"
#include "platform/Random.h"

void AutoRandomValue::LateUpdate() {
    Animator& animator = *Ref<Animator>(GetNode().Get<Animator>());
    // Progress that falls back means the clip began again, so a looping clip draws on each round.
    if (animator.Current() != clip_ || animator.Progress() < progress_) isDrawn_ = false;
    clip_ = animator.Current();
    progress_ = animator.Progress();
    if (isDrawn_ || clip_.empty() || progress_ < percentCompleteBeforeCallTrigger) return;

    // Set before the stop test, so a pass met by stopValue is used up as well.
    isDrawn_ = true;
    if (RoundToInt(animator.GetFloat(valueParameter)) == stopValue) return;
    animator.SetFloat(valueParameter, static_cast<float>(Random::Range(minValue, maxValue + 1)));
    if (!transitionParameter.empty()) animator.SetTrigger(transitionParameter);
}
