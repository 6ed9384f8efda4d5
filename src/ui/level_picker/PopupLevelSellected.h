// For developers: jumps to any stage, switches the stage set, fills the wallet, and wins the loaded level.
#pragma once

#include <array>
#include <vector>

#include "core/flow/StageData.h"
#include "ui/shell/UICanvas.h"

class Text;

class ButtonSellectLevel : public Component {
public:
    // From 0.
    void Init(int stageIndex);
    void ChangeToLevelOnClick();

private:
    void Build() override;
    void Start() override;

    Ref<Button> selectButton;
    Ref<Text> levelText;
    int id = 0;
};

class PopupLevelSellected : public UICanvas {
public:
    static constexpr std::array<const char*, 2> options{"Default", "Mechanics"};

    // One for each option; set by the master scene's assembly.
    std::vector<StageData> _stageDatas;

    void Show(bool isShown, bool isHideMain = true) override;
    void Init();
    void SelectVersion(int versionIndex);
    void NextOnClick();
    void Close();

private:
    void Build() override;
    void Start() override;
    void FillWallet();

    Prefab buttonPrefab;
    Ref<Node> content;
    Ref<Button> btnBack;
    Ref<Button> nextbtn;
    Ref<Button> btnWallet;
    Ref<Text> txtVersion;
    std::array<Ref<Button>, options.size()> btnVersions;
    int selectedIndex = 0;
    bool hasShown = false;
};
