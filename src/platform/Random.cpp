/*
 * Each draw steps a 64-bit state and mixes it, so the same seed and order of calls give the same
 * numbers.
 */
#include "platform/Random.h"

#include <cstdlib>

#include "platform/Device.h"

// SplitMix64. The standard library's distributions differ from one implementation to the next.
uint64_t RandomGenerator::NextBits() {
    uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int RandomGenerator::Range(int min, int max) {
    // Equal bounds take no draw, and would make the remainder below divide by zero.
    if (min == max) return min;
    // Widened first, since INT_MAX - INT_MIN overflows an int. Range(5, 2) steps 0 to 2 down: 5, 4
    // or 3.
    const auto step = static_cast<int64_t>(NextBits() % static_cast<uint64_t>(std::abs(int64_t{max} - min)));
    return static_cast<int>(min < max ? min + step : min - step);
}

float RandomGenerator::Range(float min, float max) {
    return min + (max - min) * Value();
}

float RandomGenerator::Value() {
    // 24 bits fit a float exactly, so the largest result stays below 1.
    return static_cast<float>(NextBits() >> 40) / (1 << 24);
}

RandomGenerator& Random::Shared() {
    return platform::Device::Current().Generator();
}
