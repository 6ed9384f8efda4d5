// The race's popup and its three panels: the offer, the running race, and the result.
#pragma once

#include <array>
#include <vector>

#include "liveops/rewards/battle_pass/UIInforComboBox.h"
#include "ui/shell/UICanvas.h"

// A place's prize as a closed box, which a tap previews.
class ItemReward : public Component {
public:
    // `rankIndex` counts from 0.
    void InitBtnReward(const InfoPackage& reward, int rankIndex);
    void OnClickBtnView();

private:
    void Build() override;

    Ref<Button> btnView;
    Ref<Image> imgIconBoxReward;
    // The member has the same name as its type, so the leading :: is needed to name the class.
    Ref<::UIInforComboBox> UIInforComboBox;
    // In order of place: index 0 is the box of the winner.
    std::array<Sprite, 3> listIconBoxReward{"rewards/chest_purple", "rewards/chest_red", "rewards/chest_blue"};
    // Set by InitBtnReward and handed to the preview on a tap.
    InfoPackage data;
};

namespace Nimbrel::Challenge::Race {

class LevelRacer;

class PanelStart : public Component {
public:
    void Init();

private:
    void Build() override;

    Ref<Text> textTitle;
};

// Counts the time itself between calls of Init, which sets the clock from the saved start, so Init
// has to run whenever the panel is opened.
class PanelRace : public Component {
public:
    void Init();

private:
    void Build() override;
    void Update() override;
    void ShowTimeLeft();

    // One row for each place, not for a fixed racer: row 0 shows whoever leads.
    std::vector<Ref<LevelRacer>> levelRacers;
    Ref<Text> txtTimeLeft;
    Ref<Text> textTitle;
    // Seconds since the race started.
    double currentCumulativeTime = 0;
};

class PanelFinish : public Component {
public:
    // Public, along with BtnEnd, because UIRace attaches the click handlers.
    Ref<Button> BtnClaim;
    Ref<Button> BtnEnd;

    void Init();
    void InitBoard();

private:
    void Build() override;

    std::vector<Ref<LevelRacer>> levelRacers;
    Ref<Node> glow;
    Ref<Node> txtWin;
    Ref<Node> txtLose;
    Ref<ItemReward> itemReward;
};

// Build has to run before Start, which attaches handlers to the buttons that Build creates.
class UIRace : public UICanvas {
public:
    // Chooses the panel.
    void Init();
    void Show(bool isShown, bool isHideMain = true) override;
    void OpenPanelStart();
    void OpenPanelRace();
    void OpenPanelFinish();

private:
    void Build() override;
    void Start() override;
    void ShowOnly(const Component& panel);
    void OnClickBtnJoin();
    void OnClickBtnNoThanks();
    void OnClickBtnPlay();
    void OnClickBtnClaimReward();
    void OnClickBtnEndrace();
    void ResumeAndClose();

    Ref<PanelStart> panelStart;
    Ref<PanelRace> panelRace;
    Ref<PanelFinish> panelFinish;
    Ref<Button> BtnJoin;
    Ref<Button> BtnNoThanks;
    // The popup's close button, hidden while a result is waiting.
    Ref<Button> BtnHome;
    Ref<Button> BtnPlay;
};

}  // namespace Nimbrel::Challenge::Race
