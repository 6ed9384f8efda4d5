/*
 * Offers two bundles, each with a row of currency packs, to a player who is short of a currency.
 * Build lays out all the sections once. Each Init then picks a mask by currency, and ShowSection
 * shows the chosen sections and fits them to the room. A purchase of any pack here closes the
 * popup, and so do the close button and the button for more offers.
 */
#include "monetisation/shop/MiniShopIAP.h"

#include "core/config/CorvaneRemoteConfig.h"
#include "engine/tween/Tween.h"
#include "monetisation/shop/FillPackIap.h"
#include "monetisation/shop/ShopIAP.h"
#include "monetisation/store/ElementPackIap.h"
#include "ui/kit/Kit.h"

namespace {

constexpr float kTitleFromY = 600;
constexpr float kTitleY = 128;
constexpr float kGap = 20;
// The sections shrink when a mask shows more of them than this holds.
constexpr float kRoom = 900;

// The fallback 0b0011 shows sections 0 and 1, the first bundle and its row. The silver fallback
// 0b1100 shows sections 2 and 3.
int TOKEN_MASK() {
    return CorvaneRemoteConfig::GetIntConfig("mini_shop_token_mask", 0b0011);
}

int SILVER_MASK() {
    return CorvaneRemoteConfig::GetIntConfig("mini_shop_silver_mask", 0b1100);
}

}  // namespace

void MiniShopIAP::Build() {
    using enum IdPack;
    const auto stage = kit::Overlay(*this, {.darkness = 0.96f});
    // The outer group holds the resting place, so the heights that Init gives to the title are
    // relative to it.
    const auto title = stage.Group("TitleRest", {1080, 1}).At(0, 480).Group("Title", {1080, 200});
    topTitle = title;
    title.Ribbon("ShopIAP/NeedMore", 900, kit::Blue);
    btnClose = title.CloseButton("btnClose").At(450, 90);

    const auto sections = stage.Group("Sections", {1080, kRoom}).Column(kGap);
    sections_ = sections;
    const auto addSections = [&](IdPack bundle, std::initializer_list<IdPack> currencyPacks) {
        const auto card = sections.Add<FillPackIap>("Bundle", FillPackIap::kWideSize, bundle);
        cards_.push_back(card);
        packages.push_back(card->btnPurchase);
        // Three tiles of 330 with two gaps of 15 make 1020, the width of the bundle above them.
        const auto row = sections.Row(15);
        for (const IdPack pack : currencyPacks) packages.push_back(AddCurrencyTile(row, pack));
        // Each call adds a bundle and then its row, so even sections are bundles and odd ones are
        // rows. ShowSection measures them by that rule, and the mask bits follow the same order.
        SectionPacks.insert(SectionPacks.end(), {Ref<Node>(card), Ref<Node>(row)});
    };
    addSections(MEGA_BUNDLE, {ONE, HEAP, PACK});
    addSections(PUZZLE_LOVER, {SEMI_ONE, SEMI_HEAP, SEMI_PACK});
    btnMore = stage.Button("btnMore", {.label = "ShopIAP/MoreOffers", .colour = kit::Orange}).At(0, -560);
}

void MiniShopIAP::Start() {
    btnMore->OnClick(this, &MiniShopIAP::OnClickBtnMoreOffer);
    btnClose->OnClick(this, &MiniShopIAP::OnClickBtnClose);
    for (const auto& package : packages) package->purchaseSuccess.Add(this, &MiniShopIAP::OnBackPressed);
}

void MiniShopIAP::Init(TypeEquipment type) {
    // The title goes back to its starting height on each opening, or the move would have no
    // distance to cover the next time.
    topTitle->SetAnchoredPosition({0, kTitleFromY});
    Tweens::AnchorMove(*topTitle, {0, kTitleY}, 0.2f).Unscaled();
    currentType = type;
    for (const auto& card : cards_) card->Init();
    // Any type other than TOKEN gets the silver sections.
    ShowSection(type == TypeEquipment::TOKEN ? TOKEN_MASK() : SILVER_MASK());
}

void MiniShopIAP::ShowSection(int sectionMask) {
    float height = 0;
    for (size_t i = 0; i < SectionPacks.size(); ++i) {
        Node& section = *SectionPacks[i];
        section.SetActive(sectionMask >> i & 1);
        // A bundle and its row take 320 + 20 + 430 + 20 = 790, which fits. All four sections take
        // 1580 and are scaled by 900 / 1580, about 0.57.
        if (section.ActiveSelf()) height += (i % 2 == 0 ? FillPackIap::kWideSize.y : kTileSize.y) + kGap;
        // A tween left from an earlier call would go on changing the scale that is reset here.
        Tweens::Kill(section);
        section.SetLocalScale(0.f);
        Tweens::Scale(section, 1.f, 0.3f).Unscaled();
    }
    // The max keeps the scale from going above 1 when few or no sections are shown.
    sections_->SetLocalScale(kRoom / std::max(height, kRoom));
}

void MiniShopIAP::OnClickBtnMoreOffer() {
    OnBackPressed();
    ShopIAP::OpenAt(currentType == TypeEquipment::TOKEN ? ShopIAP::kAtTokens : ShopIAP::kAtSemiTokens);
}
