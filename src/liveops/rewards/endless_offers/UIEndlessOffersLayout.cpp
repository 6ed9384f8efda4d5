/*
 * Builds the offer row, the offers' screen and the lobby button. The order of sprites, buttons and
 * rows set here is what the logic relies on when it picks them by index.
 */
#include "liveops/rewards/endless_offers/UIEndlessOffers.h"
#include "monetisation/store/ElementPackIap.h"
#include "progress/rewards/GiftViews.h"
#include "ui/kit/Kit.h"

namespace Nimbrel::Reward::EndlessOffers {

void OfferItems::Build() {
    constexpr Vec2 kButtonSize{300, 150};
    constexpr float kButtonIn = 184;

    // In the order of LookOf's results: 0 for a free offer, then 1 and 2 for the paid ones.
    bgSpr = {kit::Piece("card", kit::Teal), kit::Piece("card", kit::Orange), kit::Piece("card", kit::Purple)};
    const auto card = kit::Box(*this).Card({980, 320}, kit::Teal).At(0, 24);
    bgElement = card;
    prizes = card.Card({600, 256}).Left(330, 4).Add<RewardRow>("Prizes", {560, 200}).At(0, 4);
    // The pack given here only fills the slot, as Init sets the offer's own before a paid row is
    // used.
    btnIap = card.Add<ElementPackIap>("Buy", kButtonSize, IdPack::ENDLESS_OFFER_1).Right(kButtonIn);
    // In OfferType's order. Both buttons lie in the same place, and Init shows one of them.
    btnOffers = {card.Button("btnOffers", {.label = "Common/Free", .size = kButtonSize}).Right(kButtonIn),
                 btnIap->btnBuy};
    iconLock = card.Icon("icons/lock", 96).Right(50, 74);
    iconSale = card.Icon("endless/sale", 140).TopLeft(30, 26).Wiggle();
    card.Icon("endless/link", 84).Bottom(-38);
}

void UIEndlessOffers::Build() {
    constexpr int kShownRows = 3;

    const auto stage = kit::Overlay(*this, {.backdrop = kit::Piece("backdrop", kit::Blue)});
    stage.Rays(900).At(0, 720);
    stage.Icon("endless/gifts", 380).At(0, 750).Bob(8);
    stage.Ribbon("EndlessOffers/Title", 960, kit::Orange).At(0, 530);
    txtTimeLeft = stage.Timer().At(0, 410);
    stage.Label("EndlessOffers/Hint", {.size = 42, .width = 960}).At(0, 330);
    btnClose = stage.screen.CloseButton("btnClose").TopRight(96, 100);

    // Three rows of 400 and a margin of 40 make the window 1240 high, and the clip hides what lies
    // beyond it.
    const auto window = stage.Add<RectClip>("Offers", {1080, kShownRows * OfferItems::kSize.y + 40}).At(0, -320);
    const auto rows = window.Group("Rows").Fill({0, 40, 0, 0}).Column(0, Align::Start);
    // One pass more than the rows shown: the fourth is the spare that slides in as the first
    // collapses.
    for (int i = 0; i <= kShownRows; ++i) items.push_back(rows.Add<OfferItems>("Offer", OfferItems::kSize));
}

void ButtonEndlessOffer::Build() {
    const auto button = kit::Box(*this).FeatureButton("m_button", {.icon = "endless/gifts", .colour = kit::Orange});
    m_button = button;
    timetxt = button->label;
}

}  // namespace Nimbrel::Reward::EndlessOffers
