// The lobby, its bars, and the common dialogs.
#include "app/master/MasterScene.h"
#include "liveops/rewards/end_level/UiEndLevelChest.h"
#include "progress/profile/ProfileLobby.h"
#include "progress/profile/UiProfile.h"
#include "ui/level_picker/PopupLevelSellected.h"
#include "ui/lobby/LobbyTaskbar.h"
#include "ui/lobby/UiMainLobby.h"
#include "ui/navigation/PlayerNavigation.h"
#include "ui/replay/PopupReplayLevel.h"
#include "ui/settings/UISetting.h"
#include "ui/top_bar/UiTop.h"

namespace {

void AddTopBar(MasterScene& scene) {
    // The bar is active at once, and its counters are handed out one by one so that the UI
    // controller can reach each directly.
    const UiTop& top = scene.AddActive<UiTop>(scene.bars);
    scene.ui.UICoin = top.coinCounter;
    scene.ui.UIToken = top.tokenCounter;
    scene.ui.UISemiToken = top.semiTokenCounter;
}

void AddLobby(MasterScene& scene) {
    UiMainLobby& lobby = scene.AddScreen<UiMainLobby>(scene.lobby);
    scene.ui.UiMainLobby = lobby;
    // Writes through the profile screen that AssembleProgress made, so that has to run first.
    scene.ui.UiProfile->profileBtnLobby = lobby.GetNode().GetInChildren<ProfileLobby>(true);
    lobby.settings = scene.AddScreen<UISetting>(scene.popups);
    lobby._popupLevelSellected = scene.AddScreen<PopupLevelSellected>(scene.popups);
    const auto& sets = scene.game.stageData;
    // Takes the first two stage sets, or the first one twice: with 3 sets the index is min(1, 2) =
    // 1, with a single set min(1, 0) = 0. AssembleCore must have loaded at least one set by now.
    lobby._popupLevelSellected->_stageDatas = {sets.front(), sets.at(std::min<size_t>(1, sets.size() - 1))};

    PlayerNavigation& navigation = scene.AddManager<PlayerNavigation>();
    navigation.TutPlay = lobby.PlayHint();
    navigation.lobbyTaskbar = scene.AddActive<Nimbrel::Lobby::Taskbar::LobbyTaskbar>(scene.bars);
    scene.game.playerNavigation = navigation;
}

}  // namespace

void AssembleLobby(MasterScene& scene) {
    AddTopBar(scene);
    AddLobby(scene);
    scene.ui.PopupReplayLevel = scene.AddScreen<Nimbrel::Lobby::LevelMap::PopupReplayLevel>(scene.popups);
    scene.ui.PopupEndLevelChest = scene.AddScreen<Nimbrel::Reward::EndLevel::UiEndLevelChest>(scene.popups);
}
