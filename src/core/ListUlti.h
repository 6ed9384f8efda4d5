// Random picks from lists.
#pragma once

#include <utility>
#include <vector>

#include "platform/Random.h"

namespace ListUlti {

template <class T>
T GetRandom(const std::vector<T>& list) {
    return Random::Pick(list);
}

// At most `amount` of them, in their order.
template <class T>
std::vector<T> GetRandom(std::vector<T> list, int amount) {
    while (!list.empty() && std::ssize(list) > amount)
        list.erase(list.begin() + Random::Range(0, static_cast<int>(list.size())));
    return list;
}

// Swaps each element with any other, which favours some orders; Random::Shuffle is even.
template <class T>
void Shuffle(std::vector<T>& list) {
    for (T& element : list) std::swap(element, list[Random::Range(0, static_cast<int>(list.size()))]);
}

}  // namespace ListUlti
