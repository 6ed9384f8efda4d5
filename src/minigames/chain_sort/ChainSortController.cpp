/*
 * Answers the touch handler's questions about the chains and keeps the lists of links in step with
 * its moves. A press asks for the nearest junction, a release asks for a chain end that will take
 * the link, and SwitchToNewDeck then moves the tail from one list to the other. Only the lists
 * change here: the caller moves the bodies and joints. Distances are squared screen pixels, so
 * that the reach does not depend on the board's scale.
 */
#include "minigames/chain_sort/ChainSortController.h"

#include <algorithm>

#include "core/sound/SoundManager.h"
#include "core/sound/VibrationUti.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Input.h"
#include "platform/Log.h"

namespace {

constexpr int kOffsetsPerScreen = 18;
// The squared reach of a drop is the screen's squared height over this.
constexpr int kReachDivisor = 50;
constexpr int kVibrationMilliseconds = 40;

}  // namespace

float ChainSortController::OFFSET() {
    // Whole pixels: a screen 1920 high gives 106.
    const int pixels = Screen::Height() / kOffsetsPerScreen;
    return static_cast<float>(pixels);
}

// Runs over the nodes present now, so the decks must be filled before it. Anchors are built
// without a collider and are passed over.
void ChainSortController::Start() {
    camera = Camera::Main();
    // Links of one layer pass through each other.
    for (const Deck& deck : Decks)
        for (const Ref<Node>& node : deck.Nodes)
            if (auto* collider = node->Get<Collider2D>()) collider->SetContactMask(~MaskOf(node->Layer()));
}

float ChainSortController::SquaredScreenDistance(const Node& node, Vec2 point) const {
    const Vec2 gap = Vec2(camera->WorldToScreenPoint(node.Position())) - point;
    return glm::dot(gap, gap);
}

Ref<Node> ChainSortController::GetInteractLink() const {
    // Half the float height, so a finger slightly below a link still takes it.
    const Vec2 point = Input::Position() + Vec2(0, OFFSET() / 2);
    const std::vector<Ref<Node>> junctions = GetAllJunctions();
    // std::ranges::min needs at least one element.
    if (junctions.empty()) return nullptr;
    return std::ranges::min(junctions, {}, [&](const Ref<Node>& link) { return SquaredScreenDistance(*link, point); });
}

std::vector<Ref<Node>> ChainSortController::GetAllJunctions() const {
    std::vector<Ref<Node>> junctions;
    for (const Deck& deck : Decks) std::ranges::copy(deck.GetJunctionNodes(), std::back_inserter(junctions));
    return junctions;
}

std::vector<Ref<Node>> ChainSortController::GetAllEndlinks() const {
    std::vector<Ref<Node>> ends;
    ends.reserve(Decks.size());
    for (const Deck& deck : Decks) ends.push_back(deck.Nodes.back());
    return ends;
}

Ref<Node> ChainSortController::GetConnectedLink(const Node& currentLink) const {
    // The held link floats this far above the finger, so the drop is measured from where the
    // player sees it.
    const Vec2 point = Input::Position() + Vec2(0, OFFSET());
    // On a screen 1920 high this is 73728, a radius of about 271 pixels.
    const int reach = Screen::Height() * Screen::Height() / kReachDivisor;
    auto best = static_cast<float>(reach);
    Ref<Node> candidate;
    for (const Deck& deck : Decks) {
        // Each deck must keep its anchor. A chain without links then offers the anchor itself, and
        // takes links of the anchor's kind.
        const Ref<Node>& end = deck.Nodes.back();
        if (deck.Contain(currentLink) || end->Tag() != currentLink.Tag()) continue;
        const float distance = SquaredScreenDistance(*end, point);
        if (distance >= best) continue;
        best = distance;
        candidate = end;
    }
    Log::Info("Squared distance of the drop: {}", best);
    return candidate;
}

// The pointer leads into Decks, so it holds only until decks are added or removed.
Deck* ChainSortController::FindDeck(const Node& link) {
    const auto found = std::ranges::find_if(Decks, [&](const Deck& deck) { return deck.Contain(link); });
    return found == Decks.end() ? nullptr : &*found;
}

// Both links must belong to a deck, as the results of FindDeck are used unchecked.
void ChainSortController::SwitchToNewDeck(Node& firstLink, Node& connectLink) {
    std::vector<Ref<Node>>& source = FindDeck(firstLink)->Nodes;
    std::vector<Ref<Node>>& target = FindDeck(connectLink)->Nodes;
    // A link put back on its own chain changes no list, and inserting a vector's own range into
    // itself is undefined.
    if (&source != &target) {
        const auto first = std::ranges::find(source, Ref<Node>(firstLink));
        // Copied before the erase, which would invalidate `first`. Taking the third node of a
        // chain of five moves three nodes, in order, and leaves two.
        target.insert(target.end(), first, source.end());
        source.erase(first, source.end());
    }
    VibrationUti::Vibrate(kVibrationMilliseconds);
    SoundManager::Instance()->PlayChainHitSound();
}

bool ChainSortController::IsComplete() const {
    return std::ranges::all_of(Decks, &Deck::IsSorted);
}
