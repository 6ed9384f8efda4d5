/*
 * Shows one entry of the reward track: its prize, its quantity, a numbered badge and a tick. Init
 * fills in the prize and badge but leaves the tick alone, so ShowReceived has to be called as
 * well.
 */
#include "liveops/events/daily_challenge/ItemDailyChallengeReward.h"

#include "core/save/PlayerDataManager.h"
#include "liveops/rewards/first_wheel/DataLuckyWheel.h"
#include "platform/Strings.h"
#include "progress/catalog/DataTexture.h"
#include "ui/kit/Kit.h"

namespace Nimbrel::Challenge::Monthly {

void ItemDailyChallengeReward::Build() {
    const kit::Box box(*this);
    const auto bubble = box.Image("challenge/prize").At(0, 108);
    icon = bubble.Icon("icons/coins", 96).At(0, 18);
    txtQuantity =
        bubble.Text({}, {.size = 36, .width = 120, .colour = Color::White(), .outline = kit::Wood}).At(0, -28);
    tick_ = bubble.Icon("icons/check", 62).TopRight(16, 16);
    txtDay = box.Badge({}, kit::Orange, {68, 68});
}

void ItemDailyChallengeReward::Init(const DataRewardLuckyWheel& data) {
    const DataTexture& icons = DataTexture::Get();
    const auto show = [this](Sprite sprite, const std::string& quantity) {
        icon->SetSprite(sprite);
        txtQuantity->SetText(quantity);
    };
    const auto showSkin = [&](TypeEquipment kind) {
        // A skin the player already owns is shown as its coin replacement, without a plus sign:
        // 200 reads "200", where a GOLD prize reads "+200". A skin not yet owned shows its own
        // icon and no quantity.
        if (PlayerDataManager::Instance()->GetUnlockSkin(kind, data.IdType))
            return show(icons.IconCoinLuckyWheel, Strings::Format("{0}", data.NumberCoinReplace));
        show(icons.GetIconSkin(kind, data.IdType), {});
    };
    // For BOLT and PET the same IdType also picks the skin.
    txtDay->SetText(std::to_string(data.IdType));
    const std::string amount = Strings::Format("+{0}", data.Amount);
    switch (data.Type) {
        case TypeGift::GOLD: return show(icons.IconCoinLuckyWheel, amount);
        case TypeGift::TOKEN: return show(icons.IconToken.front(), amount);
        case TypeGift::SEMI_TOKEN: return show(icons.IconSemiToken.front(), amount);
        case TypeGift::BOLT: return showSkin(TypeEquipment::BOLT);
        // PET prizes are looked up as PANEL equipment.
        case TypeGift::PET: return showSkin(TypeEquipment::PANEL);
        // Other types leave the icon and quantity as they were.
        default: break;
    }
}

void ItemDailyChallengeReward::ShowReceived(bool isReceived) {
    tick_->SetActive(isReceived);
}

}  // namespace Nimbrel::Challenge::Monthly
