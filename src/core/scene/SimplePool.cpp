/*
 * Reuses nodes built from prefabs. Pools are found by prefab name, so prefabs of the same name
 * share one. Spawn takes a waiting node or builds one under the PrefabStorage node, which must
 * exist by then. Each built node carries a PoolMember, through which Despawn finds the way back to
 * its pool.
 */
#include "core/scene/SimplePool.h"

#include <algorithm>
#include <deque>
#include <map>

#include "core/scene/PrefabStorage.h"
#include "platform/Log.h"

namespace SimplePool {
namespace {

struct Pool {
    std::deque<Ref<Node>> inactive;
};

// Shares ownership, so a node in use can still be despawned after its pool has left the map.
struct PoolMember : Component {
    explicit PoolMember(std::shared_ptr<Pool> pool) : myPool(std::move(pool)) {}
    std::shared_ptr<Pool> myPool;
};

struct Pools : std::map<std::string, std::shared_ptr<Pool>> {};

std::shared_ptr<Pool> PoolOf(const Prefab& prefab) {
    auto& pool = PerRun<Pools>()[prefab.name];
    if (!pool) pool = std::make_shared<Pool>();
    return pool;
}

Node& Storage() {
    return PrefabStorage::Instance()->GetNode();
}

// Inactive, so that its hooks first run where it is meant to be.
Node& TakeOrMake(const Prefab& prefab) {
    const auto pool = PoolOf(prefab);
    while (!pool->inactive.empty()) {
        const Ref<Node> waiting = pool->inactive.front();
        pool->inactive.pop_front();
        // A waiting node may have been destroyed meanwhile; its empty reference is dropped and the
        // next one tried.
        if (waiting) return *waiting;
    }
    Node& made = Storage().AddChild(prefab.name, false);
    prefab.build(made);
    made.Add<PoolMember>(pool);
    return made;
}

}  // namespace

void Init(const Prefab& prefab) {
    if (prefab) PoolOf(prefab);
}

// Placed before it is activated, so its hooks see the final position. Only position, rotation and
// active state are set; a reused node keeps the rest from its last use.
Node& Spawn(const Prefab& prefab, Vec3 position, Quat rotation, bool isActive) {
    Node& node = TakeOrMake(prefab);
    node.SetPosition(position);
    node.SetRotation(rotation);
    node.SetActive(isActive);
    return node;
}

Node& Spawn(const Prefab& prefab, bool isActive) {
    return Spawn(prefab, Vec3(0), Quat(1, 0, 0, 0), isActive);
}

void Despawn(Ref<Node> node) {
    if (!node) return;
    const auto* member = node->Get<PoolMember>();
    if (!member) return node->Destroy();
    // An inactive one may be waiting already.
    if (node->ActiveSelf()) {
        node->SetActive(false);
        member->myPool->inactive.push_back(node);
    }
    // Under the storage node it no longer goes down with the parent it was used under.
    node->SetParent(Storage());
}

std::vector<Ref<Node>> Preload(const Prefab& prefab, int qty) {
    std::vector<Ref<Node>> nodes;
    nodes.reserve(std::max(qty, 0));
    for (int i = 0; i < qty; ++i) nodes.emplace_back(Spawn(prefab, false));
    // Added only after the loop: a node put back at once would be handed out again by the next
    // Spawn. Nodes already waiting are counted in, so with 2 waiting and a qty of 5, 3 are built.
    std::ranges::copy(nodes, std::back_inserter(PoolOf(prefab)->inactive));
    return nodes;
}

int GetStackCount(const Prefab& prefab) {
    // Looks without creating a pool. References to destroyed nodes count until TakeOrMake drops
    // them.
    const auto found = PerRun<Pools>().find(prefab.name);
    return found == PerRun<Pools>().end() ? 0 : static_cast<int>(found->second->inactive.size());
}

void ClearAllPoolType(const Prefab& prefab) {
    const auto entry = PerRun<Pools>().extract(prefab.name);
    if (!entry) return Log::Debug("not ct,eturn");
    // Emptied before the nodes are destroyed, since nodes in use may still hold this pool; those
    // nodes are left alone.
    for (const Ref<Node>& waiting : std::exchange(entry.mapped()->inactive, {}))
        if (waiting) waiting->Destroy();
}

// Only forgets the pools; unlike ClearAllPoolType it destroys no node.
void ClearPool() {
    PerRun<Pools>().clear();
}

}  // namespace SimplePool
