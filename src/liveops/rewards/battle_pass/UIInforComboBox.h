// A speech bubble that previews a bundle for two seconds. The centre of its node is the tip of its arrow, and the
// node's width that of one gift: box.Add<UIInforComboBox>("Preview", {130, 130}).At(0, 60).
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "progress/rewards/GiftViews.h"

namespace Nimbrel::Reward::BattlePass {

class UIInforComboBox : public Component {
public:
    // Horizontal unrolls beside the tip, gift by gift. Vertical opens above it, all at once.
    enum class Orientation { Horizontal, Vertical };
    enum class Side { Right, Left };

    explicit UIInforComboBox(Orientation direction = Orientation::Vertical, Side side = Side::Right)
        : orientation(direction), sign_(side == Side::Right ? 1 : -1) {}

    // Ignored until the last bundle has closed.
    void OpenComboBox(const InfoPackage& bundle);
    void ResetPopup();

private:
    void Build() override;
    void Update() override;
    void OnDisable() override { ResetPopup(); }

    Routine Open(InfoPackage bundle);
    Routine Close();
    int GiftCount() const;
    float WidthFor(int gifts) const;
    void TweenWidth(int gifts, float seconds);
    void ShowSlot(int slot, float x);

    std::vector<Ref<ItemChallengePrize>> prizes;
    Ref<Image> bg;
    Ref<Node> arrow;
    float width = 45;
    float padding = 10;
    Orientation orientation;
    InfoPackage info;
    Ref<Node> rectBG;
    // Open, and counting down.
    bool isOutPopUp = false;
    // From the start of opening to the end of closing.
    bool isInPopUp = false;
    float timeOutPopup = 0;
    float sign_;
};

}  // namespace Nimbrel::Reward::BattlePass

using Nimbrel::Reward::BattlePass::UIInforComboBox;
