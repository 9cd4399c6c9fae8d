#pragma once
// Where the stereogram's random characters and colours come from. The program seeds from the
// clock; tests hand in a seed or a script of their own so pictures can be checked exactly.

#include <cstdint>
#include <memory>
#include <random>

namespace charvo {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform number in [0, 1).
    virtual double next() = 0;
};

class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    double next() override;

private:
    std::mt19937_64 engine_;
};

std::unique_ptr<RandomSource> ClockSeededRandom();

// floor(u x n) for a fresh u, always within 0..n-1.
int RandomBelow(RandomSource& random, int n);

} // namespace charvo
