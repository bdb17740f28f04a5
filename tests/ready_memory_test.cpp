// Memory made ready for the start's big blocks: what is cut from it behaves as the C library's
// blocks do (zeroed, resized with its bytes kept, given back), under threads, and the pages go
// back to the system once the start is over. SDL's own blocks come from it once it is installed.

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/sdl/ReadyMemory.h"
#include "platform/sdl/SdlBackend.h"

namespace {

using platform::sdl::ReadyArena;

constexpr size_t MIB = 1024 * 1024;

bool AllBytes(const void* block, size_t size, unsigned char value) {
  const auto* bytes = static_cast<const unsigned char*>(block);
  for (size_t i = 0; i < size; ++i) {
    if (bytes[i] != value) return false;
  }
  return true;
}

// Waits, at most a few seconds, for the helpers to have faulted in every page.
bool AllResident(const ReadyArena& arena) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (arena.BytesResident() < arena.Capacity()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

TEST(ReadyMemory, BigBlocksComeFromTheArenaUntilItIsFullOrFinished) {
  ReadyArena arena(4 * MIB, 2);
  ASSERT_EQ(arena.Capacity(), 4 * MIB);
  struct Case {
    const char* what;
    size_t size;
    bool fromArena;
  };
  // In order: each row cuts from what the rows above left.
  const Case cases[] = {
      {"a small block", ReadyArena::MIN_BLOCK - 1, false},
      {"the smallest big block", ReadyArena::MIN_BLOCK, true},
      {"a window's surface", 2 * MIB + 1, true},
      {"more than is left", 2 * MIB, false},
      {"what is left", 4 * MIB - ReadyArena::MIN_BLOCK - 2 * MIB - ReadyArena::STEP, true},
  };
  std::vector<void*> blocks;
  for (const Case& c : cases) {
    void* block = arena.AllocateZeroed(1, c.size);
    ASSERT_NE(block, nullptr) << c.what;
    EXPECT_EQ(arena.Holds(block), c.fromArena) << c.what;
    EXPECT_TRUE(AllBytes(block, c.size, 0)) << c.what;
    std::memset(block, 0x5a, c.size);
    blocks.push_back(block);
  }
  EXPECT_EQ(arena.BytesInUse(), arena.Capacity());
  arena.Free(blocks[1]);
  arena.Finish();
  void* late = arena.Allocate(ReadyArena::MIN_BLOCK);
  EXPECT_FALSE(arena.Holds(late)) << "the arena is finished";
  arena.Free(late);
  for (size_t i = 0; i < blocks.size(); ++i) {
    if (i != 1) {
      EXPECT_TRUE(AllBytes(blocks[i], cases[i].size, 0x5a)) << cases[i].what;
      arena.Free(blocks[i]);
    }
  }
  EXPECT_EQ(arena.BytesInUse(), 0u);
}

TEST(ReadyMemory, ResizedBlocksKeepTheirBytes) {
  ReadyArena arena(8 * MIB, 1);
  auto* block = static_cast<unsigned char*>(arena.Allocate(MIB + 10));
  ASSERT_TRUE(arena.Holds(block));
  for (size_t i = 0; i < MIB + 10; ++i) block[i] = static_cast<unsigned char>(i * 7);
  // Within its pages it stays where it is; beyond them it moves, and its old pages go.
  EXPECT_EQ(arena.Reallocate(block, MIB + 100), block);
  auto* moved = static_cast<unsigned char*>(arena.Reallocate(block, 3 * MIB));
  ASSERT_NE(moved, nullptr);
  EXPECT_NE(moved, block);
  EXPECT_TRUE(arena.Holds(moved));
  for (size_t i = 0; i < MIB + 10; ++i) ASSERT_EQ(moved[i], static_cast<unsigned char>(i * 7)) << i;
  EXPECT_EQ(arena.BytesInUse(), 3 * MIB);
  // Out of the arena, to the C library's, and from nothing.
  auto* out = static_cast<unsigned char*>(arena.Reallocate(moved, 6 * MIB));
  ASSERT_NE(out, nullptr);
  EXPECT_FALSE(arena.Holds(out));
  EXPECT_EQ(out[MIB], static_cast<unsigned char>(MIB * 7));
  EXPECT_EQ(arena.BytesInUse(), 0u);
  arena.Free(out);
  void* fresh = arena.Reallocate(nullptr, MIB);
  EXPECT_TRUE(arena.Holds(fresh));
  arena.Free(fresh);
  EXPECT_EQ(arena.AllocateZeroed(SIZE_MAX / 2, 4), nullptr) << "a count times a size that overflows";
}

TEST(ReadyMemory, ThreadsCutResizeAndFreeBlocksWhileHelpersFaultThem) {
  ReadyArena arena(64 * MIB, 2);
  constexpr int THREADS = 6, ROUNDS = 4;
  std::vector<std::thread> threads;
  std::vector<int> wrong(THREADS, 0);
  for (int t = 0; t < THREADS; ++t) {
    threads.emplace_back([&arena, &wrong, t] {
      auto value = static_cast<unsigned char>(t + 1);
      for (int round = 0; round < ROUNDS; ++round) {
        size_t size = ReadyArena::MIN_BLOCK * static_cast<size_t>(1 + (t + round) % 5);
        void* block = arena.AllocateZeroed(size, 1);
        if (!AllBytes(block, size, 0)) ++wrong[t];
        std::memset(block, value, size);
        std::this_thread::yield();
        block = arena.Reallocate(block, size * 2);
        if (!AllBytes(block, size, value)) ++wrong[t];
        arena.Free(block);
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < THREADS; ++t) EXPECT_EQ(wrong[t], 0) << "thread " << t;
  EXPECT_EQ(arena.BytesInUse(), 0u);
}

TEST(ReadyMemory, PagesAreReadyAheadAndGoBackOnceTheStartIsOver) {
  ReadyArena arena(8 * MIB, 2);
  ASSERT_TRUE(AllResident(arena)) << "the helpers faulted " << arena.BytesResident() << " bytes";
  void* kept = arena.Allocate(MIB);
  void* dropped = arena.Allocate(2 * MIB);
  std::memset(kept, 1, MIB);
  arena.Free(dropped);
  EXPECT_EQ(arena.BytesResident(), arena.Capacity()) << "a block freed during the start keeps its pages until the end";
  arena.Finish();
  EXPECT_EQ(arena.BytesResident(), MIB) << "only the block in use is left";
  arena.Free(kept);
  EXPECT_EQ(arena.BytesResident(), 0u);
}

TEST(ReadyMemory, ABlockIsGivenWithItsPagesInEvenWithNoHelper) {
  ReadyArena arena(4 * MIB, 0);
  EXPECT_EQ(arena.BytesResident(), 0u);
  void* block = arena.Allocate(MIB + 1);
  EXPECT_EQ(arena.BytesResident(), arena.BytesInUse()) << "its pages are faulted by the thread that asks";
  EXPECT_EQ(arena.BytesInUse(), MIB + ReadyArena::STEP);
  arena.Free(block);
}

TEST(ReadyMemoryDeath, ABlockGivenBackTwiceEndsTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        ReadyArena arena(MIB, 0);
        void* block = arena.Allocate(ReadyArena::MIN_BLOCK);
        arena.Free(block);
        arena.Free(block);
      },
      "given back that was not in use");
}

// Installed after other tests used SDL: blocks SDL took before still go back to the C library.
TEST(ReadyMemory, SdlsBlocksComeFromItOnceInstalled) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_RENDER_DRIVER", "software", 1);
  void* before = SDL_malloc(MIB);
  ASSERT_TRUE(platform::sdl::StartReadyMemory(16 * MIB, 1));
  EXPECT_FALSE(platform::sdl::StartReadyMemory(16 * MIB, 1)) << "once per process";
  const ReadyArena* arena = platform::sdl::InstalledReadyArena();
  ASSERT_NE(arena, nullptr);
  void* after = SDL_malloc(MIB);
  EXPECT_FALSE(arena->Holds(before));
  EXPECT_TRUE(arena->Holds(after));
  before = SDL_realloc(before, 2 * MIB);
  ASSERT_NE(before, nullptr);
  SDL_free(before);
  SDL_free(after);
  {
    // A window's surface and a texture as big as it, drawn and shown.
    platform::sdl::SdlOptions options;
    options.width = 640;
    options.height = 400;
    options.vsync = false;
    options.fixedStep = true;
    std::string reason;
    auto backend = platform::sdl::SdlBackend::Open(options, nullptr, reason);
    ASSERT_NE(backend, nullptr) << reason;
    EXPECT_GT(arena->BytesInUse(), size_t{640 * 400 * 4}) << "the window's surface";
    platform::sdl::FinishReadyMemory();
  }
  EXPECT_EQ(arena->BytesInUse(), 0u) << "the surface went with the window";
  EXPECT_EQ(arena->BytesResident(), 0u);
}

}  // namespace
