#include "ui/kit/Fitting.h"

#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace kit {
namespace {

// Shares of the text's size.
constexpr float kOutlineWidth = 0.1f;
constexpr float kLipDepth = 0.06f;

}  // namespace

void ShrinkToParent::LateUpdate() {
    Node& row = GetNode();
    LayoutGroup::Rebuild(row);
    const float room = row.Parent()->Size().x - 2 * margin_ - besides_;
    const float scale = room > 0 && row.Size().x > room ? room / row.Size().x : 1;
    if (std::exchange(scale_, scale) != scale) row.SetLocalScale(scale);
}

void WidenToText::LateUpdate() {
    if (text_->Value() == shown_) return;
    shown_ = text_->Value();
    Node& badge = GetNode();
    if (least_ == 0) {
        least_ = badge.Size().x;
        home_ = badge.AnchoredPosition();
    }
    TextFormat whole = text_->Format();
    whole.minSize = 0;
    float width = std::max(least_, TextLayout(shown_, whole, {}).Size().x + margin_);
    const float room = badge.Parent()->Size().x;
    // A layout places the pills of a row by itself.
    if (withinParent_ && room >= least_ && !badge.Parent()->Get<LayoutGroup>()) {
        // From the box's left edge: where the pill's centre stood, and the span that it may take.
        const float centre = (badge.AnchorMin().x + badge.AnchorMax().x) / 2 * room + home_.x;
        const float left = std::min(0.f, centre - least_ / 2), right = std::max(room, centre + least_ / 2);
        width = std::min(width, right - left);
        const float shift = std::clamp(centre, left + width / 2, right - width / 2) - centre;
        badge.SetAnchoredPosition({home_.x + shift, home_.y});
    }
    badge.SetSize({width, badge.Size().y});
    text_->GetNode().SetSize({width - margin_, text_->GetNode().Size().y});
}

void Outline(Text& text, Hue hue) {
    // Cream's own dark is too pale to carry white letters.
    const Color dark = Dark(hue == Cream ? Wood : hue);
    const float size = text.Format().size;
    text.SetOutline(size * kOutlineWidth, dark);
    text.SetShadow({0, -size * kLipDepth}, dark);
}

}  // namespace kit
