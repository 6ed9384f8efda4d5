// The kit's whole screens.
#include "engine/ui/Canvas.h"
#include "ui/kit/Kit.h"

namespace kit {
namespace {

constexpr Color kVeil = Color::Hex(0x081c2c);
constexpr float kPopupDarkness = 0.76f;
constexpr float kPopupFromScale = 0.7f;
constexpr Insets kPopupRoom{65, 115, 65, 75};
constexpr float kRibbonOverhang = 130;
constexpr float kHeaderHeight = 220;
// The header's lip and shadow, which overlap the content.
constexpr float kHeaderLip = 30;

// Returns the veil's button, if it is to have one.
Ref<Button> AddVeil(Component& owner, const Box& screen, float darkness, const std::string& field) {
    const Item<Node> veil = screen.Group("Dim");
    veil->Add<Image>(kVeil.WithAlpha(darkness)).SetRaycastTarget(true);
    veil->Add<FadeInMotion>();
    if (field.empty()) return {};
    Button& button = veil->Add<Button>();
    button.Identify(owner, field);
    return button;
}

void Entitle(Text& title, const std::string& key, const std::string& text) {
    if (key.empty())
        title.SetText(text);
    else
        SetLabel(title, key);
}

}  // namespace

Box Layer(Component& owner) {
    Stretch(owner.GetNode());
    return Box(owner);
}

Sheet Popup(Component& owner, const PopupStyle& style) {
    const Box screen = Layer(owner);
    const Ref<Button> dim = AddVeil(owner, screen, kPopupDarkness, style.dim);
    const Item<Image> frame = screen.Frame({style.width, style.height}, style.frame).At(0, style.y);
    frame.GetNode().Add<PopInMotion>(0.f, kPopupFromScale);

    const bool titled = !style.title.empty() || !style.text.empty();
    Insets room = kPopupRoom;
    if (!titled) room.top = room.bottom;
    Sheet sheet{frame.Group("Content").Fill(room), screen, frame, {}, {}, dim};
    if (titled) {
        const float width =
            std::min(style.width + (style.close.empty() ? kRibbonOverhang : 0), Canvas::kReferenceWidth);
        sheet.title = frame.Ribbon({}, width, style.ribbon).Top(10);
        Entitle(*sheet.title, style.title, style.text);
    }
    if (!style.close.empty()) sheet.close = frame.CloseButton(style.close).TopRight(22, titled ? 10 : 26);
    return sheet;
}

Sheet Page(Component& owner, const PageStyle& style) {
    const Box screen = Layer(owner).Self().Surface(style.colour);
    screen.Image(style.backdrop ? style.backdrop : Piece("backdrop", style.colour)).Fill()->SetRaycastTarget(true);

    const bool titled = !style.title.empty() || !style.text.empty();
    const float headerHeight = style.top + (titled ? kHeaderHeight : 0);
    const float roomTop = titled ? headerHeight - kHeaderLip / 2 : headerHeight;
    const Item<Node> content = screen.Group("Content").Fill({0, roomTop, 0, style.bottom});
    content->Add<FadeInMotion>();

    const Item<Node> header = screen.Group("Header", {1, kHeaderHeight}).Surface(style.header);
    header->SetAnchors({0, 1}, {1, 1});
    header->SetPivot({0.5f, 1});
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
    const Item<Node> stage = screen.Group("Stage", {Canvas::kReferenceWidth, Canvas::kReferenceHeight});
    stage->Add<FadeInMotion>();
    return {stage, screen, stage, {}, {}, dim};
}

}  // namespace kit
