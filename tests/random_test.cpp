// The engine's random source: the ranges the game draws from, and the same numbers for the same
// seed.

#include "engine/Random.h"

#include <set>

#include "TestWorld.h"

using engine::Random;

class RandomTest : public TestWorld {};

TEST_F(RandomTest, IntegerRangesExcludeTheirEnd) {
  std::set<int32_t> threeOrFour, two, wide;
  for (int i = 0; i < 2000; ++i) {
    threeOrFour.insert(Random::Range(3, 5));
    two.insert(Random::Range(2, 3));
    wide.insert(Random::Range(-5, 5));
  }
  EXPECT_EQ(threeOrFour, (std::set<int32_t>{3, 4}));
  EXPECT_EQ(two, (std::set<int32_t>{2}));
  // The ten values are -5 to 4; were 5 drawn too, there would be eleven. With 2000 even draws,
  // missing one of them is practically impossible.
  EXPECT_EQ(wide.size(), 10u);
  EXPECT_EQ(*wide.begin(), -5);
  // An empty range gives its start.
  EXPECT_EQ(Random::Range(7, 7), 7);
}

TEST_F(RandomTest, FloatsStayInsideTheClosedRange) {
  // Both start outside the range on the far side, so the first draw replaces them.
  float low = 3.0f, high = 0.0f;
  for (int i = 0; i < 10000; ++i) {
    float f = Random::Range(0.5f, 2.0f);
    ASSERT_GE(f, 0.5f);
    ASSERT_LE(f, 2.0f);
    low = std::min(low, f);
    high = std::max(high, f);
  }
  // An even draw lands in this 0.01 of the 1.5 wide range about 67 times in 10000.
  EXPECT_LT(low, 0.51f);
  EXPECT_GT(high, 1.99f);
}

TEST_F(RandomTest, TheSameSeedGivesTheSameNumbers) {
  auto sequence = [](uint64_t seed) {
    // Seeding restarts the shared generator, so earlier draws don't matter.
    Random::Seed(seed);
    std::vector<int32_t> numbers;
    for (int i = 0; i < 16; ++i) numbers.push_back(Random::Range(0, 1000));
    return numbers;
  };
  EXPECT_EQ(sequence(42), sequence(42));
  EXPECT_NE(sequence(42), sequence(43));
}
