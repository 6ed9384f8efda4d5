/*
 * Dresses bars and the panel in the equipped skins, at Start and again whenever the player equips
 * one. A bar's colour comes from its layer and theme, and changes in campaign mode alone; the
 * panel follows the equipped skin in any mode.
 */
#include "board/pieces/Skins.h"

#include "board/level/BoardMetrics.h"
#include "board/look/PanelLook.h"
#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "core/save/PlayerDataManager.h"
#include "engine/tween/Tween.h"
#include "platform/Random.h"

namespace {

constexpr float kFullyDissolved = 1.1f;

}  // namespace

void BarSkin::Start() {
    ChangeSkin();
    EventBroker::Instance()->OnPlayerEquipSkin.Add(this, &BarSkin::ChangeSkin);
}

void BarSkin::ChangeSkin() {
    if (GameManager::Instance()->GameMode != GameMode::Campain) return;
    const auto theme = SetThemeData();
    // Drawn anew on each call, so a wooden bar may change its tone when a skin is equipped.
    const bool secondTone = Random::Range(0, 2) == 1;
    const int colour = PhysicHelper::IndexOf(m_layer);
    // An index equal to kLayerCount stands for no colour, and the bar then keeps its look, as it
    // does without a theme.
    if (!theme || colour == BoardMetrics::kLayerCount) return;
    const bool hasTwoTones = theme == look::BarTheme::Wood && m_BarID == BarID::BAR;
    // The second tones follow the first ones in the colour list, so colour 2 has its other tone at
    // 2 + kLayerCount.
    bar->SetColour(*theme, hasTwoTones && secondTone ? colour + BoardMetrics::kLayerCount : colour);
}

std::optional<look::BarTheme> BarSkin::SetThemeData() const {
    switch (PlayerDataManager::Instance()->GetIdEquip(TypeEquipment::BAR_THEME)) {
        case 0: return look::BarTheme::Wood;
        case 1: return look::BarTheme::Metal;
        default: return std::nullopt;
    }
}

void BarSkin::DissolveOut(float duration) {
    // The callback holds its own reference to the look, so it doesn't depend on what `bar` refers
    // to later.
    Tweens::Float(bar, 0, kFullyDissolved, duration, [piece = bar](float edge) { piece->SetDissolve(edge); });
}

void BoardController::Build() {
    panel_ = GetNode().Add<look::PanelLook>();
    panel_->SetSize(BoardMetrics::kPanelSize);
}

void BoardController::Start() {
    GetBoard();
    EventBroker::Instance()->OnPlayerEquipSkin.Add(this, &BoardController::GetBoard);
    EventBroker::Instance()->OnDisableAll.Add(this, &BoardController::DisableBoard);
}

void BoardController::GetBoard() {
    panel_->SetSkin(PlayerDataManager::Instance()->GetIdEquip(TypeEquipment::PANEL));
}
