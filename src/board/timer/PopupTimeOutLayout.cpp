/*
 * Builds the popup's tree and fills the references that its other methods work through. The title
 * and the content are separate groups, because Init slides them in from opposite sides. Inside the
 * frame the offer and the bomb notice lie over each other, and ShowOfferOrBomb shows one of them
 * at a time.
 */
#include "board/timer/PopupTimeOut.h"
#include "ui/kit/Kit.h"

void PopupTimeOut::Build() {
    auto stage = kit::Overlay(*this, {.darkness = 0.8f});
    auto content = stage.Group("ContentSection", {900, 1000});
    ContentSection = content;
    auto frame = content.Frame({900, 1000}).At(0, -110);
    auto heading = stage.Group("TitleSection", {1000, 200});
    TitleSection = heading;
    title_ = heading.Ribbon("TimeOut/Title", 1030).At(0, 310);
    title_->GetNode().SetSize({700, title_->GetNode().Size().y});
    btnClose = heading.CloseButton("btnClose").At(426, 368);

    auto offer = frame.Group("Offer");
    offer_ = offer;
    auto well = offer.Well({720, 440}).Top(350);
    well.Glow(460).At(0, 50);
    well.Icon("icons/extra_time", 270).At(0, 60).Wiggle();
    auto grant = well.Row(28).At(0, -140);
    // Repeats the smallest grant of Timer::ReviveSeconds as fixed text, so it has to change
    // together with kReviveStep.
    auto usual = grant.Text("+60s", {.size = 52, .colour = kit::kSoftInk});
    // The thin bar that strikes the text out hangs on the text itself, so hiding txtTimeSlash
    // hides both.
    usual.Rounded({150, 8}, kit::kBadInk).Rotate(10);
    txtTimeSlash = usual;
    txtTime = grant.Text("", {.size = 96, .colour = kit::kGoldInk, .outline = kit::Wood});
    offer.Label("TimeOut/Offer", {.size = 46, .width = 720, .lines = 2}).Top(660);

    auto buttons = offer.Row(28).Bottom(160);
    const Vec2 size{350, 160};
    // Init overwrites both prices and shows either the token or the gold button, so the row holds
    // two buttons at a time, the video one included.
    auto semiToken = buttons.Button(
        "btnSemiToken", {.colour = kit::Orange, .size = size, .price = "1", .currency = "icons/semi_token"});
    auto gold =
        buttons.Button("btnGold", {.colour = kit::Orange, .size = size, .price = "250", .currency = "icons/coin"});
    btnSemiToken = semiToken;
    txtSemiTokenPrice = semiToken->price;
    btnGold = gold;
    txtCoinPrice = gold->price;
    btnVideo = buttons.Button("btnVideo", {.label = "Common/Free", .size = size, .video = true});

    auto notice = frame.Group("BombNotice").Hidden();
    bombNotice_ = notice;
    // The well, the label and the button keep the offer's distances, so nothing jumps when a bomb
    // swaps the views.
    auto crater = notice.Well({720, 440}).Top(350);
    crater.Glow(520, Color::Hex(0xff8a3c, 0.8f));
    crater.Icon("board/bomb", 340).Pulse();
    notice.Label("TimeOut/Bomb", {.size = 46, .width = 720, .lines = 2}).Top(660);
    btnGiveUp = notice.Button("btnGiveUp", {.label = "TimeOut/Continue"}).Bottom(160);
}
