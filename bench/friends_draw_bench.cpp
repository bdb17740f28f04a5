// One Friends draw as the game screen makes it: the table copied, the stored positions
// replayed, and the no-repeat list read and written in the store. On the memory store and on
// the real SQLite store (with its full sync per save).

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "data/GameSentence.h"
#include "engine/Platform.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/prefs/OpenPrefStore.h"

namespace {

void InstallStore(std::unique_ptr<platform::PrefStore> store) {
  engine::Platform::Install(std::make_unique<platform::headless::HeadlessBackend>(std::move(store)));
}

// Draws the Italian truths, the largest table; a cycle's length covers every list size.
void Draw(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(GameSentenceIT::GetTruth(1));
}

void BM_FriendsDraw_Memory(benchmark::State& state) {
  InstallStore(nullptr);
  static_cast<platform::headless::HeadlessBackend&>(engine::Platform::Backend()).SetSystemLanguage("it");
  Draw(state);
}
BENCHMARK(BM_FriendsDraw_Memory);

void BM_FriendsDraw_Sqlite(benchmark::State& state) {
  char pattern[] = "/tmp/vortello-bench-XXXXXX";
  std::filesystem::path dir = mkdtemp(pattern);
  InstallStore(platform::OpenPrefStore(dir.string(), nullptr));
  static_cast<platform::headless::HeadlessBackend&>(engine::Platform::Backend()).SetSystemLanguage("it");
  Draw(state);
  engine::Platform::Install(nullptr);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_FriendsDraw_Sqlite)->Unit(benchmark::kMicrosecond);

}  // namespace
