// A plot of a map. Gold flows into it while the player holds it, and its building rises with the gold.
#pragma once

#include "engine/scene/Component.h"

class Animator;
class PriceSign;
class RisingBuilding;

class BuildingPlot : public Component {
public:
    int cost = 0;
    int paid = 0;
    // Seconds in which the rest is paid, unless that is slower than `minPay` gold a second.
    float buildTime = 2;
    float minPay = 50;
    // It pays from a budget of its own, and not from the wallet.
    bool isTutorial = false;

    // Set by the map's builder
    Ref<Animator> finishAnimation;
    // The building site.
    Ref<Node> plot;
    Ref<PriceSign> sign;
    Ref<RisingBuilding> targetRenderer;

    bool Finished() const { return cost - paid <= 0; }
    void Init();
    void StartBuild();
    void StopBuild();

private:
    void Update() override;
    void Pay(float step);
    void FinishBuild();
    void UpdateVisual();

    // What was left to pay when this run began.
    int buildValue = 0;
    float paidFloat = 0;
    bool isBuilding = false;
    int goldReverse = 0;
};
