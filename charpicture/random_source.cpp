#include "random_source.h"

#include <chrono>

namespace charvo {

double SeededRandom::next() {
    // 53 random bits: every value is exact and strictly below 1.
    return double(engine_() >> 11) * 0x1.0p-53;
}

std::unique_ptr<RandomSource> ClockSeededRandom() {
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    return std::make_unique<SeededRandom>(std::uint64_t(now));
}

int RandomBelow(RandomSource& random, int n) {
    const int k = int(random.next() * n);
    return k < 0 ? 0 : (k >= n ? n - 1 : k);
}

} // namespace charvo
