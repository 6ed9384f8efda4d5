#include <gtest/gtest.h>

#include "app/minigames/MiniGames.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "minigames/chain_sort/ChainSortController.h"
#include "playtest/Player.h"

namespace {

// Each chain as the initials of its tags, the anchor's first. Gold is 'y'.
using Chains = std::vector<std::string>;

struct ChainMove {
    size_t from, link, to;
};

// Every move joins two runs, so the search ends. Chains stay short enough to keep their ends on the screen.
bool Solve(const Chains& chains, std::vector<ChainMove>& moves) {
    if (std::ranges::any_of(chains, [](const auto& chain) { return chain.size() > 11; })) return false;
    if (std::ranges::all_of(chains, [](const auto& chain) { return chain.find_first_not_of(chain[0]) == chain.npos; }))
        return true;
    for (size_t from = 0; from < chains.size(); ++from) {
        for (size_t link = 1; link < chains[from].size(); ++link) {
            if (chains[from][link] == chains[from][link - 1]) continue;
            for (size_t to = 0; to < chains.size(); ++to) {
                if (to == from || chains[to].back() != chains[from][link]) continue;
                Chains next = chains;
                next[to] += next[from].substr(link);
                next[from].resize(link);
                moves.push_back({from, link, to});
                if (Solve(next, moves)) return true;
                moves.pop_back();
            }
        }
    }
    return false;
}

class ChainSort : public testing::Test {
protected:
    void StartAfter(int boardsWon) {
        player.SetPref("ChainSortBoardsWon", boardsWon);
        player.Launch();
        player.Until("ChainSortLevel.btnRetry");
        player.Run(1);
    }
    static std::vector<Deck>& Decks() { return ChainSortController::Instance()->Decks; }
    static Chains Hanging() {
        Chains chains;
        for (const Deck& deck : Decks()) {
            chains.emplace_back();
            for (const auto& node : deck.Nodes) chains.back() += node->Tag() == "gold" ? 'y' : node->Tag()[0];
        }
        return chains;
    }
    static Vec2 PointOf(const Ref<Node>& node) {
        return Screen::ToWindow(Camera::Main()->WorldToScreenPoint(node->Position()));
    }
    void Drag(const ChainMove& move) {
        const Vec2 below(0, ChainSortController::OFFSET());
        player.Drag(PointOf(Decks()[move.from].Nodes[move.link]) + below / 2.0f,
                    PointOf(Decks()[move.to].Nodes.back()) + below, 0.6f);
    }

    Player player{{.registerScenes = MiniGameScenes("chain-sort")}};
};

TEST_F(ChainSort, EveryBoardIsDraggedToAWinAndTheNextSurvivesAKill) {
    StartAfter(0);
    const int boards = Json::LoadAsset("tables/chain_sort.json").Size();
    for (int board = 1; board <= boards; ++board) {
        ASSERT_TRUE(player.Sees("BOARD " + std::to_string(board)));
        std::vector<ChainMove> moves;
        ASSERT_TRUE(Solve(Hanging(), moves));
        for (const ChainMove& move : moves) {
            ASSERT_NE(player.GameStateName(), "END_GAME");
            Drag(move);
            player.Run(1.2f);
        }
        player.WaitAndTap("ChainSortLevel.btnNext");
        player.Until("ChainSortLevel.btnRetry");
        player.Run(1);
    }
    player.Relaunch();
    player.Until("ChainSortLevel.btnRetry");
    EXPECT_TRUE(player.Sees("BOARD " + std::to_string(boards + 1)));
}

TEST_F(ChainSort, ADropOnAnotherKindHangsTheLinksBack) {
    StartAfter(0);
    const Chains before = Hanging();
    const Vec2 rest = PointOf(Decks()[0].Nodes.back());
    Drag({.from = 0, .link = 1, .to = 1});
    player.Run(6);
    EXPECT_EQ(Hanging(), before);
    EXPECT_LT(glm::distance(PointOf(Decks()[0].Nodes.back()), rest), 8);
}

TEST_F(ChainSort, ATapDuringTheSnapIsIgnored) {
    StartAfter(0);
    Drag({.from = 0, .link = 3, .to = 1});
    player.Drag({60, 700}, {60, 700}, 0);
    player.Run(1);
    EXPECT_EQ(Hanging(), (Chains{"rrr", "bbbb", "gggrr"}));
}

}  // namespace
