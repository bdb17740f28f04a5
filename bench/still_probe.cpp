// The still-screen probe: what a screen nobody touches costs, in CPU seconds per second of the
// wall clock, on the real desktop backend running its real loop (real time, vsync on), as the
// game sits on a table between turns.
//
//   vortello_still_probe SCREEN WIDTHxHEIGHT [SECONDS]
//
// SCREEN is one of: title (the title menu), players (the player choice with 12 avatars), game
// (the game screen waiting for its first tap), sentence (a dare shown), editor (the custom
// sentence editor with 20 saved dares), and for the moving counterpart spin (the game screen
// spinning with 12 players, for ever). Without SDL_VIDEODRIVER it draws with SDL's software
// renderer under the offscreen driver; under an X display (Xvfb) set SDL_VIDEODRIVER=x11 and
// SDL_RENDER_DRIVER=opengl to measure through OpenGL. The CPU time is the whole process's,
// every thread of the GL driver included.
// Prints one JSON line: CPU seconds per second, the frames the engine ran and the frames it
// presented per second, and the renderer's name.

#include <SDL.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "Desktop.h"
#include "data/GameSettings.h"
#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/Scenes.h"
#include "game/GameGUI.h"
#include "menu/MainMenu.h"
#include "platform/sdl/SdlBackend.h"
#include "scenes/GameScenes.h"

namespace {

using Clock = std::chrono::steady_clock;

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto s = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  return s(usage.ru_utime) + s(usage.ru_stime);
}

// Runs the real loop for `seconds` of the wall clock; the frames it ran.
long RunFor(double seconds) {
  long frames = 0;
  Clock::time_point end =
      Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  while (Clock::now() < end) {
    engine::Engine::RunFrame();
    ++frames;
  }
  return frames;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s title|players|game|sentence|editor WIDTHxHEIGHT [SECONDS]\n", argv[0]);
    return 2;
  }
  std::string screen = argv[1];
  int width = 0, height = 0;
  if (std::sscanf(argv[2], "%dx%d", &width, &height) != 2) return 2;
  double seconds = argc > 3 ? std::atof(argv[3]) : 5.0;

  // The real loop: real time, vsync on.
  platform::sdl::SdlOptions options = DesktopOptions(width, height, !std::getenv("SDL_VIDEODRIVER"));
  options.vsync = true;
  options.fixedStep = false;
  std::string reason;
  auto backend = platform::sdl::SdlBackend::Open(options, nullptr, reason);
  if (!backend) {
    std::fprintf(stderr, "no desktop backend: %s\n", reason.c_str());
    return 1;
  }
  platform::sdl::SdlBackend& desktop = *backend;
  engine::Platform::Install(std::move(backend));
  RegisterScenes(SceneOptions::NoVideos());
  GameSettings::SaveGameVersion();
  GameSettings::SavePeople("YYYYYYYYYYYY");
  GameSettings::SaveContext(1);
  GameSettings::SaveDares(
      "sing the chorus of your favourite song|do ten squats|tell a joke|dance for a minute|"
      "whistle a tune|hop on one foot|tell us a secret|name five fruits|laugh out loud|"
      "make a funny face|speak like a robot|count to twenty|walk like a duck|sing a lullaby|"
      "do a magic trick|draw a cat|clap ten times|tell a story|imitate a friend|smile");
  bool game = screen == "game" || screen == "sentence" || screen == "spin";
  engine::Scenes::Load(game ? "Game" : "Main Menu");
  RunFor(1.0);
  if (game) {
    if (GameGUI* gui = engine::Engine::FindComponent<GameGUI>(); gui && screen == "spin") {
      gui->isRotating = true;
      gui->firstBottleTouch = false;
      gui->fiveDegreesRotationTime = 1e9f;
    } else if (gui && screen == "sentence") {
      gui->firstBottleTouch = false;
      gui->showSentence = true;
      gui->dareOrTruth = "dare";
    }
  } else if (MainMenu* menu = engine::Engine::FindComponent<MainMenu>()) {
    if (screen == "players") menu->showChoosePeopleMenuButtons = true;
    if (screen == "editor") menu->showInsertSentencesWindow = true;
  }
  RunFor(1.0);
  // A build whose backend presents every frame it runs tells no count of its own.
  auto presented = [](auto& d) -> long {
    if constexpr (requires { d.FramesPresented(); }) {
      return d.FramesPresented();
    } else {
      return -1;
    }
  };
  long presentedBefore = presented(desktop);
  double cpu = CpuSeconds();
  Clock::time_point start = Clock::now();
  long frames = RunFor(seconds);
  long shown = presentedBefore < 0 ? frames : presented(desktop) - presentedBefore;
  double wall = std::chrono::duration<double>(Clock::now() - start).count();
  cpu = CpuSeconds() - cpu;
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(SDL_GetRenderer(SDL_GL_GetCurrentWindow() ? SDL_GL_GetCurrentWindow() : SDL_GetWindowFromID(1)),
                      &info);
  std::printf(
      "{\"screen\":\"%s\",\"size\":\"%dx%d\",\"renderer\":\"%s\",\"cpu_s_per_s\":%.4f,\"frames_per_s\":%.1f,"
      "\"presented_per_s\":%.1f}\n",
      screen.c_str(), width, height, info.name ? info.name : "?", cpu / wall, static_cast<double>(frames) / wall,
      static_cast<double>(shown) / wall);
  std::fflush(stdout);
  engine::Platform::Install(nullptr);
  return 0;
}
