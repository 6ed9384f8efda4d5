/*
 * Presents one reward and picks its picture, title and buttons from the reward, its ownership and
 * the kind of dialog. Init stores the reward and dialog type that the later steps read, so it has
 * to run before a button is used. The claims and the videos meet in OnRewardedVideo, which pays
 * any replacement gold and closes the popup. Declining goes through OnClickBtnClose, which pays
 * nothing and may move on to the next reward.
 */
#include "ui/reward/PopupRewardEndGame.h"

#include <map>

#include "core/config/CorvaneRemoteConfig.h"
#include "core/flow/GameManager.h"
#include "core/flow/LevelManager.h"
#include "core/save/PlayerDataManager.h"
#include "core/sound/SoundManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "monetisation/ads/NimbrelAdManager.h"
#include "progress/catalog/DataTexture.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/shell/UiController.h"

namespace {

constexpr char kPlacement[] = "video_reward_end_game";
constexpr float kCurrencySide = 240;
constexpr float kSkinSide = 500;
// The free claim waits, so that the offer of a video is seen first.
constexpr float kFreeClaimDelay = 1;
constexpr float kFreeClaimSeconds = 0.5f;

const std::map<TypeEquipment, const char*> kSkinTitles{{TypeEquipment::BG, "Reward/Background"},
                                                       {TypeEquipment::BOLT, "Reward/Screw"},
                                                       {TypeEquipment::PANEL, "Reward/Panel"},
                                                       {TypeEquipment::BAR_THEME, "Reward/BarTheme"}};

bool IsCurrency(TypeEquipment kind) {
    return kind == TypeEquipment::COIN || kind == TypeEquipment::TOKEN || kind == TypeEquipment::SEMI_TOKEN;
}

std::string Title(const char* key) {
    return Strings::ToUpper(LocalizationHelper::LocalizedString(key));
}

}  // namespace

void PopupRewardEndGame::Start() {
    btnClose->OnClick(this, &PopupRewardEndGame::OnClickBtnClose);
    btnVideo->OnClick(this, &PopupRewardEndGame::OnClickBtnVideo);
    btnExtraCoin->OnClick(this, &PopupRewardEndGame::OnClickBtnExtra);
    btnX2->OnClick(this, &PopupRewardEndGame::OnClickBtnX2);
    // A plain claim takes the same path as a watched video, so the payout and the closing are
    // written once.
    for (const Ref<Button>& button : {btnClaim, btnJustClaim}) button->OnClick(this, [this] { OnRewardedVideo(1); });
}

void PopupRewardEndGame::Init(const RewardEndGame& reward, TypeDialogReward dialogType) {
    _reward = reward;
    type = dialogType;
    if (IsOwned())
        ShowOwned();
    else
        ShowNewSkin();
    ShowButtons();
    ActiveReward();
}

void PopupRewardEndGame::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    const auto level = GameManager::Instance()->CurrentLevelManager();
    // Sent only on hiding and after the base class has done its part. Without a current level
    // there is no result to check, so nothing is sent.
    if (!isShown && level && level->Result() == LevelResult::Win) OnCloseEndgame.Emit();
}

bool PopupRewardEndGame::IsOwned() const {
    // A currency has nothing to unlock and counts as owned, and the short circuit keeps the save
    // from being asked about it.
    return IsCurrency(_reward.Type) || PlayerDataManager::Instance()->GetUnlockSkin(_reward.Type, _reward.Id);
}

void PopupRewardEndGame::ShowOwned() {
    const DataTexture& icons = DataTexture::Get();
    // The coin is the default because an owned skin is replaced by gold; only the two token types
    // choose another picture.
    Sprite single = icons.IconCoinSingle;
    if (_reward.Type == TypeEquipment::TOKEN) single = icons.IconToken.front();
    if (_reward.Type == TypeEquipment::SEMI_TOKEN) single = icons.IconSemiToken.front();
    imgCoinReplace->SetSprite(single);
    // A coin reward has two pictures, IconCoin for the prize and IconCoinSingle beside the number.
    // The token types use one picture for both.
    if (IsCurrency(_reward.Type))
        imgIcon->SetSprite(_reward.Type == TypeEquipment::COIN ? icons.IconCoin : single);
    else
        imgIcon->SetSprite(icons.GetIconSkin(_reward.Type, _reward.Id));
    imgIcon->GetNode().SetSizeDelta(Vec2(kCurrencySide));
    txtCoinReplace->SetText(fmt::format("+{}", _reward.NumberCoinReplace));
    // With nothing to add, the whole row goes, so that "+0" is not shown.
    amount_->SetActive(_reward.NumberCoinReplace > 0);
    txtTitle->SetText(Title("Reward/Reward"));
}

void PopupRewardEndGame::ShowNewSkin() {
    amount_->SetActive(false);
    // ShowOwned and this method each set the size, because the same image serves both and may
    // still have the other one: 240 for an owned reward, 500 for a new skin.
    imgIcon->GetNode().SetSizeDelta(Vec2(kSkinSide));
    const auto title = kSkinTitles.find(_reward.Type);
    // For a type without a title the icon and title stay as they are.
    if (title == kSkinTitles.end()) return;
    imgIcon->SetSprite(DataTexture::Get().GetIconSkin(_reward.Type, _reward.Id));
    txtTitle->SetText(Title(title->second));
}

void PopupRewardEndGame::ShowButtons() {
    // There are three cases. Outside END_GAME only btnClaim shows. In END_GAME a TRAIL shows the
    // video and the refusal, and other types show the extra coins with a free claim that appears
    // later.
    const bool isEndGame = type == TypeDialogReward::END_GAME;
    const bool needsVideo = isEndGame && _reward.Type == TypeEquipment::TRAIL;
    const bool offersExtra = isEndGame && !needsVideo;
    btnClaim->SetActive(!isEndGame);
    btnX2->SetActive(false);
    btnVideo->SetActive(needsVideo);
    btnClose->SetActive(needsVideo);
    btnExtraCoin->SetActive(offersExtra);
    btnJustClaim->SetActive(offersExtra);
    if (!offersExtra) return;
    Node& freeClaim = btnJustClaim->GetNode();
    // Stops a tween left from an earlier Init, which could go on changing the scale that is reset
    // here.
    Tweens::Kill(freeClaim);
    freeClaim.SetLocalScale(0.f);
    // The button starts growing after 1 second and has its full size after 1.5. Unscaled time lets
    // it appear even while the game's time is stopped.
    Tweens::Scale(freeClaim, 1.f, kFreeClaimSeconds).Delay(kFreeClaimDelay).Unscaled();
}

void PopupRewardEndGame::ActiveReward() {
    SoundManager::Instance()->PlaySoundReward();
}

void PopupRewardEndGame::OnRewardedVideo(int x) {
    if (x <= 0 && !isShow) return;
    // Gold is paid only in END_GAME and only for a reward that counts as owned. A skin that is
    // still new changes no balance here.
    if (type == TypeDialogReward::END_GAME && IsOwned())
        GameManager::Instance()->Profile().AddGold(_reward.NumberCoinReplace, kPlacement);
    OnBackPressed();
}

void PopupRewardEndGame::OnClickBtnVideo() {
    NimbrelAdManager::ShowAdsReward({this, [this](int) { OnRewardedVideo(1); }}, kPlacement);
}

void PopupRewardEndGame::OnClickBtnExtra() {
    // The extra gold comes on top of the normal payout: an owned reward with a NumberCoinReplace
    // of 50 brings 1050 in all.
    const auto pay = [this](int) {
        OnRewardedVideo(1);
        GameManager::Instance()->Profile().AddGold(kExtraGold, kPlacement);
    };
    NimbrelAdManager::ShowAdsReward({this, pay}, kPlacement);
}

// Doubled only with the reward, or each video that failed would double it again.
void PopupRewardEndGame::OnClickBtnX2() {
    const auto pay = [this](int) {
        _reward.NumberCoinReplace *= 2;
        OnRewardedVideo(1);
    };
    NimbrelAdManager::ShowAdsReward({this, pay}, kPlacement);
}

void PopupRewardEndGame::OnClickBtnClose() {
    // Refusing gives the reward up while this setting is on, as it is by default. When it is off,
    // the saved index and progress stay untouched.
    if (CorvaneRemoteConfig::GetBoolConfig("next_reward_end_game_user_lose_it", true)) SetupNextReward();
    OnBackPressed();
}

void PopupRewardEndGame::SetupNextReward() {
    PlayerDataManager& save = *PlayerDataManager::Instance();
    // Progress belongs to the reward at the current index, so it restarts at 0 as the index moves
    // on, for example from 3 to 4.
    save.SetProcessReceiveRewardEndGame(0);
    save.SetCurrentIndexRewardEndGame(save.GetCurrentIndexRewardEndGame() + 1);
}
