// The five tabs along the bottom of the lobby.
#pragma once

#include <array>

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"
#include "ui/lobby/TaskType.h"

class Button;
class Image;

namespace Nimbrel::Lobby::Taskbar {

class ButtonBottom;

class LobbyTaskbar : public Component, public SceneInstance<LobbyTaskbar> {
public:
    static constexpr float kHeight = 190;

    TaskType CurrentTask = TaskType::Lobby;

    // How much of the screen's bottom it takes, with the banner.
    float CoveredHeight() const;
    // Other than the lobby.
    static bool IsAnyTabScreenShown();

    void OnSelectCurrentTask(TaskType task);
    void ChangeTab(TaskType old, TaskType current);
    void CloseTask(TaskType task);
    void OpenTask(TaskType task);
    // Follows a tab's screen that something else opened.
    void OnChangeUITask(TaskType task);
    void EnterLobbyHandler();
    void ExitLobbyHandler();
    void OnLoadBannerAds();
    void RefreshTaskbar();

private:
    static constexpr int kTabCount = 5;

    void Build() override;
    void OnCreate() override;
    void Start() override;
    void LateUpdate() override;
    void LayOutTabs();

    Ref<Node> rect;
    std::array<Ref<Button>, kTabCount> btnTasks;
    std::array<Ref<ButtonBottom>, kTabCount> btnAnim;
    Ref<Image> taskBarBg;
    Sprite noelTaskBarBg;
};

// Keeps the kit::SafeArea on its node clear of the task bar, which sits on the banner: for the lobby and the tabs'
// screens.
class AboveTaskbar : public Component {
private:
    void OnEnable() override { Fit(); }
    void LateUpdate() override { Fit(); }
    void Fit();
};

}  // namespace Nimbrel::Lobby::Taskbar
