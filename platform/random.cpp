// xoshiro256** seeded through splitmix64: fast, reproducible on every platform.
#include "random.h"

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>

namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
}  // namespace

Random::Random(uint64_t seed) {
    Seed(seed);
}

void Random::Seed(uint64_t seed) {
    for (auto& s : state_) s = SplitMix(seed);
}

uint64_t Random::Next() {
    uint64_t result = Rotl(state_[1] * 5, 7) * 9;
    uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 45);
    return result;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    if (!scriptedInts_.empty()) {
        int v = scriptedInts_.front();
        scriptedInts_.pop_front();
        return std::clamp(v, min, max - 1);
    }
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // Rejection keeps the draw exactly uniform.
    uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t r;
    do r = Next();
    while (r >= limit);
    return static_cast<int>(min + static_cast<int64_t>(r % span));
}

float Random::Value() {
    if (!scriptedFloats_.empty()) {
        float v = scriptedFloats_.front();
        scriptedFloats_.pop_front();
        return std::clamp(v, 0.0f, 1.0f);
    }
    // 24 random bits over 2^24 - 1, so both ends can come up.
    return static_cast<float>(Next() >> 40) / 16777215.0f;
}

namespace {
std::atomic<bool> gFixedSeeds{false};
std::atomic<uint64_t> gFixedSeedState{0};
}  // namespace

void FixThreadRandomSeeds(uint64_t seed) {
    gFixedSeedState = seed;
    gFixedSeeds = true;
}

uint32_t ThreadRandomSeed() {
    if (gFixedSeeds) {
        // Each thread that asks takes the next value of one sequence, so the order of the first
        // uses, not the clock, decides.
        uint64_t state = gFixedSeedState.fetch_add(0x9E3779B97F4A7C15ull);
        return static_cast<uint32_t>(SplitMix(state));
    }
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    int64_t ms = static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
    // Unsigned arithmetic gives the 32-bit wrap-around without overflow.
    uint32_t ticks = static_cast<uint32_t>(ms);
    return ticks * 31u + static_cast<uint32_t>(gettid());
}
