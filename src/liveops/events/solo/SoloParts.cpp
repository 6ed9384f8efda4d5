/*
 * Builds the bar and the gift button that the solo events' layouts share, and does the small jobs
 * their logic repeats: filling gift views, turning progress into a share or a text, animating bars
 * and icons. The functions keep no state. Those that make tweens return them, so that the caller
 * adds the delay and the completion step.
 */
#include "liveops/events/solo/SoloParts.h"

#include "platform/Strings.h"

namespace Nimbrel::Event::Solo {
namespace {

constexpr float kBarPadding = 6;
// 0.6 world units, on the canvas.
constexpr float kJumpHeight = 120;

}  // namespace

// A square counts as horizontal. The padding comes off both sides, so a bar of 400 x 56 holds a
// fill of 388 x 44.
kit::Item<SlicedFilledBar> AddFilledBar(const kit::Box& parent, Vec2 size, kit::Hue colour) {
    const bool upright = size.y > size.x;
    const auto track = parent.Pill(size).Named("Bar");
    const Vec2 inside = size - 2 * kBarPadding;
    const auto fill = upright ? track.Pill(inside, kit::Mid(colour)).Bottom(kBarPadding)
                              : track.Image(kit::Piece("bar", colour), inside).Left(kBarPadding);
    if (!upright) fill->SetSliceScale(inside.y / fill->GetSprite().Size().y);
    fill.GetNode().SetPivot(upright ? Vec2(0.5f, 0) : Vec2(0, 0.5f));

    SlicedFilledBar& bar = track.GetNode().Add<SlicedFilledBar>();
    bar.fillRect = fill;
    bar.parentRect = track;
    bar.orientation = upright ? SlicedFilledBar::Axis::Vertical : SlicedFilledBar::Axis::Horizontal;
    bar.padding = Vec2(kBarPadding);
    bar.SetValue(0);
    return {track, bar};
}

kit::Item<kit::KitButton> AddViewButton(const kit::Box& parent, float side) {
    const auto button = parent.BareButton("btnView", Vec2(side));
    button->icon = button.Icon("icons/gift_purple", side).Wiggle(5);
    return button;
}

// An empty package hides all the views, which is how callers clear them. Gifts beyond the number
// of views are not shown.
void ShowGifts(const std::vector<Ref<ItemChallengePrize>>& views, const InfoPackage& reward) {
    for (size_t i = 0; i < views.size(); ++i) {
        views[i]->SetActive(i < reward.listRewardPack.size());
        if (views[i]->ActiveSelf()) views[i]->Init(reward.listRewardPack[i]);
    }
}

void ShowFirstGift(ItemChallengePrize& view, const InfoPackage& reward) {
    ShowGifts({view}, reward);
}

// The cast comes before the division, which would otherwise drop the fraction: 30 of 120 gives
// 0.25, not 0. `whole` must not be zero.
float ShareOf(int part, int whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

std::string ProgressText(int progress, int requirement) {
    return Strings::Format("{0}/{1}", Strings::GroupThousands(progress), Strings::GroupThousands(requirement));
}

Tween TweenBar(SlicedFilledBar& bar, float to, float seconds) {
    return Tweens::To(
        &bar, [&bar] { return bar.Value(); }, [&bar](float value) { bar.SetValue(value); }, to, seconds);
}

// The copy stays in the tree until the caller destroys its node.
Image& CopyEarnIcon(const Image& icon, Vec3 position) {
    Node& node = icon.GetNode().Parent()->AddChild("Earned");
    node.SetSize(icon.GetNode().Size());
    node.SetPosition(position);
    Image& copy = node.Add<Image>(icon.GetSprite());
    copy.SetPreserveAspect(true);
    return copy;
}

Tween JumpToIcon(Image& copy, const Image& icon, float seconds) {
    return Tweens::Jump(copy.GetNode(), icon.GetNode().Position(), kJumpHeight, 1, seconds);
}

}  // namespace Nimbrel::Event::Solo
