// One frame of the game screen while the bottle spins, with twelve players: headless (the
// game's own per-frame and GUI work) and on the desktop backend at 1920 × 1080 with the
// software renderer and no vsync (per-frame CPU with a warm text cache). Also the time from
// opening the desktop backend to the first frame shown.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>

#include "Desktop.h"
#include "data/GameSettings.h"
#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/Scenes.h"
#include "game/GameGUI.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/SdlBackend.h"
#include "scenes/GameScenes.h"

namespace {

GameGUI* SpinningGame() {
  RegisterScenes(SceneOptions::NoVideos());
  GameSettings::SavePeople("YYYYYYYYYYYY");
  engine::Scenes::Load("Game");
  engine::Engine::RunFrame();
  GameGUI* game = engine::Engine::FindComponent<GameGUI>();
  if (game) {
    // A spin that never ends: the fast phase for the whole run.
    game->isRotating = true;
    game->firstBottleTouch = false;
    game->fiveDegreesRotationTime = 1e9f;
  }
  return game;
}

void BM_GameFrame_Spinning12_Headless(benchmark::State& state) {
  auto backend = std::make_unique<platform::headless::HeadlessBackend>();
  backend->SetScreen(1920, 1080);
  engine::Platform::Install(std::move(backend));
  SpinningGame();
  for (auto _ : state) engine::Engine::RunFrame();
  engine::Platform::Install(nullptr);
}
BENCHMARK(BM_GameFrame_Spinning12_Headless)->Unit(benchmark::kMicrosecond);

void BM_GameFrame_Spinning12_Desktop1080p(benchmark::State& state) {
  platform::sdl::SdlBackend* sdl = OpenDesktop(1920, 1080);
  if (!sdl) {
    state.SkipWithError("no SDL video driver");
    return;
  }
  SpinningGame();
  for (int i = 0; i < 10; ++i) engine::Engine::RunFrame();  // warm the text cache
  platform::sdl::TextCacheStats before = sdl->TextCache();
  for (auto _ : state) engine::Engine::RunFrame();
  platform::sdl::TextCacheStats after = sdl->TextCache();
  long hits = after.hits - before.hits, misses = after.misses - before.misses;
  state.counters["text_cache_hit_rate"] = hits + misses > 0 ? static_cast<double>(hits) / (hits + misses) : 1.0;
  engine::Platform::Install(nullptr);
}
BENCHMARK(BM_GameFrame_Spinning12_Desktop1080p)->Unit(benchmark::kMillisecond);

// From nothing to the game screen's first frame presented, at 1280 × 720.
void BM_Desktop_StartToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    platform::sdl::SdlBackend* sdl = OpenDesktop(1280, 720);
    if (!sdl) {
      state.SkipWithError("no SDL video driver");
      return;
    }
    SpinningGame();
    engine::Platform::Install(nullptr);
  }
}
BENCHMARK(BM_Desktop_StartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
