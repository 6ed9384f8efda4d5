/*
 * Keeps the HUD and the result board up to date. The playground pushes the time and the ranking
 * in, whereas health, scope and stick are read anew in each LateUpdate, and the role label follows
 * an event.
 */
#include "minigames/character/playground/PlaygroundScreens.h"

#include "engine/ui/Canvas.h"
#include "minigames/character/Health.h"
#include "minigames/character/PlayerWithHealth.h"
#include "minigames/character/playground/Hero.h"
#include "minigames/character/view/FPSPlayerInput.h"
#include "ui/kit/Kit.h"

namespace playground {
namespace {
constexpr float kKnobTravel = 90;
}

PlaygroundHud::PlaygroundHud(Hero& hero) : hero_(hero) {}

void PlaygroundHud::Start() {
    Character::OnRoleChanged().Add(this, [this](Character&, Role) { ShowRole(); });
    ShowRole();
}

void PlaygroundHud::ShowRole() {
    kit::SetLabel(*role_, "Character/" + EnumName(hero_->Figure().Role()));
}

// Rounds up, so 00:00 appears only when nothing is left: 59.3 shows as 01:00 and 0.2 as 00:01.
void PlaygroundHud::ShowTime(float seconds) {
    const auto whole = static_cast<int>(std::ceil(seconds));
    time_->SetText(fmt::format("{:02}:{:02}", whole / 60, whole % 60));
}

void PlaygroundHud::LateUpdate() {
    health_->SetFillAmount(hero_->Figure().Health()->GetRatio());
    scope_->SetActive(hero_->IsScoped());
    ShowStick();
}

// The stick comes to the finger.
void PlaygroundHud::ShowStick() {
    const FPSPlayerInput& input = *FPSPlayerInput::Instance();
    stick_->SetAnchoredPosition({});
    if (input.IsSteering()) stick_->SetPosition({Canvas::FromScreen(input.touchOrigin), 0});
    const Vec2 drag = input.touchDirection * FPSPlayerInput::kFullDeflection;
    // Limits the knob to kKnobTravel: a drag of 180 is divided by 2 and gives 90, while one of 45
    // is divided by 1 and stays.
    knob_->SetAnchoredPosition(drag / std::max(glm::length(drag) / kKnobTravel, 1.0f));
}

void UiPlaygroundResult::Open(const std::vector<InfoElementLeaderboard>& ranking, bool canRevive) {
    for (size_t i = 0; i < rows_.size(); ++i) rows_[i]->SetLayout(ranking.at(i));
    btnRevive->SetActive(canRevive);
    Show(true);
}

}  // namespace playground
