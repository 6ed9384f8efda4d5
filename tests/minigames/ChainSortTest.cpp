/*
 * Plays the chain sorting game by real drags and compares the hanging links with a small model of
 * its rules. Hanging turns the live decks into strings, AnyMove lists the legal moves on them, and
 * Solve and ToTheLongestChain search those for a sequence that Drag then performs on screen. The
 * game needs time to run after a drag before the decks are read again. Moves refer to chains and
 * links by index, so each is valid only on the board it was found for, played in order.
 */
#include <gtest/gtest.h>

#include <map>
#include <queue>

#include "app/minigames/MiniGames.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiElement.h"
#include "minigames/chain_sort/ChainSortController.h"
#include "playtest/Player.h"

namespace {

// Each chain as the initials of its tags, the anchor's first. Gold is 'y'.
using Chains = std::vector<std::string>;

// Takes the links from `link` to the end of chain `from` and hangs them on chain `to`. Index 0 is
// the anchor, so `link` is at least 1.
struct ChainMove {
    size_t from, link, to;
};

// Calls `visit` with each move that the rules allow and the chains that it makes; stops at the first that answers
// true, and answers whether one did.
template <class Visit>
bool AnyMove(const Chains& chains, Visit visit) {
    for (size_t from = 0; from < chains.size(); ++from) {
        // Starting at 1 keeps every anchor in place, so no chain becomes empty and back() always
        // has a letter to read.
        for (size_t link = 1; link < chains[from].size(); ++link) {
            // Only the start of a run is tried, so links of one kind that hang together are never
            // split.
            if (chains[from][link] == chains[from][link - 1]) continue;
            for (size_t to = 0; to < chains.size(); ++to) {
                // The first link moved must match the last one on the target. From {"rrg", "bg"},
                // link 2 of the first chain may go to the second, giving {"rr", "bgg"}.
                if (to == from || chains[to].back() != chains[from][link]) continue;
                Chains next = chains;
                // The tail is copied before the next line cuts it off.
                next[to] += next[from].substr(link);
                next[from].resize(link);
                if (visit(ChainMove{from, link, to}, next)) return true;
            }
        }
    }
    return false;
}

bool IsSorted(const Chains& chains) {
    // A chain is sorted when it holds only its anchor's letter, so a bare anchor counts too.
    return std::ranges::all_of(chains,
                               [](const auto& chain) { return chain.find_first_not_of(chain[0]) == chain.npos; });
}

// Every move joins two runs, so the search ends. Short chains keep it quick.
bool Solve(const Chains& chains, std::vector<ChainMove>& moves) {
    // The anchor is counted, so this allows ten links on a chain.
    if (std::ranges::any_of(chains, [](const auto& chain) { return chain.size() > 11; })) return false;
    if (IsSorted(chains)) return true;
    return AnyMove(chains, [&](ChainMove move, const Chains& next) {
        // The move is recorded before going deeper and taken back if that fails, so on success
        // `moves` holds exactly the winning path, in playing order.
        moves.push_back(move);
        if (Solve(next, moves)) return true;
        moves.pop_back();
        return false;
    });
}

// The moves that make the longest chain that the board can come to, without winning on the way.
std::vector<ChainMove> ToTheLongestChain(const Chains& start) {
    // Maps each board to the one it was first reached from and the move between them. The start
    // has an empty entry that is never followed.
    std::map<Chains, std::pair<Chains, ChainMove>> reached{{start, {}}};
    std::queue<Chains> open({start});
    Chains longest = start;
    const auto length = [](const Chains& chains) { return std::ranges::max(chains, {}, &std::string::size).size(); };
    for (; !open.empty(); open.pop()) {
        // The reference stays valid while boards are pushed, because a deque keeps its elements in
        // place; the pop comes only after the loop body.
        const Chains& chains = open.front();
        // Boards come in order of moves made, so the strict comparison keeps the shortest way
        // among equally long chains.
        if (length(chains) > length(longest)) longest = chains;
        // A sorted board may itself be the longest, but nothing is played on from it, since the
        // game has ended there.
        if (IsSorted(chains)) continue;
        AnyMove(chains, [&](ChainMove move, const Chains& next) {
            // A board seen before is not queued again. Answering false makes AnyMove go through
            // all the moves.
            if (reached.try_emplace(next, chains, move).second) open.push(next);
            return false;
        });
    }
    std::vector<ChainMove> moves;
    // Walks back from the longest board to the start, putting each move in front so that they end
    // up in playing order.
    for (Chains at = longest; at != start; at = reached.at(at).first)
        moves.insert(moves.begin(), reached.at(at).second);
    return moves;
}

Node* NodeNamed(const std::string& name) {
    for (UiElement* element : Scenes::FindAll<UiElement>())
        if (element->GetNode().Name() == name) return &element->GetNode();
    return nullptr;
}

class ChainSort : public testing::Test {
protected:
    void StartAfter(int boardsWon) {
        // Lets a test call this repeatedly. The pref is written while the game is stopped, and the
        // launch then shows board boardsWon + 1.
        if (player.IsRunning()) player.Quit();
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
            // Gold needs its own letter because 'g' already stands for another tag.
            for (const auto& node : deck.Nodes) chains.back() += node->Tag() == "gold" ? 'y' : node->Tag()[0];
        }
        return chains;
    }
    static Vec2 PointOf(const Ref<Node>& node) {
        return Screen::ToWindow(Camera::Main()->WorldToScreenPoint(node->Position()));
    }
    void Drag(const ChainMove& move) {
        const Vec2 below(0, ChainSortController::OFFSET());
        // The press lands half an offset below the link's node, and the release a full offset
        // below the target's last node.
        player.Drag(PointOf(Decks()[move.from].Nodes[move.link]) + below / 2.0f,
                    PointOf(Decks()[move.to].Nodes.back()) + below, 0.6f);
    }

    // Every picture of every link, in canvas units, lies inside the rack's frame and above the hint.
    static void ExpectEveryLinkOnTheRack(const std::string& when) {
        constexpr float kFrame = 48;
        const Rect rack = CanvasRect(*NodeNamed("Rack")), hint = CanvasRect(*NodeNamed("Hint"));
        // Starts inside out, so the first point sets both corners.
        Rect drawn{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        for (const Deck& deck : Decks())
            for (size_t link = 1; link < deck.Nodes.size(); ++link)
                for (const SpriteRenderer* picture : deck.Nodes[link]->GetAllInChildren<SpriteRenderer>()) {
                    const Vec2 half = picture->DrawnSize() / 2.0f;
                    // All four corners go through the world matrix, so a tilted or scaled picture
                    // is measured as it is drawn.
                    for (const Vec2& corner : {half, -half, Vec2(half.x, -half.y), Vec2(-half.x, half.y)}) {
                        const Vec3 world(picture->GetNode().WorldMatrix() * Vec4(corner, 0, 1));
                        const Vec2 point = Canvas::FromScreen(Camera::Main()->WorldToScreenPoint(world));
                        drawn = {glm::min(drawn.min, point), glm::max(drawn.max, point)};
                    }
                }
        EXPECT_GT(drawn.min.x, rack.min.x + kFrame) << when;
        EXPECT_LT(drawn.max.x, rack.max.x - kFrame) << when;
        EXPECT_GT(drawn.min.y, hint.max.y) << when;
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
            // The board must not count as won until the last move has been made.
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
    // The board number goes on counting past the end of the table.
    EXPECT_TRUE(player.Sees("BOARD " + std::to_string(boards + 1)));
}

TEST_F(ChainSort, EveryBoardKeepsItsLongestChainOnTheRackAndAboveTheHint) {
    const int boards = Json::LoadAsset("tables/chain_sort.json").Size();
    for (int board = 0; board < boards; ++board) {
        StartAfter(board);
        Chains chains = Hanging();
        int links = 0;
        for (const std::string& chain : chains) links += static_cast<int>(chain.size()) - 1;
        const std::vector<ChainMove> moves = ToTheLongestChain(chains);
        for (const ChainMove& move : moves) {
            Drag(move);
            player.Run(1.2f);
            chains[move.to] += chains[move.from].substr(move.link);
            chains[move.from].resize(move.link);
            // The same move is made on the model, so a drag that missed or landed elsewhere stops
            // the test at that move.
            ASSERT_EQ(Hanging(), chains) << "board " << board + 1;
        }
        // Gives the links time to come to rest before they are measured.
        player.Run(3);
        const size_t longest = std::ranges::max(chains, {}, &std::string::size).size() - 1;
        ExpectEveryLinkOnTheRack(fmt::format("board {}, a chain of {} of its {} links", board + 1, longest, links));
    }
}

TEST_F(ChainSort, ADropOnAnotherKindHangsTheLinksBack) {
    StartAfter(0);
    const Chains before = Hanging();
    const Vec2 rest = PointOf(Decks()[0].Nodes.back());
    // Link 1 takes everything below the anchor, and the second chain ends in another kind.
    Drag({.from = 0, .link = 1, .to = 1});
    player.Run(6);
    EXPECT_EQ(Hanging(), before);
    EXPECT_LT(glm::distance(PointOf(Decks()[0].Nodes.back()), rest), 8);
}

// A drop reaches as far from a chain's end as the screen's height over the square root of 50, wherever the chain was
// taken and however little the finger moved: a link let go of nearer hangs there, and one let go of further back.
TEST_F(ChainSort, ADropLandsWithinItsReachOfAChainsEndAndNoFurther) {
    for (const float share : {0.f, 0.5f, 0.9f, 1.1f, 2.f}) {
        StartAfter(0);
        // On a screen 1280 high the reach is about 181, so the shares 0.9 and 1.1 let go about 163
        // and 199 from the end.
        const float reach = static_cast<float>(Screen::Height()) / std::sqrt(50.f);
        const Chains before = Hanging();
        std::optional<std::pair<ChainMove, Chains>> first;
        AnyMove(before, [&](ChainMove move, const Chains& next) {
            // Answering true stops at the first legal move, so each share tries the same move on
            // the same fresh board.
            first.emplace(move, next);
            return true;
        });
        ASSERT_TRUE(first);
        const auto& [move, after] = *first;
        const Vec2 below(0, ChainSortController::OFFSET());
        player.Drag(PointOf(Decks()[move.from].Nodes[move.link]) + below / 2.0f,
                    PointOf(Decks()[move.to].Nodes.back()) + below + Vec2(0, share * reach), 0.6f);
        player.Run(1.2f);
        EXPECT_EQ(Hanging(), share < 1 ? after : before) << share << " of the reach";
    }
}

TEST_F(ChainSort, ATapDuringTheSnapIsIgnored) {
    StartAfter(0);
    Drag({.from = 0, .link = 3, .to = 1});
    // No time is run between the drag and this tap, so it arrives while the links are still
    // snapping into place.
    player.Drag({60, 700}, {60, 700}, 0);
    player.Run(1);
    // Only the drag has taken effect. The board is one move from won, with "rr" still hanging on
    // the third chain.
    EXPECT_EQ(Hanging(), (Chains{"rrr", "bbbb", "gggrr"}));
}

}  // namespace
