// Decides which popups greet the player in the lobby, and rotates the sale offers.
#pragma once

#include "engine/scene/Component.h"
#include "platform/DateTime.h"
#include "platform/NamedEnum.h"
#include "ui/navigation/DecisionTree.h"

namespace Nimbrel::Lobby::Taskbar {
class LobbyTaskbar;
}

// The values are the bits of the remote mask "popup_sale_pack".
NAMED_ENUM(SaleKind, STARTER_PACK, VIP3, VIP7, VIP30, MEGA_BUNDLE, SUPER_BUNDLE, FEATURE_PACK, IRON_CASE, GOLDEN,
           FEATURE_BIG, PIGGY_BANK, NO_ADS);

class PlayerNavigation : public Component {
public:
    using States = SaleKind;

    // Set by the master scene's assembly.
    Ref<Node> TutPlay;
    Ref<Nimbrel::Lobby::Taskbar::LobbyTaskbar> lobbyTaskbar;

    static void ShowPopupLobby();
    // When no sale may be shown, onClose is not run.
    static void ShowPopupSale(Callback<> onClose = {});
    static void ResumeGameOnClose();

    // The rotation
    static void InitFSM();
    // The offer last shown, or else the first to be.
    static States CurrentState();
    static States GetNextStatesDT();
    static States GetTargetStates(const Nimbrel::DataStructure::DecisionTree::DTNode& rootNode);
    static bool CheckShowState(States state);

    // Opens at most one feature's popup, or else a sale.
    void ShowPopupGoHome();
    // Up to three sales in a row.
    void ShowPopupSaleContinuous();
    // Once in the game's life, and only if the remote configuration asks for it.
    void OpenStreakChallengePopup();
    // Opens the daily reward if one is due, once a run.
    bool IsShowDailyRewards();
    void OnCloseDailyReward();
    // Pays what a VIP pack has accrued, and shows it. False when nothing was due.
    bool OpenShopDailyExtraPopup();
    void CheckShowTut();

private:
    void Start() override;
    void Update() override;
    void ContinueSaleChain();

    DateTime timeShowComboSale;
    float time = 0;
};

class EnumStateLeaf : public Nimbrel::DataStructure::DecisionTree::Leaf {
public:
    explicit EnumStateLeaf(PlayerNavigation::States state) : state(state) {}

    PlayerNavigation::States GetState() const { return state; }

private:
    PlayerNavigation::States state;
};
