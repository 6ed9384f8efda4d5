// Reuses the instances of prefabs that come and go often. A prefab's name is its identity here.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace SimplePool {

void Init(const Prefab& prefab);
// Instances live under PrefabStorage, and so outlast the level that spawned them.
Node& Spawn(const Prefab& prefab, Vec3 position, Quat rotation = {1, 0, 0, 0}, bool isActive = true);
Node& Spawn(const Prefab& prefab, bool isActive = true);
// These give the instance's T, which the prefab must add.
template <class T>
T& Spawn(const Prefab& prefab, Vec3 position, Quat rotation = {1, 0, 0, 0}, bool isActive = true) {
    return *Ref<T>(Spawn(prefab, position, rotation, isActive).Get<T>());
}
template <class T>
T& Spawn(const Prefab& prefab, bool isActive = true) {
    return *Ref<T>(Spawn(prefab, isActive).Get<T>());
}
// Destroys a node that no pool made.
void Despawn(Ref<Node> node);
std::vector<Ref<Node>> Preload(const Prefab& prefab, int qty);

// The instances that wait to be reused.
int GetStackCount(const Prefab& prefab);
// Destroys those that wait, and forgets the pool.
void ClearAllPoolType(const Prefab& prefab);
// Forgets every pool, and destroys nothing.
void ClearPool();

}  // namespace SimplePool
