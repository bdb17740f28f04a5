#pragma once
// The engine's one random source. It is our own generator (PCG32) and our own range reduction,
// so that the same seed gives the same numbers with every compiler and on every backend.

#include <cstdint>

namespace engine {

class Random {
 public:
  static constexpr uint64_t DEFAULT_SEED = 0x766f7274656c6c6fULL;

  static void Seed(uint64_t seed);
  // A uniform integer in [min, max), max excluded. An empty range gives min.
  static int32_t Range(int32_t min, int32_t max);
  // A uniform float in [min, max], both ends included.
  static float Range(float min, float max);
};

}  // namespace engine
