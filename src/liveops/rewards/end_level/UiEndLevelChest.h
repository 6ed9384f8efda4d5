// What a new player sees after a win, in place of the lobby: the map moving on, then Continue and Home.
#pragma once

#include "ui/shell/UICanvas.h"

class ParticleSystem;
namespace Nimbrel::Lobby::LevelMap {
class LevelMap2D;
}

namespace Nimbrel::Reward::EndLevel {

class UiEndLevelChest : public UICanvas {
public:
    void Init();
    void Show(bool isShown, bool isHideMain = true) override;
    void OnCompleteTween(int currentProgress);
    void OnClickBtnHome();
    void OnClickBtnContinue();

private:
    void Build() override;
    void OnCreate() override;

    Ref<Button> btnContinue;
    Ref<Button> btnHome;
    Ref<ParticleSystem> fx;
    Ref<Lobby::LevelMap::LevelMap2D> LevelMap2D;
};

}  // namespace Nimbrel::Reward::EndLevel
