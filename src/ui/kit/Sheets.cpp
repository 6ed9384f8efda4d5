// The kit's whole screens.
#include "engine/scene/PerRun.h"
#include "engine/ui/Canvas.h"
#include "ui/kit/Kit.h"

namespace kit {
namespace {

constexpr Color kVeil = Color::Hex(0x04183a);
constexpr float kPopupDarkness = 0.8f;
constexpr float kPopupFromScale = 0.7f;
constexpr Insets kPopupRoom{65, 115, 65, 75};
constexpr float kRibbonOverhang = 130;
constexpr float kRibbonRise = 110;
// What a title gives up of its width to the close button.
constexpr float kCloseRoom = 70;
constexpr float kHeaderHeight = 220;
// The header's lip and shadow, which overlap the content.
constexpr float kHeaderLip = 30;

// One value shared through PerRun: SetCoveredHeight writes it, and SafeArea reads it again at each
// refit, so no area has to be told of a change.
struct Covered {
    float height = 0;
};

// A reference-sized stage in the middle of the uncovered screen, shrunk if that much of its height does not fit.
Item<Node> AddStage(const Box& screen, float neededHeight) {
    const Item<SafeArea> area = screen.Add<SafeArea>("SafeArea");
    const Item<Node> stage = area.Group("Stage", {Canvas::kReferenceWidth, Canvas::kReferenceHeight});
    // Fit comes after the stage exists, since the area scales that very node from then on.
    area->Fit(*stage, neededHeight);
    return stage;
}

// Returns the veil's button, if it is to have one.
Ref<Button> AddVeil(Component& owner, const Box& screen, float darkness, const std::string& field) {
    const Item<Node> veil = screen.Group("Dim");
    // The veil takes touches even without a button, so that they do not reach what lies behind it.
    veil->Add<Image>(kVeil.WithAlpha(darkness)).SetRaycastTarget(true);
    veil->Add<FadeInMotion>();
    if (field.empty()) return {};
    Button& button = veil->Add<Button>();
    button.Identify(owner, field);
    return button;
}

// The locale key wins when both are given; a plain text is set once and does not follow the
// language.
void Entitle(Text& title, const std::string& key, const std::string& text) {
    if (key.empty())
        title.SetText(text);
    else
        SetLabel(title, key);
}

}  // namespace

void SafeArea::KeepAbove(float height) {
    insets_.bottom = height;
    Refit();
}

// Holds one child at a time. The height must be above zero, because Refit divides by it.
void SafeArea::Fit(Node& child, float height) {
    child.Add<FittingScale>();
    fitted_ = child;
    neededHeight_ = height;
}

void SafeArea::Build() {
    Stretch(GetNode(), insets_);
}

// Runs each frame, so both results are compared with the last ones and applied only on a change.
// The larger of the area's own bottom inset and the covered height counts: with 120 kept and 200
// covered, the bottom is 200.
void SafeArea::Refit() {
    Insets insets = insets_;
    insets.bottom = std::max(insets.bottom, PerRun<Covered>().height);
    // The initial -1 in bottom_ makes the first refit stretch the node even where the bottom is 0.
    if (std::exchange(bottom_, insets.bottom) != insets.bottom) Stretch(GetNode(), insets);
    if (!fitted_) return;
    // Read after the stretch, so that the new inset already counts. With 1600 left of a needed
    // 1920 the child shrinks to 0.83; with more room than needed it stays at 1.
    const float scale = std::min(1.f, GetNode().Size().y / neededHeight_);
    if (std::exchange(scale_, scale) != scale) fitted_->SetLocalScale(scale);
}

void SetCoveredHeight(float height) {
    PerRun<Covered>().height = height;
}

float CoveredHeight() {
    return PerRun<Covered>().height;
}

Box Layer(Component& owner) {
    Stretch(owner.GetNode());
    return Box(owner);
}

// Builds from the back to the front: the veil, the stage, the frame on it, then the ribbon and the
// close button on the frame. Only the frame pops in, and its parts move with it as its children.
Sheet Popup(Component& owner, const PopupStyle& style) {
    const Box screen = Layer(owner);
    const Ref<Button> dim = AddVeil(owner, screen, kPopupDarkness, style.dim);
    // The stage is centred, so a frame moved by y needs that room on both sides, as does the
    // ribbon that rises above it. A height of 900 with y at 100 asks for 900 + 2 * (100 + 110) =
    // 1320.
    const Box stage = AddStage(screen, style.height + 2 * (std::abs(style.y) + kRibbonRise));
    const Item<Image> frame = stage.Frame({style.width, style.height}, style.frame).At(0, style.y);
    frame.GetNode().Add<PopInMotion>(0.f, kPopupFromScale);

    const bool titled = !style.title.empty() || !style.text.empty();
    Insets room = kPopupRoom;
    // Without a ribbon the content needs no extra room at the top, which becomes 75 like the
    // bottom.
    if (!titled) room.top = room.bottom;
    Sheet sheet{frame.Group("Content").Fill(room), screen, frame, {}, {}, dim};
    if (titled) {
        // The ribbon sticks out by 65 on each side of the frame until the canvas is too narrow: a
        // frame of 980 would give 1110 and gets 1080.
        const float width = std::min(style.width + kRibbonOverhang, Canvas::kReferenceWidth);
        sheet.title = frame.Ribbon({}, width, style.ribbon).Top(10);
        Node& title = sheet.title->GetNode();
        if (!style.close.empty()) title.SetSizeDelta(title.SizeDelta() - Vec2(kCloseRoom, 0));
        Entitle(*sheet.title, style.title, style.text);
    }
    if (!style.close.empty()) sheet.close = frame.CloseButton(style.close).TopRight(24, titled ? -48 : 26);
    return sheet;
}

// The content and the header are separate children of the screen, so the content fades in while
// the backdrop and the header stand there from the start.
Sheet Page(Component& owner, const PageStyle& style) {
    const Box screen = Layer(owner).Self().Surface(style.colour);
    screen.Image(style.backdrop ? style.backdrop : Piece("backdrop", style.colour)).Fill()->SetRaycastTarget(true);

    const bool titled = !style.title.empty() || !style.text.empty();
    const float headerHeight = style.top + (titled ? kHeaderHeight : 0);
    // The content begins half a lip higher than the header's height: with a title and no top room,
    // at 220 - 15 = 205.
    const float roomTop = titled ? headerHeight - kHeaderLip / 2 : headerHeight;
    const Box content = screen.Add<SafeArea>("Content", {}, Insets{0, roomTop, 0, style.bottom});
    content.GetNode().Add<FadeInMotion>();

    const Item<Node> header = screen.Group("Header", {1, kHeaderHeight}).Surface(style.header);
    header->SetAnchors({0, 1}, {1, 1});
    header->SetPivot({0.5f, 1});
    // The header keeps this height without a title too, as the close button is placed from its
    // lower edge. The width of 0 is added to anchors that span the screen.
    header->SetSizeDelta({0, style.top + kHeaderHeight});
    Sheet sheet{content, screen, header};
    const float titleUp = (kHeaderHeight + kHeaderLip) / 2;
    if (titled) {
        header->Add<Image>(Piece("header", style.header)).SetRaycastTarget(true);
        sheet.title = header.Text({}, {.size = 80, .width = 720}).Bottom(titleUp);
        Entitle(*sheet.title, style.title, style.text);
    }
    if (!style.close.empty()) sheet.close = header.CloseButton(style.close).BottomRight(96, titleUp);
    return sheet;
}

Sheet Overlay(Component& owner, const OverlayStyle& style) {
    const Box screen = Layer(owner);
    const Ref<Button> dim = AddVeil(owner, screen, style.darkness, style.dim);
    if (style.backdrop) screen.Image(style.backdrop).Fill().GetNode().Add<FadeInMotion>();
    const Item<Node> stage = AddStage(screen, style.height);
    stage->Add<FadeInMotion>();
    // The stage serves as both the content and the frame, since an overlay has no frame of its
    // own.
    return {stage, screen, stage, {}, {}, dim};
}

}  // namespace kit
