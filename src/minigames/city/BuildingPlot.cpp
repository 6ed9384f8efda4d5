/*
 * Pays for a building frame by frame between StartBuild and StopBuild. Update works out the step,
 * Pay books it in whole gold, and UpdateVisual shows the result. Init must run once cost and paid
 * are known, and before any building starts.
 */
#include "minigames/city/BuildingPlot.h"

#include "core/flow/GameManager.h"
#include "engine/animation/Animator.h"
#include "minigames/city/CityBuilderManager.h"
#include "minigames/city/look/PlotLooks.h"

void BuildingPlot::Init() {
    goldReverse = cost;
    paidFloat = static_cast<float>(paid);
    UpdateVisual();
    if (Finished()) plot->SetActive(false);
}

void BuildingPlot::StartBuild() {
    if (Finished()) return;
    // Fixed for the whole run, so the flow stays even and does not slow down as the rest shrinks.
    buildValue = cost - paid;
    isBuilding = true;
    paidFloat = static_cast<float>(paid);
    CityBuilderManager::Instance()->PlayConstructionSound();
}

void BuildingPlot::StopBuild() {
    isBuilding = false;
    CityBuilderManager::Instance()->StopConstructionSound();
}

void BuildingPlot::Update() {
    if (!isBuilding) return;
    const int available = isTutorial ? goldReverse : GameManager::Instance()->Profile().GetGold();
    if (available <= 0) {
        StopBuild();
        return;
    }
    // With 300 gold left and 2 seconds, 150 flow each second. With 60 left it would be 30, so
    // minPay raises it to 50.
    const float rate = std::max(static_cast<float>(buildValue) / buildTime, minPay);
    Pay(std::min(rate * Time::Delta(), static_cast<float>(available)));
    UpdateVisual();
    if (Finished()) FinishBuild();
}

void BuildingPlot::Pay(float step) {
    paidFloat = std::min(paidFloat + step, static_cast<float>(cost));
    // The fraction stays in paidFloat until it makes a whole coin: from 10.4, a step of 0.8 leads
    // to 11.2 and pays 1. Frames that complete no coin touch neither wallet nor save.
    const int gold = static_cast<int>(paidFloat) - paid;
    if (gold == 0) return;
    goldReverse -= gold;
    if (!isTutorial) GameManager::Instance()->Profile().AddGold(-gold, "construct_building");
    paid += gold;
    // In the frame in which the wallet is saved, so that a kill cannot take the gold and lose the payment.
    CityBuilderManager::Instance()->SaveData();
}

void BuildingPlot::FinishBuild() {
    isBuilding = false;
    CityBuilderManager& manager = *CityBuilderManager::Instance();
    manager.UpdateProgressDisplay();
    plot->SetActive(false);
    finishAnimation->Play(PlotLooks::kFinishClip);
    manager.PlayFinishSound();
}

void BuildingPlot::UpdateVisual() {
    // A plot that costs nothing counts as finished, which also avoids a division by zero.
    const float progress = Finished() ? 1 : paidFloat / static_cast<float>(cost);
    if (targetRenderer) targetRenderer->SetProgress(progress);
    sign->Show(cost - paid, progress);
}
