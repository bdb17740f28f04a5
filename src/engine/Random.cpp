/*
 * Integer and float draws advance one shared PCG32 state, so an added, dropped or reordered draw
 * changes every number after it until the next Seed.
 */
#include "engine/Random.h"

namespace engine {

namespace {

struct Pcg32 {
  uint64_t state = 0;
  static constexpr uint64_t kIncrement = 1442695040888963407ULL;

  uint32_t Next() {
    uint64_t old = state;
    state = old * 6364136223846793005ULL + kIncrement;
    auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<uint32_t>(old >> 59u);
    // The mask keeps the left shift below 32: at rot 0 it gives 0, where a shift by 32 would be
    // undefined.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
  }
};

Pcg32& Generator() {
  static Pcg32 generator;
  return generator;
}

}  // namespace

void Random::Seed(uint64_t seed) {
  Pcg32& g = Generator();
  // Zeroed first, so the sequence depends on the seed alone and not on earlier draws.
  g.state = 0;
  g.Next();
  g.state += seed;
  g.Next();
}

int32_t Random::Range(int32_t min, int32_t max) {
  if (max <= min) return min;
  auto span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
  // Rejecting the few values below the threshold removes the bias of the modulo.
  uint32_t threshold = (0u - span) % span;
  uint32_t r;
  do {
    // For a span of 10 the threshold is 6: results 0 to 5 are drawn again, so one call may advance
    // the state more than once.
    r = Generator().Next();
  } while (r < threshold);
  return static_cast<int32_t>(static_cast<int64_t>(min) + r % span);
}

float Random::Range(float min, float max) {
  // Dividing by 2^32 - 1 makes both ends reachable.
  double unit = Generator().Next() / 4294967295.0;
  return static_cast<float>(min + (static_cast<double>(max) - min) * unit);
}

}  // namespace engine
