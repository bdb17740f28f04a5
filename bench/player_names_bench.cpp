// What the players' names cost the game screen: one headless frame at 1920 × 1080 with twelve
// players while the bottle spins, without names (0) and with twelve names of sixteen letters
// (1), each too wide for its plate, so that every plate shrinks its text and cuts it.

#include <benchmark/benchmark.h>

#include "data/GameSettings.h"
#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/Scenes.h"
#include "game/GameGUI.h"
#include "platform/headless/HeadlessBackend.h"
#include "scenes/GameScenes.h"

namespace {

void BM_GameFrame_Spinning12_Names(benchmark::State& state) {
  auto backend = std::make_unique<platform::headless::HeadlessBackend>();
  backend->SetScreen(1920, 1080);
  engine::Platform::Install(std::move(backend));
  RegisterScenes(SceneOptions::NoVideos());
  GameSettings::SavePeople("YYYYYYYYYYYY");
  if (state.range(0) == 1) {
    GameSettings::PlayerNames names;
    names.fill("Maximilian Bauer");
    GameSettings::SavePlayerNames(names);
  }
  engine::Scenes::Load("Game");
  engine::Engine::RunFrame();
  GameGUI* game = engine::Engine::FindComponent<GameGUI>();
  if (!game) {
    state.SkipWithError("no game screen");
    return;
  }
  // A spin that never ends: the fast phase for the whole run.
  game->isRotating = true;
  game->firstBottleTouch = false;
  game->fiveDegreesRotationTime = 1e9f;
  for (auto _ : state) engine::Engine::RunFrame();
  engine::Platform::Install(nullptr);
}
BENCHMARK(BM_GameFrame_Spinning12_Names)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
