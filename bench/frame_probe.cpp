// The desktop frame-time probe: one screen on the real desktop backend, with the software
// renderer under SDL's offscreen driver and no vsync (a laptop without a working GPU driver),
// measured in a process of its own so that its peak resident memory is its own.
//
//   vortello_frame_probe SCREEN WIDTHxHEIGHT [SENTENCES]
//
// SCREEN is one of: start (the program's first scene, Splash, up to its first frame shown),
// game (the game screen spinning with 12 players), title (the title menu), players (the player
// choice with 12 avatars), editor (the custom sentence editor with SENTENCES saved dares).
// With VORTELLO_PROBE_SCREENSHOT=FILE it saves the last frame as PNG.
// The preferences live in a fresh SQLite store under the temporary folder.
// Prints one JSON line: the median, 90th percentile and mean frame time in milliseconds, the
// frame that opened the screen, start to the first frame, and resident memory in MiB.
// bench/run_probe runs every screen at both sizes several times and takes the medians.

#include <stdlib.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Desktop.h"
#include "data/GameSettings.h"
#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/Scenes.h"
#include "game/GameGUI.h"
#include "menu/MainMenu.h"
#include "platform/prefs/OpenPrefStore.h"
#include "platform/sdl/SdlBackend.h"
#include "scenes/GameScenes.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int WARM_FRAMES = 30;
constexpr int MEASURED_FRAMES = 300;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double PeakMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

double ResidentMiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Sentences of the lengths a group types, some of them wrapping over two lines.
std::string Sentences(int count) {
  static const char* const words[] = {"sing",  "the",   "chorus", "of",     "your",  "favourite", "song",
                                      "while", "doing", "ten",    "squats", "and",   "smiling",   "at",
                                      "the",   "group", "with",   "a",      "spoon", "on",        "your nose"};
  std::string list;
  for (int i = 0; i < count; ++i) {
    if (i > 0) list += '|';
    int length = 4 + i % 17;
    for (int w = 0; w < length; ++w) {
      if (w > 0) list += ' ';
      list += words[(i * 7 + w) % 21];
    }
  }
  return list;
}

MainMenu* Menu() { return engine::Engine::FindComponent<MainMenu>(); }

}  // namespace

int main(int argc, char** argv) {
  Clock::time_point processStart = Clock::now();
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s start|game|title|players|editor WIDTHxHEIGHT [SENTENCES]\n", argv[0]);
    return 2;
  }
  std::string screen = argv[1];
  int width = 0, height = 0;
  if (std::sscanf(argv[2], "%dx%d", &width, &height) != 2) return 2;
  int sentences = argc > 3 ? std::atoi(argv[3]) : 20;

  platform::sdl::SdlOptions options = DesktopOptions(width, height);
  // The start as a player's window makes it: what the first frame does not need opens after it.
  options.deferOpening = screen == "start";
  std::string reason;
  // The real store, as a player has it: SQLite in a data folder of its own, fresh each run.
  std::string dataTemplate = std::filesystem::temp_directory_path() / "vortello-probe-XXXXXX";
  std::string dataDir = mkdtemp(dataTemplate.data()) ? dataTemplate : std::string();
  auto store = platform::OpenPrefStore(dataDir, [](std::string_view line) {
    std::fprintf(stderr, "store: %.*s\n", static_cast<int>(line.size()), line.data());
  });
  auto backend = platform::sdl::SdlBackend::Open(options, std::move(store), reason);
  if (!backend) {
    std::fprintf(stderr, "no desktop backend: %s\n", reason.c_str());
    return 1;
  }
  platform::sdl::SdlBackend& desktop = *backend;
  engine::Platform::Install(std::move(backend));
  RegisterScenes(SceneOptions::NoVideos());

  const char* scene = screen == "start" ? "Splash" : screen == "game" ? "Game" : "Main Menu";
  // A returning player: a store of this version, so that the menu keeps what is saved.
  GameSettings::SaveGameVersion();
  GameSettings::SavePeople("YYYYYYYYYYYY");
  GameSettings::SaveContext(1);
  if (screen == "editor") GameSettings::SaveDares(Sentences(sentences));
  engine::Scenes::Load(scene);
  engine::Engine::RunFrame();
  double firstFrame = Ms(Clock::now() - processStart);

  if (screen == "game") {
    if (GameGUI* game = engine::Engine::FindComponent<GameGUI>()) {
      // A spin that never ends: the fast phase for the whole run.
      game->isRotating = true;
      game->firstBottleTouch = false;
      game->fiveDegreesRotationTime = 1e9f;
    }
  } else if (screen == "players") {
    if (MainMenu* menu = Menu()) menu->showChoosePeopleMenuButtons = true;
  }
  double opening = 0.0;
  if (screen == "editor") {
    for (int i = 0; i < WARM_FRAMES; ++i) engine::Engine::RunFrame();
    if (MainMenu* menu = Menu()) menu->showInsertSentencesWindow = true;
    Clock::time_point t = Clock::now();
    engine::Engine::RunFrame();
    opening = Ms(Clock::now() - t);
  }

  std::vector<double> frames;
  if (screen != "start") {
    for (int i = 0; i < WARM_FRAMES; ++i) engine::Engine::RunFrame();
    frames.reserve(MEASURED_FRAMES);
    for (int i = 0; i < MEASURED_FRAMES; ++i) {
      Clock::time_point t = Clock::now();
      engine::Engine::RunFrame();
      frames.push_back(Ms(Clock::now() - t));
    }
  }
  double resident = ResidentMiB();
  // To see that the probe measured the screen it names.
  if (const char* shot = std::getenv("VORTELLO_PROBE_SCREENSHOT")) desktop.Screenshot(shot, reason);
  double median = 0.0, p90 = 0.0, mean = 0.0;
  if (!frames.empty()) {
    for (double f : frames) mean += f;
    mean /= static_cast<double>(frames.size());
    std::sort(frames.begin(), frames.end());
    median = frames[frames.size() / 2];
    p90 = frames[frames.size() * 9 / 10];
  }
  std::printf(
      "{\"screen\":\"%s\",\"size\":\"%dx%d\",\"sentences\":%d,\"frame_ms\":%.3f,\"frame_p90_ms\":%.3f,"
      "\"frame_mean_ms\":%.3f,\"open_ms\":%.3f,\"first_frame_ms\":%.3f,\"resident_mib\":%.1f,\"peak_mib\":%.1f}\n",
      screen.c_str(), width, height, screen == "editor" ? sentences : 0, median, p90, mean, opening, firstFrame,
      resident, PeakMiB());
  std::fflush(stdout);
  engine::Platform::Install(nullptr);
  std::error_code ec;
  if (!dataDir.empty()) std::filesystem::remove_all(dataDir, ec);
  return 0;
}
