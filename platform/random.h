// Seedable random draws: integers uniform over [min, max), floats uniform over [0, 1].
// Tests can script the next draws to force a branch.
#pragma once

#include <cstdint>
#include <deque>

class Random {
  public:
    explicit Random(uint64_t seed = 0x5eed);
    void Seed(uint64_t seed);

    // Uniform over [min, max); min when the range is empty.
    int Range(int min, int max);
    // Uniform over [0, 1].
    float Value();
    // Uniform float over [min, max].
    float Range(float min, float max) { return min + (max - min) * Value(); }

    // The next integer draws return these (each clamped into its range); then the generator
    // takes over again.
    void ScriptInts(std::initializer_list<int> values) {
        scriptedInts_.insert(scriptedInts_.end(), values);
    }
    void ScriptFloats(std::initializer_list<float> values) {
        scriptedFloats_.insert(scriptedFloats_.end(), values);
    }

  private:
    uint64_t Next();
    uint64_t state_[4];
    std::deque<int> scriptedInts_;
    std::deque<float> scriptedFloats_;
};

// Seed for a generator that one thread keeps for its whole life: milliseconds since the system
// started (as a signed 32-bit count) times 31 plus the thread's numeric id, wrapping at 32 bits.
// Game code may not read the clock, so it asks here.
// After FixThreadRandomSeeds the seeds come from the given one instead, so a run given a seed
// repeats exactly: every later first use in a thread takes the next seed of its sequence.
uint32_t ThreadRandomSeed();
void FixThreadRandomSeeds(uint64_t seed);
