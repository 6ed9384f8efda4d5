#include "minigames/chain_sort/ChainSortLevel.h"

#include "board/physics/PhysicHelper.h"
#include "core/flow/GameManager.h"
#include "core/sound/SoundManager.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "minigames/chain_sort/ChainSortController.h"
#include "platform/Json.h"
#include "platform/Prefs.h"
#include "ui/shell/UiController.h"

namespace {

constexpr char kBoardsWonKey[] = "ChainSortBoardsWon";
constexpr int kMostBoardsWon = 99999;
constexpr float kWinScreenDelay = 0.9f;

// The most: a board with room to spare is drawn at this size, and a board with more links smaller.
constexpr float kLargestCanvasUnitsPerWorldUnit = 200;
// In canvas units: how far the chains spread, and where their anchors hang.
constexpr float kRailWidth = 900;
constexpr float kRailHeight = 570;
// From one hinge to the next.
constexpr float kPitch = 0.5f;
constexpr float kLinkRadius = 0.2f;
// Half of a link's picture, below its middle.
constexpr float kLinkHalfHeight = 0.3f;
constexpr float kLinearDamping = 1.6f;
constexpr float kAngularDamping = 5;

std::string KindOf(char letter, const Json& where) {
    const std::map<char, const char*> kinds{
        {'R', "red"}, {'B', "blue"}, {'G', "green"}, {'Y', "gold"}, {'P', "purple"}};
    if (!kinds.contains(letter)) where.Fail("expected only the letters R, B, G, Y and P");
    return kinds.at(letter);
}

void AddPicture(Node& node, const std::string& key, int order) {
    node.Add<SpriteRenderer>(Sprite(key), Vec2(0), order).pixelsPerUnit = kLargestCanvasUnitsPerWorldUnit;
}

void MakeAnchor(Node& node) {
    node.Add<Rigidbody2D>(BodyType::Static);
    AddPicture(node, "chain_sort/anchor_" + node.Tag(), 0);
}

void MakeLink(Node& node, const Node& above) {
    node.Add<Rigidbody2D>().SetDamping(kLinearDamping, kAngularDamping);
    node.Add<CircleCollider2D>(kLinkRadius);
    node.Add<HingeJoint2D>(*above.Get<Rigidbody2D>(), Vec2(node.Position()) + Vec2(0, kPitch / 2));
    AddPicture(node, "chain_sort/link_" + node.Tag(), 1);
    Node& clasp = node.AddChild("Clasp");
    clasp.SetLocalPosition({0, kPitch / 2, 0});
    AddPicture(clasp, "chain_sort/clasp", 2);
}

// A chain is a letter for the anchor, and then one for each link. `x` and `top` are in world units.
Deck BuildDeck(Node& parent, const Json& chain, float x, float top) {
    Deck deck;
    for (const char letter : chain.AsString()) {
        Node& node = parent.AddChild(deck.Nodes.empty() ? "Anchor" : "Link");
        node.SetTag(KindOf(letter, chain));
        node.SetLayer(static_cast<int>(LinkLayer::Link));
        node.SetPosition({x, top - kPitch * static_cast<float>(deck.Nodes.size()), 0});
        deck.Nodes.empty() ? MakeAnchor(node) : MakeLink(node, *deck.Nodes.back());
        deck.Nodes.emplace_back(node);
    }
    if (deck.Nodes.empty()) chain.Fail("needs an anchor");
    return deck;
}

}  // namespace

void ChainSortLevel::Build() {
    boardsWon_ = std::clamp(Prefs::GetInt(kBoardsWonKey), 0, kMostBoardsWon);
    BuildChains();
    BuildScreens();
}

void ChainSortLevel::BuildChains() {
    const Json boards = Json::LoadAsset("tables/chain_sort.json");
    const Json board = boards[boardsWon_ % boards.Size()];
    Node& chains = GetNode().AddChild("Chains");
    ChainSortController& controller = chains.Add<ChainSortController>();
    // Any chain may come to hold every link of the board, and must still hang clear of the hint.
    int links = 0;
    for (const Json& chain : board.Items()) links += static_cast<int>(chain.AsString().size()) - 1;
    const float longest = kPitch * static_cast<float>(std::max(links, 0)) + kLinkHalfHeight;
    canvasUnitsPerWorldUnit_ = std::min(kLargestCanvasUnitsPerWorldUnit, (kRailHeight - kLowestLink) / longest);
    const float gap = kRailWidth / static_cast<float>(board.Size());
    for (int i = 0; i < board.Size(); ++i) {
        const float x = gap * (static_cast<float>(i) + 0.5f) - kRailWidth / 2;
        controller.Decks.push_back(
            BuildDeck(chains, board[i], x / canvasUnitsPerWorldUnit_, kRailHeight / canvasUnitsPerWorldUnit_));
    }
}

void ChainSortLevel::Start() {
    LevelManager::Start();
    btnRetry->OnClick(this, &ChainSortLevel::Reload);
    btnNext->OnClick(this, &ChainSortLevel::Reload);
    SoundManager::Instance()->PlayFxSound(SoundManager::GameSound::BGM);
}

// Keeps the chains on the rail, which is drawn on a canvas.
void ChainSortLevel::LateUpdate() {
    Camera::Main()->orthographicSize = Canvas::Size().y / 2 / canvasUnitsPerWorldUnit_;
}

void ChainSortLevel::EndGame(LevelResult) {
    GameFSM& states = GameManager::Instance()->GameStateController();
    if (states.CurrentGameState() == GameState::END_GAME) return;
    states.ChangeState(GameState::END_GAME);
    Prefs::SetInt(kBoardsWonKey, boardsWon_ + 1);
    btnRetry->SetActive(false);
    Tweens::DelayedCall(this, kWinScreenDelay, [this] {
        SoundManager::Instance()->PlaySoundLevelWin();
        winScreen_->SetActive(true);
        for (ParticleSystem* confetti : winScreen_->GetAllInChildren<ParticleSystem>()) confetti->Play();
    });
}

void ChainSortLevel::Reload() {
    GameManager& game = *GameManager::Instance();
    game.uiController->OpenLoading(true, false);
    game.LoadLevel();
}
