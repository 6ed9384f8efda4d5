// What is seen of a plot: the building that rises, the site around it, and the sign with its price.
#pragma once

#include "engine/scene/Component.h"
#include "minigames/city/look/BlockModel.h"

class BuildingPlot;
class SpriteRenderer;
class TextRenderer;

// Solid up to a share of its height, and a blueprint above.
class RisingBuilding : public Component {
public:
    RisingBuilding(BlockModel model, MeshRenderer& blueprint) : model_(std::move(model)), blueprint_(blueprint) {}

    void SetProgress(float progress);

private:
    void Build() override;

    BlockModel model_;
    Ref<MeshRenderer> blueprint_;
    Ref<MeshRenderer> solid_;
    Ref<MeshRenderer> shadow_;
};

class PriceSign : public Component {
public:
    void Show(int price, float progress);

private:
    void Build() override;

    Ref<SpriteRenderer> progressDisplay;
    Ref<TextRenderer> priceDisplay;
};

namespace PlotLooks {

inline constexpr char kFinishClip[] = "Finish";

// Fills the plot's references. Its blueprint goes under `blueprints`.
void Dress(BuildingPlot& plot, BlockModel building, const BlockModel& site, Node& blueprints);

}  // namespace PlotLooks
