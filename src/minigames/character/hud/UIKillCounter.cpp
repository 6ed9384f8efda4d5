/*
 * Builds portraits in a row and shows a cross over each one that is down, with a punch as it
 * appears.
 */
#include "minigames/character/hud/UIKillCounter.h"

#include "ui/kit/Kit.h"

namespace {
constexpr float kSide = 88;
}

void UIKillCounterItem::Build() {
    const kit::Box box(*this);
    box.Icon(portrait_, kSide);
    imgDead = box.Icon("character/cross", kSide * 0.8f).Hidden();
}

void UIKillCounterItem::SetAlive(bool isAlive) {
    // Read before SetActive changes it, so repeated calls with false punch the cross once, not
    // each time.
    const bool falls = !isAlive && !imgDead->ActiveSelf();
    imgDead->SetActive(!isAlive);
    if (!falls) return;
    Tweens::Kill(imgDead->GetNode(), true);
    Tweens::PunchScale(imgDead->GetNode(), Vec3(1.3f), 0.5f, 5, 1);
}

void UIKillCounter::Build() {
    row_ = kit::Box(*this).Row(4);
}

UIKillCounterItem& UIKillCounter::AddItem(Sprite portrait) {
    return *kit::Box(*this, *row_).Add<UIKillCounterItem>("Item", Vec2(kSide), portrait);
}
