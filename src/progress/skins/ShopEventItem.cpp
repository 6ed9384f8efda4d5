/*
 * Runs one card of the skin shop. The card keeps no record of ownership: Refresh reads it from the
 * save each time. Buying, equipping and taking off all end in Wear, whose event makes an open
 * UiShopEvent refill the tab, so those paths do not call Refresh themselves. A video that does not
 * yet complete the price sends no event and redraws the card directly.
 */
#include "progress/skins/ShopEventItem.h"

#include "core/config/Constants.h"
#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "core/save/PlayerDataManager.h"
#include "core/sound/SoundManager.h"
#include "engine/ui/Text.h"
#include "monetisation/ads/NimbrelAdManager.h"
#include "platform/Prefs.h"
#include "platform/Strings.h"
#include "progress/catalog/DataTexture.h"
#include "ui/kit/Widgets.h"

namespace {

// The save comes before the event, because listeners read the equipped id back from it.
void Wear(TypeEquipment kind, int id) {
    PlayerDataManager::Instance()->SetIdEquipSkin(kind, id);
    EventBroker::Instance()->EmitPlayerEquipSkin();
}

}  // namespace

void ShopEventItem::OnCreate() {
    btnCoin->OnClick(this, &ShopEventItem::OnclickBtnCoin);
    btnVideo->OnClick(this, &ShopEventItem::OnClickBtnVideo);
    btnUse->OnClick(this, &ShopEventItem::OnClickBtnEquip);
    btnRemove->OnClick(this, &ShopEventItem::OnClickBtnUnequip);
}

void ShopEventItem::Init(const ItemEventData& data) {
    itemData = data;
    Refresh();
}

void ShopEventItem::Refresh() {
    const auto save = PlayerDataManager::Instance();
    const bool unlocked = save->GetUnlockSkin(kind_, itemData.Id);
    const bool equipped = save->GetIdEquip(kind_) == itemData.Id;
    const bool secret = IsSecret() && !unlocked;

    icon->SetSprite(DataTexture::Get().GetIconSkin(kind_, itemData.Id));
    // Tinting the normal icon black makes the silhouette, so no second image is needed.
    icon->SetColour(secret ? Color::Black() : Color::White());
    unknown_->SetActive(secret);
    pack->SetSprite(kit::Piece("card", equipped ? kit::Gold : kit::Cream));
    lockImg->SetActive(!unlocked);
    unlockImg->SetActive(unlocked);
    selectImg->SetActive(unlocked && equipped);

    btnUse->SetActive(unlocked && !equipped);
    // Offered only where it would change something: not on the base skin, nor on the skin that
    // would take its place.
    btnRemove->SetActive(unlocked && equipped && itemData.Id != BaseSkin() && itemData.Id != TakenOffSkin());
    btnCoin->SetActive(!unlocked && itemData.UnlockType == EventUnlockType::COIN);
    btnCoin->SetInteractable(save->GetGold() >= itemData.goldPrice);
    txtCoin->SetText(std::to_string(itemData.goldPrice));
    btnVideo->SetActive(!unlocked && itemData.UnlockType == EventUnlockType::VIDEO);
    txtVideo->SetText(Strings::Format("{0}/{1}", Prefs::GetInt(VideoKey()), itemData.videoPrice));
}

// It names no kind, so the price table keeps the ids that cost videos apart.
std::string ShopEventItem::VideoKey() const {
    return "SkinVideo" + std::to_string(itemData.Id);
}

void ShopEventItem::OnclickBtnCoin() {
    Profile& wallet = GameManager::Instance()->Profile();
    // Checked again at the click, since the button only shows what the gold allowed at the last
    // Refresh.
    if (wallet.GetGold() < itemData.goldPrice) return;
    wallet.AddGold(-itemData.goldPrice, "event_shop_item");
    // Unlocking must come before equipping: the equip event re-sorts the tab, and this skin has to
    // count as owned by then. That refill can also give this card another skin, so keep
    // EquipEventItem last and do not use itemData after it.
    UnlockEventItem();
    EquipEventItem();
}

void ShopEventItem::OnClickBtnVideo() {
    NimbrelAdManager::ShowAdsReward({this, [this](int) { OnWatchVideo(); }}, "video_shop_skin");
}

void ShopEventItem::OnWatchVideo() {
    // The count is stored before it is compared, so progress is kept between videos. At a price of
    // 3, the first two store 1 and 2 and redraw the counter, and the third unlocks the skin.
    const int watched = Prefs::GetInt(VideoKey()) + 1;
    Prefs::SetInt(VideoKey(), watched);
    if (watched < itemData.videoPrice) return Refresh();
    UnlockEventItem();
    EquipEventItem();
}

void ShopEventItem::UnlockEventItem() {
    PlayerDataManager::Instance()->SetUnlockSkin(kind_, itemData.Id);
    SoundManager::Instance()->PlaySoundReward();
}

void ShopEventItem::EquipEventItem() {
    Wear(kind_, itemData.Id);
}
void ShopEventItem::UnequipEventItem() {
    Wear(kind_, TakenOffSkin());
}

int ShopEventItem::TakenOffSkin() const {
    const auto save = PlayerDataManager::Instance();
    return save->GetUnlockSkin(kind_, kPlainSkin) ? kPlainSkin : save->GetDefaultSkin(kind_);
}

// For panels the skin that cannot be taken off comes from the constants, and may differ from
// kPlainSkin.
int PanelItem::BaseSkin() const {
    return Constants::DEFAULT_PANEL();
}
