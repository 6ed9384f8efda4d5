/*
 * Gives the kit's components their behaviour after a screen is built. A button moves its face on
 * press and release, and each change of hue, slab or interactability ends in one recolouring that
 * reads the current state. Tabs are such buttons, recoloured by the selection. Localized texts get
 * a helper component on their node that holds the key.
 */
#include "ui/kit/Widgets.h"

#include <fmt/format.h>

#include "engine/assets/StringTable.h"
#include "engine/render/Painter.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "platform/Strings.h"
#include "ui/kit/Fitting.h"
#include "ui/widgets/ButtonClickSound.h"

namespace kit {
namespace {

constexpr float kPressedScale = 0.92f;
constexpr float kPressSeconds = 0.06f;
constexpr float kReleaseSeconds = 0.22f;
constexpr float kReleaseOvershoot = 4;

class LocalizedLabel : public Component {
public:
    explicit LocalizedLabel(Text& text) : text_(text) {}

    void SetKey(std::string key) {
        key_ = std::move(key);
        Show();
    }

private:
    void Build() override {
        StringTable::LocaleChanged().Add(this, [this](int) {
            // A text that no longer matches what was last shown here was set by the screen, and a
            // change of language leaves it alone.
            if (text_->Value() == shown_) Show();
        });
    }

    void Show() {
        shown_ = StringTable::Lookup(key_);
        text_->SetText(shown_);
    }

    Ref<Text> text_;
    std::string key_;
    std::string shown_;
};

}  // namespace

void KitButton::Build() {
    face = Stretch(GetNode().AddChild("Face"));
    Pressed.Add(this, [this] {
        // Ends a release that is still running, so that two tweens do not pull at the same scale.
        Tweens::Kill(face);
        Tweens::Scale(*face, kPressedScale, kPressSeconds).Unscaled();
    });
    Released.Add(this, [this] {
        Tweens::Kill(face);
        Tweens::Scale(*face, 1.f, kReleaseSeconds).SetEase(Ease::OutBack, kReleaseOvershoot).Unscaled();
    });
    InteractableChanged.Add(this, [this](bool) { Recolour(); });
    GetNode().Add<ButtonClickSound>();
}

void KitButton::SetHue(Hue hue) {
    hue_ = hue;
    Recolour();
}

void KitButton::SetSlab(std::string piece, Hue hue) {
    piece_ = std::move(piece);
    SetHue(hue);
}

void KitButton::Recolour() {
    // SetHue and InteractableChanged may come before SetSlab; until then there is no piece to
    // draw.
    if (piece_.empty()) return;
    // Grey replaces the hue only in what is shown: hue_ is kept and returns with interactability.
    const Hue hue = Interactable() ? hue_ : Grey;
    slab->SetSprite(Piece(piece_, hue));
    // A feature button's caption lies on its own pill, not on the slab.
    for (const Ref<Text>& text : {label, price})
        if (text && !dot) Outline(*text, hue);
    for (const Ref<Image>& image : {icon, currency})
        if (image) image->SetGrey(!Interactable());
}

void ProgressBar::SetProgress(int value, int total) {
    // A total of 0 counts as full, which also avoids the division.
    SetFillAmount(total > 0 ? static_cast<float>(value) / static_cast<float>(total) : 1);
    label->SetText(fmt::format("{}/{}", Strings::GroupThousands(value), Strings::GroupThousands(total)));
}

void ProgressBar::Draw(Painter& painter) const {
    if (FillAmount() <= 0) return;
    Rect rect = GetNode().LocalRect();
    const Vec2 size = rect.Size();
    // The fill is never narrower than it is high, so its round ends keep their shape: 5% of a 600
    // x 56 bar would be 30 wide and is drawn 56 wide.
    rect.max.x = rect.min.x + std::max(size.y, size.x * FillAmount());
    painter.DrawSliced(GetSprite(), rect, Colour(), size.y / GetSprite().Size().y);
}

void TabBar::Select(int index) {
    selected_ = index;
    for (int i = 0; i < std::ssize(tabs); ++i) tabs[i]->SetHue(i == index ? Orange : Navy);
}

void SetLabel(Text& text, std::string key) {
    Node& node = text.GetNode();
    // A label that is there already takes the new key, so a text does not gather several
    // listeners.
    LocalizedLabel* label = node.Get<LocalizedLabel>();
    (label ? *label : node.Add<LocalizedLabel>(text)).SetKey(std::move(key));
}

}  // namespace kit
