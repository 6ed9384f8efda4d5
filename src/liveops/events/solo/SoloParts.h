// The pieces that the solo events' screens and buttons have in common.
#pragma once

#include "liveops/events/solo/UIEventSolo.h"
#include "ui/kit/Kit.h"

namespace Nimbrel::Event::Solo {

// Fills from the left or from the bottom, whichever way it is longer.
kit::Item<SlicedFilledBar> AddFilledBar(const kit::Box& parent, Vec2 size, kit::Hue colour);
// A wrapped reward; its picture is the button's icon.
kit::Item<kit::KitButton> AddViewButton(const kit::Box& parent, float side);

// One gift in each view, and the other views hidden.
void ShowGifts(const std::vector<Ref<ItemChallengePrize>>& views, const InfoPackage& reward);
void ShowFirstGift(ItemChallengePrize& view, const InfoPackage& reward);
float ShareOf(int part, int whole);
std::string ProgressText(int progress, int requirement);
Tween TweenBar(SlicedFilledBar& bar, float to, float seconds);

// A copy of an event's currency icon, beside it in the tree, to fly to it from `position`.
Image& CopyEarnIcon(const Image& icon, Vec3 position);
Tween JumpToIcon(Image& copy, const Image& icon, float seconds);

}  // namespace Nimbrel::Event::Solo
