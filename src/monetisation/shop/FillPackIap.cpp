/*
 * Builds a pack's card in one of two layouts and fills it from the pack's bundle. Build must come
 * first: it creates the face, the buy button and one view for each gift, and Init then refreshes
 * the button and the gifts. ShowGiftsOf and AddGiftViews do the gift part and also work without a
 * card.
 */
#include "monetisation/shop/FillPackIap.h"

#include "core/Helper.h"
#include "monetisation/shop/PackLook.h"
#include "monetisation/store/ElementPackIap.h"
#include "monetisation/store/IapController.h"
#include "platform/Log.h"
#include "progress/catalog/DataTexture.h"
#include "progress/rewards/EnumUti.h"

namespace {

bool HasView(TypeGift type) {
    using enum TypeGift;
    // A kind that is neither listed here nor a booster is left out of the card.
    constexpr TypeGift kShown[] = {
        GOLD, CHEST, REMOVE_ADS, TOKEN, SEMI_TOKEN, TIME_BONUS, TIME_BONUS_SECOND, TIME_IMMORTAL, LIVE_PREMIUM};
    return std::ranges::count(kShown, type) > 0 || EnumUti::GiftToBooster(type);
}

}  // namespace

void ItemShop::Init(const DataElementGift& gift) {
    // This comes before the base's Init, so the base is not handed a kind that has no view.
    if (!HasView(gift.type)) {
        Log::Info("Not show reward");
        return SetActive(false);
    }
    UiChestItem::Init(gift);
    // The amount picks the picture of the pile. The lookups use at(), so an index past the icon
    // list throws.
    const int pile = Helper::GetIdImagePack(gift.amount);
    if (gift.type == TypeGift::TOKEN) icon->SetSprite(DataTexture::Get().IconToken.at(pile));
    if (gift.type == TypeGift::SEMI_TOKEN) icon->SetSprite(DataTexture::Get().IconSemiToken.at(pile));
}

void ShowGiftsOf(IdPack pack, const std::vector<Ref<ItemShop>>& views) {
    const auto& gifts = IapController::BundleOf(pack).listRewardPack;
    for (size_t i = 0; i < views.size(); ++i) {
        // The view is switched on before its Init, because Init may hide it again. With 5 views
        // and 3 gifts, views 0 to 2 are filled and 3 and 4 are hidden.
        views[i]->SetActive(i < gifts.size());
        if (i < gifts.size()) views[i]->Init(gifts[i]);
    }
}

std::vector<Ref<ItemShop>> AddGiftViews(const kit::Box& parent, IdPack pack, Vec2 cell) {
    std::vector<Ref<ItemShop>> views(IapController::BundleOf(pack).listRewardPack.size());
    for (Ref<ItemShop>& view : views) view = parent.Add<ItemShop>("Gift", cell);
    return views;
}

void FillPackIap::Init() {
    btnPurchase->Init();
    ShowGiftsOf(id, listItem);
}

void FillPackIap::Build() {
    const Vec2 room = GetNode().Size();
    // A square node counts as tall.
    const bool isWide = room.x > room.y;
    const Vec2 size = isWide ? kWideSize : kTallSize;
    // Only the width sets the scale: a node of 510 by 160 gives 510 / 1020 = 0.5, and the face is
    // then 160 high. The face must exist before either layout runs, as both draw on it through
    // Face.
    face_ = kit::Box(*this).Card(size, PackLook::Of(id).hue).Scale(room.x / size.x);
    face_->Add<FittingScale>();
    isWide ? BuildWide() : BuildTall();
}

kit::Box FillPackIap::Face() {
    return {*this, *face_, PackLook::Of(id).hue};
}

void FillPackIap::BuildWide() {
    const PackLook look = PackLook::Of(id);
    const kit::Box card = Face();
    card.Rays(300).Left(160, 6);
    card.Icon(look.art, 290).Left(160, 12);
    card.Label(look.title, {.size = 50, .width = 400, .align = HAlign::Left}).At(14, 88);
    btnPurchase = card.Add<ElementPackIap>("Buy", {260, 108}, id).TopRight(156, 76);
    // Six cells of 108 with gaps of 2 take 658 of the strip's 690.
    listItem = AddGiftViews(card.Card({690, 164}).At(140, -56).Row(2).At(0, 8), id, {108, 134});
}

void FillPackIap::BuildTall() {
    const PackLook look = PackLook::Of(id);
    const kit::Box card = Face();
    card.Glow(260).Top(140);
    card.Icon(look.art, 180).Top(146);
    card.Label(look.title, {.size = 40, .width = 290}).Top(46);
    constexpr Vec2 kCell{96, 112};
    // Three cells of 96 take 288 of the panel's 302, and two rows of 112 take 224 of its 250, so
    // there is room for six gifts.
    listItem = AddGiftViews(card.Card({302, 250}).Bottom(246).Grid(3, kCell, 0).At(0, 8), id, kCell);
    btnPurchase = card.Add<ElementPackIap>("Buy", {280, 100}, id).Bottom(70);
}
