// The home screen: the stage map, the play button, the player's name, and a button for each feature.
#pragma once

#include <array>
#include <string>

#include "engine/assets/Sprite.h"
#include "ui/shell/UICanvas.h"

class ButtonBlackFriday;
class ButtonPack;
class ButtonPiggyBank;
class ButtonTimer;
class Image;
class InputField;
class LuckyWheelButton;
class PopupLevelSellected;
class ProfileLobby;
class Text;
class UIButtonDailyMission;
class UISetting;
namespace Nimbrel::Reward::BattlePass {
class ButtonBattlePass;
}
namespace kit {
class Box;
class KitButton;
}  // namespace kit
namespace Nimbrel::Challenge::Monthly {
class ButtonDailyChallenge;
}
namespace Nimbrel::Challenge::Streak {
class BtnChallenge;
}
namespace Nimbrel {
class ButtonDailyReward;
}
namespace Nimbrel::Reward::EndlessOffers {
class ButtonEndlessOffer;
}
namespace Nimbrel::Reward::LuckyWheel {
class ButtonLuckyWheel;
}
namespace Nimbrel::Reward::MonthlyReward {
class ButtonMonthlyReward;
}
namespace Nimbrel::Challenge::Race {
class BtnRace;
}
namespace Nimbrel::Lobby::LevelMap {
class LevelMap2D;
}

class UiMainLobby : public UICanvas {
public:
    // Set by the master scene's assembly: both lie among the popups.
    Ref<UISetting> settings;
    Ref<PopupLevelSellected> _popupLevelSellected;
    // Where the solo events put their buttons, and the bar of the one that has a bar.
    Ref<Node> eventColumn;
    Ref<Node> eventBar;

    Ref<Nimbrel::Lobby::LevelMap::LevelMap2D> LevelMap2D() const { return _levelMap2D; }
    Ref<Button> BtnPlay() const;
    Ref<Nimbrel::Challenge::Race::BtnRace> BtnRace() const { return btnRace; }
    // The hand that points a new player at the play button.
    Ref<Node> PlayHint() const { return playHint_; }

    void Show(bool isShown, bool isHideMain = true) override;
    void Init();
    void SetTextLevel(const std::string& level);
    void ActiveMainLobby();
    void ShowAniHide();
    // On the next frame, with the advance if a won stage left one due.
    void ActiveLevelMap2D();
    void ActiveLevelMap2D(bool isPlayAnimation);

    void OnClickBtnPlay();
    void OnClickBtnSetting();
    void OnClickBtnEditName();
    void OnSubmitName();
    void OnClickButtonSelectLevel();
    void OnLocaleChange();
    void OpenPackBlackFriday();

private:
    void Build() override;
    void BuildNameplate(const kit::Box& screen);
    void BuildPlayButton(const kit::Box& stage);
    void BuildFeatureButtons(const kit::Box& left, const kit::Box& right);
    void BuildSaleButtons(const kit::Box& column);
    void InitSaleButtons();
    void Start() override;
    void LateUpdate() override;
    void InitWheelButton();
    void ShowNameField(bool editing);
    Routine InitMapNextFrame();

    // From the top of the map: the stages go behind the event bar while it shows.
    float eventBarBottom_ = 0;
    bool mapClearOfBar_ = false;
    Ref<kit::KitButton> btnHide;
    Ref<Button> btnSetting;
    Ref<Nimbrel::ButtonDailyReward> btnGift;
    Ref<Nimbrel::Reward::MonthlyReward::ButtonMonthlyReward> btnMonthlyRewardButton;
    Ref<LuckyWheelButton> btnLuckySpin;
    Ref<Nimbrel::Reward::LuckyWheel::ButtonLuckyWheel> btnLuckyWheel;
    Ref<Nimbrel::Reward::EndlessOffers::ButtonEndlessOffer> buttonEndlessOffer;
    Ref<Nimbrel::Challenge::Race::BtnRace> btnRace;
    Ref<ButtonPiggyBank> btnPiggyBank;
    Ref<Nimbrel::Reward::BattlePass::ButtonBattlePass> btnBattlePass;
    Ref<UIButtonDailyMission> btnDailyMission;
    Ref<ButtonPack> btnStarterPack;
    Ref<ButtonPack> btnValentine;
    Ref<ButtonTimer> btnValentineTimer;
    Ref<ButtonPack> btnFeatureBig;
    Ref<ButtonTimer> btnFeatureBigTimer;
    Ref<ButtonBlackFriday> btnBlackFriday;
    Ref<Button> btnSelectLevel;
    Ref<Nimbrel::Challenge::Streak::BtnChallenge> btnChallenge;
    Ref<Nimbrel::Challenge::Monthly::ButtonDailyChallenge> btnDailyChallenge_;
    Ref<Image> imgHardLevel;
    Ref<Text> txtBtnStart;
    Ref<Text> txtCurrentLevel;
    // Shown only while the name is edited; `nameLines_` shows it otherwise.
    Ref<InputField> txtName;
    Ref<Text> nameLines_;
    Ref<ProfileLobby> profile_;
    Ref<Button> btnEditName;
    Ref<Nimbrel::Lobby::LevelMap::LevelMap2D> _levelMap2D;
    // For Christmas: the play button, and its hard badge.
    std::array<Sprite, 2> btnPlaySprites;
    Ref<Node> playHint_;
};
