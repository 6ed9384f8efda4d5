/*
 * Turns a gift into a picture and a caption, for rewards being handed over and for prizes still to
 * be won. Both views try PresentCommon for the kinds they share and pick the rest themselves, and
 * Present lays out whatever was chosen. Views are reused for other gifts, so an Init sets again
 * what an earlier gift may have changed. RewardRow keeps a pool of prizes and scales the row to
 * its node.
 */
#include "progress/rewards/GiftViews.h"

#include <algorithm>

#include "core/Helper.h"
#include "liveops/rewards/piggy_bank/PiggyDataController.h"
#include "progress/catalog/DataTexture.h"
#include "progress/lives/LivesHelper.h"
#include "progress/rewards/DataChest.h"
#include "progress/rewards/EnumUti.h"
#include "progress/rewards/RandomSkin.h"
#include "ui/kit/Kit.h"
#include "ui/localization/LocalizationHelper.h"

using LocalizationHelper::Format;
using LocalizationHelper::LocalizedString;

namespace {

// Shares of a view's height
constexpr float kIconShare = 0.76f;
constexpr float kFontShare = 0.23f;
// With the icon's 0.76 this makes 1.14, so the label's box overlaps the foot of the picture.
constexpr float kLabelShare = 0.38f;
constexpr float kTwoLineLabelShare = 0.6f;
// A prize's width over its height, in a row: at least, and where the row has room to spare, so that a long label
// need not shrink.
constexpr float kPrizeAspect = 0.9f;
constexpr float kWidestPrizeAspect = 1.3f;

std::string Plus(int amount) {
    return Strings::Format("+{0}", amount);
}
// The duration is a float of days, so 30 minutes is stored as about 0.0208333. Times 1440 that is
// only nearly 30, and rounding restores the whole number.
int WholeMinutes(const DataElementGift& gift) {
    return RoundToInt(gift.duration * 1440);
}

std::string SkinCaption(TypeEquipment kind) {
    switch (kind) {
        case TypeEquipment::BOLT: return LocalizedString("Gift/NewScrew");
        case TypeEquipment::BG: return LocalizedString("Gift/NewBackground");
        case TypeEquipment::PANEL: return LocalizedString("Gift/NewPanel");
        default: return LocalizedString("Gift/NewBarTheme");
    }
}

}  // namespace

// The icon is square, so the narrower limit wins: a 200 x 240 view gives min(200, 182.4) = 182.4.
float GiftView::IconSide() const {
    return std::min(GetNode().Size().x, GetNode().Size().y * kIconShare);
}

void GiftView::Build() {
    const kit::Box view(*this);
    const Vec2 size = GetNode().Size();
    icon = view.Icon("icons/gift_purple", IconSide()).Top(size.y * kIconShare / 2);
    // A small view, as in a preview's bubble, still has a readable label.
    m_text =
        view.Text({}, {.size = std::max(size.y * kFontShare, kit::kSmallestText), .lines = 2, .outline = kit::Wood})
            .Size(size.x, size.y * kLabelShare)
            .Bottom(0);
    // With the pivot on its lower edge, the label grows upwards when Present gives it the taller
    // two-line box.
    m_text->GetNode().SetPivot({0.5f, 0});
}

// The order matters: format, size and text must be set before the laid-out height is read, because
// that height decides how much room the picture gets.
void GiftView::Present(Sprite sprite, const std::string& text) {
    icon->SetSprite(sprite);
    icon->SetEnabled(static_cast<bool>(sprite));
    // A text that brings its own line break shrinks, where another would wrap.
    TextFormat format = m_text->Format();
    format.wrap = !Strings::Contains(text, "\n");
    format.verticalAlign = format.wrap ? VAlign::Middle : VAlign::Bottom;
    m_text->SetFormat(format);
    // It reaches out to the view's edges, or it would be too small to read. Two lines also reach up, and the picture
    // shrinks into the room above them.
    Node& label = m_text->GetNode();
    const Vec2 size = GetNode().Size();
    label.SetSize({size.x, size.y * (format.wrap ? kLabelShare : kTwoLineLabelShare)});
    m_text->SetText(text);
    m_text->SetActive(!text.empty());
    // In a 200 x 240 view whose label stands at the bottom, a two-line text 100 high leaves 140.
    // The icon then shrinks from 182.4 to 140.
    const float room =
        format.wrap || text.empty() ? IconSide() : size.y - label.AnchoredPosition().y - m_text->Laid().Size().y;
    const float side = std::min(IconSide(), room);
    icon->GetNode().SetSize(Vec2(side));
    // A shrunk icon keeps its upper edge at the top of the view, so its centre lies half its side
    // below: 70 for a side of 140. At full size it is centred in the icon's share of the height,
    // even where the width limited it.
    icon->GetNode().SetAnchoredPosition({0, side < IconSide() ? -side / 2 : -size.y * kIconShare / 2});
}

// True means that the gift has been dealt with, not that it can be seen: where lives are not in
// use, a lives gift hides the view and still returns true. Callers must then stop, and RewardRow
// tests ActiveSelf to learn whether a prize takes up room.
bool GiftView::PresentCommon(const DataElementGift& gift) {
    const DataTexture& icons = DataTexture::Get();
    const auto show = [this](Sprite sprite, const std::string& text) { return Present(sprite, text), true; };
    // Boosters are settled before the switch, so they need no case there. The icon list is indexed
    // by the Booster value and must keep the order of that enum.
    if (const auto booster = EnumUti::GiftToBooster(gift.type))
        return show(icons.ListIconBoosters[static_cast<int>(*booster)], Plus(gift.amount));
    switch (gift.type) {
        case TypeGift::TOKEN: return show(icons.IconToken.front(), Plus(gift.amount));
        case TypeGift::SEMI_TOKEN: return show(icons.IconSemiToken.front(), Plus(gift.amount));
        case TypeGift::TIME_BONUS_SECOND: return show(icons.IconTimeBonus, Strings::Format("+{0}s", gift.amount));
        case TypeGift::PIGGY_EARN: return show(icons.IconPiggyEarn, Plus(gift.amount));
        case TypeGift::AVA_FRAME:
            return show(DataTexture::At(icons.ListProfileFrame, gift.amount), LocalizedString("Gift/Frame"));
        case TypeGift::TIME_IMMORTAL:
            if (!LivesHelper::IsUseLive()) SetActive(false);
            return show(icons.IconImmortal, Helper::ChangeTimeReward(gift.duration));
        case TypeGift::LIVE_PREMIUM:
            if (!LivesHelper::IsUseLive()) SetActive(false);
            return show(icons.IconLivePremium, Format("Gift/MoreLives", Helper::ChangeTimeReward(gift.duration)));
        default: return false;
    }
}

void UiChestItem::Build() {
    GiftView::Build();
    txt_Describe = kit::Box(*this, icon->GetNode())
                       .Text({}, {.size = IconSide() * 0.3f, .outline = kit::Pink})
                       .At(0, -IconSide() * 0.1f)
                       .Hidden();
}

// Tries the shared kinds, then skins, then its own. The description is switched on or off for
// every gift, because the slot may have shown a LIVE_PREMIUM before.
void UiChestItem::Init(const DataElementGift& gift) {
    const DataTexture& icons = DataTexture::Get();
    if (txt_Describe) {
        txt_Describe->SetActive(gift.type == TypeGift::LIVE_PREMIUM);
        if (gift.type == TypeGift::LIVE_PREMIUM) txt_Describe->SetText(std::to_string(LivesHelper::MAX_LIVES()));
    }
    if (PresentCommon(gift)) return;
    if (const auto kind = EnumUti::GiftToSkin(gift.type)) {
        const int id = gift.amount == DataElementGift::kRandomSkin ? RandomSkin::Preview(*kind) : gift.amount;
        // A negative id from the preview means there is no skin to show, so the view presents the
        // gold given instead.
        if (id < 0) return Present(icons.IconCoin, Plus(RandomSkin::kGoldInstead));
        return Present(icons.GetIconSkin(*kind, id), SkinCaption(*kind));
    }
    switch (gift.type) {
        case TypeGift::GOLD: return Present(icons.IconCoin, Plus(gift.amount));
        case TypeGift::REMOVE_ADS: return Present(icons.IconNoAds, Format("Gift/Days", gift.duration));
        case TypeGift::TIME_BONUS:
            return Present(icons.IconTimeBonusPermanent, Format("Gift/PlayTime", WholeMinutes(gift), gift.amount));
        case TypeGift::CHEST:
            // Init calls itself with the chest's first gift, which may be a chest too. This ends
            // because DataChest::FromJson rejects a chest that holds itself or a later one. An
            // unknown or empty chest falls through and hides the view.
            if (const InfoPackage* chest = DataChest::Get().Find(gift.amount); chest && !chest->listRewardPack.empty())
                return Init(chest->listRewardPack.front());
            [[fallthrough]];
        default: SetActive(false);
    }
}

void ItemChallengePrize::Build() {
    GiftView::Build();
    unknown = kit::Box(*this, icon->GetNode()).Icon("rewards/unknown", IconSide() * 0.6f).Hidden();
}

// Unlike UiChestItem it doesn't ask RandomSkin which skin it will be, so a random one stays a
// secret until it is handed over.
void ItemChallengePrize::Init(const DataElementGift& gift) {
    if (gift.type == TypeGift::PIGGY_EARN && !Nimbrel::Reward::PiggyBank::PiggyDataController::IsAvailable())
        return SetActive(false);
    const DataTexture& icons = DataTexture::Get();
    const auto kind = EnumUti::GiftToSkin(gift.type);
    const bool isSecret = kind && gift.amount < 0;
    unknown->SetActive(isSecret);
    // White undoes the black of an earlier secret, as the same view may be filled again.
    icon->SetColour(isSecret ? Color::Black() : Color::White());
    // A secret has no id to look up, so skin 0 of that kind lends its shape to the silhouette.
    if (kind) return Present(icons.GetIconSkin(*kind, isSecret ? 0 : gift.amount), SkinCaption(*kind));
    if (PresentCommon(gift)) return;
    switch (gift.type) {
        case TypeGift::GOLD: return Present(icons.IconCoinLuckyWheel, Plus(gift.amount));
        case TypeGift::CHEST: return Present(DataTexture::At(DataChest::Get().ChestIcons, gift.amount), {});
        case TypeGift::REMOVE_ADS: return Present(icons.IconNoAds, Strings::Format("+{0}d", gift.duration));
        case TypeGift::TIME_BONUS:
            return Present(icons.IconTimeBonusPermanent, Format("Gift/Time", WholeMinutes(gift), gift.amount));
        case TypeGift::AUTO_BREAK_OFF:
            // A gift with a duration shows its time, and one without shows its count.
            return Present(icons.IconHammerThunder, gift.duration != 0 ? Helper::ChangeTimeReward(gift.duration)
                                                                       : Strings::Format("x{0}", gift.amount));
        default: return Present(DataTexture::GetIconPurchase(gift.type), {});
    }
}

void RewardRow::Build() {
    row_ = kit::Box(*this).Row(0);
    row_->Add<FittingScale>();
}

// Prizes are made on demand and kept for later calls, where those beyond the bundle's size are
// switched off.
void RewardRow::Show(const InfoPackage& pack) {
    const Vec2 room = GetNode().Size();
    const auto& gifts = pack.listRewardPack;
    // The lower bound of 1 avoids a division by zero for an empty bundle.
    const float share = room.x / static_cast<float>(std::max<size_t>(gifts.size(), 1));
    // In a 700 x 220 node a cell is between 198 and 286 wide. Two gifts have a share of 350 and
    // get 286; five have 140 and get 198.
    const Vec2 cell{std::clamp(share, room.y * kPrizeAspect, room.y * kWidestPrizeAspect), room.y};
    while (prizes_.size() < gifts.size())
        prizes_.push_back(kit::Box(*this, *row_).Add<ItemChallengePrize>("Prize", cell));

    float width = 0;
    for (size_t i = 0; i < prizes_.size(); ++i) {
        // Activation has to come before Init, which may hide the prize again. Only prizes still
        // active after it count towards the width.
        prizes_[i]->SetActive(i < gifts.size());
        if (i < gifts.size()) prizes_[i]->Init(gifts[i]);
        if (prizes_[i]->ActiveSelf()) width += prizes_[i]->GetNode().Size().x;
    }
    // Five cells of 198 need 990, so the row shrinks to 700 / 990, about 0.71. A row that fits
    // keeps scale 1.
    row_->SetLocalScale(std::min(1.f, room.x / std::max(width, 1.f)));
}
