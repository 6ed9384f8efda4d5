// Random numbers that are the same on every machine for the same seed.
#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>

// A sequence of its own, for what must not disturb the game's (effects) or must repeat (a day's puzzle).
class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed = 0) : state_(seed) {}

    uint64_t NextBits();
    // From `min` up to but not including `max`; `min` when they are equal. Reversed bounds still exclude `max`.
    int Range(int min, int max);
    float Range(float min, float max);
    // In [0, 1).
    float Value();

    template <class List>
    void Shuffle(List& list) {
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
    }
    // Throws when the list is empty.
    template <class List>
    auto Pick(const List& list) {
        if (std::empty(list)) throw std::out_of_range("cannot pick from an empty list");
        return *std::next(std::begin(list), Range(0, static_cast<int>(std::size(list))));
    }

private:
    uint64_t state_;
};

// The run's shared sequence, seeded by the device.
namespace Random {

RandomGenerator& Shared();
inline int Range(int min, int max) {
    return Shared().Range(min, max);
}
inline float Range(float min, float max) {
    return Shared().Range(min, max);
}
inline float Value() {
    return Shared().Value();
}
template <class List>
void Shuffle(List& list) {
    Shared().Shuffle(list);
}
template <class List>
auto Pick(const List& list) {
    return Shared().Pick(list);
}

}  // namespace Random
