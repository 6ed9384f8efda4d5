/*
 * Builds one tab and switches it between its chosen and resting look. The whole node is scaled to
 * widen the tab, and the parts that must not stretch with it are scaled back. The task bar reads
 * that node's scale to share out its width, so the scale tween also moves the neighbouring tabs.
 */
#include "ui/lobby/ButtonBottom.h"

#include "core/config/Constants.h"
#include "engine/ui/UiTweens.h"
#include "ui/kit/Kit.h"

namespace Nimbrel::Lobby::Taskbar {
namespace {

constexpr float kSwitchSeconds = 0.15f;
constexpr float kHighlightHeight = 226;

}  // namespace

void ButtonBottom::Build() {
    const kit::Box tab(*this, kit::Orange);
    imgLeftStraightLine = tab.Image("lobby/divider").Left(0, -8);
    rectLeft = imgLeftStraightLine->GetNode();

    imageChoose = tab.Image("lobby/tab_orange");
    rectImageChoose = imageChoose->GetNode();
    rectImageChoose->SetAnchors({0, 0}, {1, 0});
    rectImageChoose->SetPivot({0.5f, 0});
    rectImageChoose->SetSizeDelta({6, kHighlightHeight});
    imageChoose->SetEnabled(false);

    const auto holder = tab.Group("IconHolder", Vec2(140)).Bottom(96);
    rectIcon = holder;
    imgIcon = holder.Icon(look_.icon, 144);
    icon = imgIcon->GetNode();
    txtButton = tab.Label(look_.label, {.size = 32, .width = 176}).Bottom(27);
    txtButton->SetAlpha(0);
}

void ButtonBottom::Start() {
    if (!Constants::ACTIVATE_EVENTS_CHRISTMAS()) return;
    imgIcon->SetSprite(look_.noelIcon);
    imgLeftStraightLine->SetSprite("lobby/noel_divider");
    imageChoose->SetSprite("lobby/tab_green");
}

void ButtonBottom::LateUpdate() {
    // At the full scale of 1.35 this is about 0.74. The highlight thus keeps its height while it
    // widens with the tab, and the divider keeps its thickness.
    const float inverse = 1 / GetNode().LocalScale().x;
    rectImageChoose->SetLocalScale({1, inverse, 1});
    rectLeft->SetLocalScale({inverse, 1, 1});
}

void ButtonBottom::InButton() {
    Tweens::Kill(icon);
    // A shake cut short would leave the icon at an odd size, and the next one would start from
    // there.
    icon->SetLocalScale(1);
    rectIcon->SetLocalScale(1 / scale);
    // Comes before the caption's fade, because ScaleTo kills the caption's tweens and would end a
    // fade begun earlier.
    ScaleTo(scale);
    Tweens::ShakeScale(*icon, kSwitchSeconds);
    imageChoose->SetEnabled(true);
    Tweens::Fade(*txtButton, 1, 0.1f);
}

void ButtonBottom::OutButton() {
    ScaleTo(1);
    rectIcon->SetLocalScale(1);
    imageChoose->SetEnabled(false);
    Tweens::Fade(*txtButton, 0, 0.075f);
}

void ButtonBottom::ScaleTo(float tabScale) {
    Tweens::Kill(GetNode());
    Tweens::Kill(txtButton);
    Tweens::Scale(GetNode(), tabScale, kSwitchSeconds).SetEase(Ease::Linear);
}

}  // namespace Nimbrel::Lobby::Taskbar
