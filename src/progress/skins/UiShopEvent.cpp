/*
 * Runs the skin shop screen: its tabs, the outfit now worn, the gold counter and the gacha. Most
 * changes travel through events: a skin put on by a card or a draw comes back through
 * OnPlayerEquipSkin, and a currency change through actionUITop, and each handler then reads the
 * save or wallet anew. A draw goes from the price check through GachaItem, which charges and
 * picks, to GrantDraw, which pays out.
 */
#include "progress/skins/UiShopEvent.h"

#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "core/flow/Statistic.h"
#include "core/save/PlayerDataManager.h"
#include "engine/ui/Text.h"
#include "liveops/rewards/daily_quest/QuestEventController.h"
#include "monetisation/analytics/Analytics.h"
#include "platform/Random.h"
#include "platform/Strings.h"
#include "progress/catalog/DataTexture.h"
#include "progress/skins/MascotAnimation.h"
#include "progress/skins/ShopEventTab.h"
#include "progress/skins/SkinGacha.h"
#include "ui/kit/Widgets.h"
#include "ui/lobby/UiMainLobby.h"
#include "ui/shell/UiController.h"

namespace {

constexpr RewardEndGame kFirstDraw{TypeEquipment::BAR_THEME, 1};
constexpr char kDrawPlacement[] = "gacha_reward";

PlayerDataManager& Save() {
    return *PlayerDataManager::Instance();
}
Profile& Wallet() {
    return GameManager::Instance()->Profile();
}
UiController& Ui() {
    return *GameManager::Instance()->UiController();
}

}  // namespace

void UiShopEvent::OnCreate() {
    btnBack->OnClick(this, &UiShopEvent::OnClickBtnBack);
    btnGacha->OnClick(this, &UiShopEvent::OnClickBtnGacha);
    btnTabs->Chosen.Add(this, &UiShopEvent::OnClickBtnTab);
    EventBroker::Instance()->OnPlayerEquipSkin.Add(this, &UiShopEvent::OnPlayerEquipSkin);
    Save().actionUITop.Add(this, [this](TypeItem) { OnGoldChanged(); });
}

void UiShopEvent::Init() {
    // Each tab's Init also clears its notice, so opening the shop clears them for every tab, not
    // just the one selected next.
    for (const auto& tab : tabs) tab->Init();
    OnClickBtnTab(kScrewTab);
    ShowOutfit();
    OnGoldChanged();
}

void UiShopEvent::OnClickBtnTab(int index) {
    currentTab = index;
    btnTabs->Select(index);
    for (int i = 0; i < std::ssize(tabs); ++i) tabs[i]->SetActive(i == index);
    // Filled anew on each visit, so changes made while the tab was hidden show up and owned skins
    // move to the front.
    tabs.at(index)->Init();
}

void UiShopEvent::OnClickBtnBack() {
    OnBackPressed();
    Ui().UiMainLobby->ActiveMainLobby();
}

void UiShopEvent::OnPlayerEquipSkin() {
    // Filling a tab clears its notice, which must stay for a skin won while the shop is closed.
    if (!isShow) return;
    OnClickBtnTab(currentTab);
    ShowOutfit();
    mascot_->PlaySpinAnimation();
}

void UiShopEvent::OnGoldChanged() {
    txtGold_->SetText(Strings::GroupThousands(Wallet().GetGold()));
    // Gold decides which buy buttons can be pressed. The open tab is enough, since the others are
    // filled again when chosen.
    tabs[currentTab]->RefreshCards();
}

void UiShopEvent::ShowOutfit() {
    mascot_->Init(Save().GetIdEquip(TypeEquipment::BOLT));
    // Slot i shows what is worn from the collection of tab i, so worn_ must follow the order of
    // tabs and not be longer.
    for (size_t i = 0; i < worn_.size(); ++i) {
        const TypeEquipment kind = tabs[i]->Kind();
        // A background that changes with every level has no icon.
        const Sprite icon = DataTexture::Get().GetIconSkin(kind, Save().GetIdEquip(kind));
        worn_[i]->SetSprite(icon ? icon : "rewards/unknown");
    }
}

void UiShopEvent::OnClickBtnGacha() {
    // Leaving here keeps a draw that was not paid for out of the daily quest and the analytics.
    if (Wallet().GetGold() < SkinGacha::kPrice) return Ui().OpenPopupNotEnoughGold();
    GachaItem(SkinGacha::KindFor(Random::Value()));
    QuestEventController::Instance()->EmitCountingDailyQuest(QuestType::GACHA);
    Analytics::LogEventGacha();
}

void UiShopEvent::GetAvailableItem(TypeEquipment type) {
    availableItem = Save().GetAvailableSkin(type);
}

void UiShopEvent::GachaItem(TypeEquipment type) {
    Wallet().AddGold(-SkinGacha::kPrice, "gacha" + EnumName(type));
    // While this bar theme is locked, a paid draw gives it and ignores the rolled kind. Once it is
    // owned, whether from here or from a card, draws go by the odds.
    if (!Save().GetUnlockSkin(kFirstDraw.Type, kFirstDraw.Id)) {
        Ui().OpenPopupOpenGacha(kFirstDraw);
        Save().SetUnlockSkin(kFirstDraw.Type, kFirstDraw.Id);
        // This path does not equip the skin and sends no equip event, so it refills a tab itself,
        // after the unlock has been saved.
        return OnClickBtnTab(0);
    }
    // Read from the save for each draw, so a skin won a moment ago is no longer in the pool.
    GetAvailableItem(type);
    const RewardEndGame reward = SkinGacha::Draw(type, availableItem, Random::Value());
    // The popup only displays the reward. The grant follows in the same call, so it does not
    // depend on the chest being tapped or the popup being claimed.
    Ui().OpenPopupOpenGacha(reward);
    GrantDraw(reward);
}

void UiShopEvent::GrantDraw(const RewardEndGame& reward) {
    switch (reward.Type) {
        case TypeEquipment::COIN: return Wallet().AddGold(reward.NumberCoinReplace, kDrawPlacement);
        case TypeEquipment::TOKEN: return Wallet().AddToken(reward.NumberCoinReplace, kDrawPlacement);
        case TypeEquipment::SEMI_TOKEN: return Wallet().AddSemiToken(reward.NumberCoinReplace, kDrawPlacement);
        case TypeEquipment::BOLT:
            // A bolt is also recorded as the latest one, then falls through to be unlocked and
            // worn like other skins.
            Statistic::SetField(Statistic::latestBolt, reward.Id, Statistic::Mode::Global);
            [[fallthrough]];
        default:
            // A won skin is put on at once. Both saves come before the event, because
            // OnPlayerEquipSkin sorts the cards and draws the outfit from them.
            Save().SetUnlockSkin(reward.Type, reward.Id);
            Save().SetIdEquipSkin(reward.Type, reward.Id);
            EventBroker::Instance()->EmitPlayerEquipSkin();
    }
}
