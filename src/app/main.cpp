// vortello: the program. It picks the backend, reads the options, registers the scenes and
// runs either the game loop or a script. Options are listed in usage() and in the README.

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "app/Script.h"
#include "engine/Ads.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Random.h"
#include "engine/Scenes.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/prefs/OpenPrefStore.h"
#include "platform/sdl/SdlBackend.h"
#include "scenes/Scenes.h"

namespace {

struct Options {
  bool headless = false;
  std::string script;  // "-" for standard input
  int width = 0;       // 0: the backend's default
  int height = 0;
  bool fullscreen = false;
  bool vsync = true;
  std::string language;
  std::optional<uint64_t> seed;
  std::string dataDir;
  std::string scene = "Splash";
  std::optional<float> adReadyDelay;
  std::optional<float> adVideoLength;
  SceneOptions scenes;
};

void Usage(FILE* to) {
  std::fputs(
      "usage: vortello [options]\n"
      "  --headless             run without a window (needs --script)\n"
      "  --script FILE          run the commands of FILE ('-': standard input), then exit\n"
      "  --size WxH             screen size in pixels (default 1280x720; headless 800x480)\n"
      "  --fullscreen           fill the screen\n"
      "  --no-vsync             do not wait for the display between frames\n"
      "  --lang CODE            system language, e.g. it, fr, en (default: the user's locale; en headless)\n"
      "  --seed N               seed of the random source\n"
      "  --data-dir DIR         where the preferences are kept (default $XDG_DATA_HOME/vortello;\n"
      "                         headless: in memory)\n"
      "  --scene NAME           the scene to start with (default Splash)\n"
      "  --ad-ready SECONDS     how long a video placement takes to become ready (default 1.5)\n"
      "  --ad-length SECONDS    length of the house video (default 5)\n"
      "  --start-ad on|off      the game screen's start-up video (default on)\n"
      "  --ad-interval SECONDS  seconds between the game screen's videos, 0 for none (default 300)\n"
      "  --clear-prefs          erase every preference at each start of the main menu\n",
      to);
}

[[noreturn]] void Fail(const std::string& message) {
  std::fprintf(stderr, "vortello: %s\n", message.c_str());
  std::exit(2);
}

bool ParseNumber(const std::string& text, float& value) {
  char* end = nullptr;
  value = std::strtof(text.c_str(), &end);
  return !text.empty() && *end == '\0' && value >= 0.0f;
}

// "WIDTHxHEIGHT", each a whole number the screen can hold, and nothing after it.
bool ParseSize(const std::string& text, int& width, int& height) {
  const char* end = text.data() + text.size();
  auto [x, widthError] = std::from_chars(text.data(), end, width);
  if (widthError != std::errc() || x == end || *x != 'x') return false;
  auto [last, heightError] = std::from_chars(x + 1, end, height);
  return heightError == std::errc() && last == end && width > 0 && height > 0;
}

Options Parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) Fail(arg + " needs a value");
      return argv[++i];
    };
    if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--script") {
      o.script = value();
    } else if (arg == "--size") {
      if (!ParseSize(value(), o.width, o.height)) {
        Fail("--size takes WIDTHxHEIGHT in whole pixels from 1 to " + std::to_string(std::numeric_limits<int>::max()) +
             ", e.g. 1280x720");
      }
    } else if (arg == "--fullscreen") {
      o.fullscreen = true;
    } else if (arg == "--no-vsync") {
      o.vsync = false;
    } else if (arg == "--lang") {
      o.language = value();
    } else if (arg == "--seed") {
      std::string seed = value();
      uint64_t number = 0;
      auto [end, error] = std::from_chars(seed.data(), seed.data() + seed.size(), number);
      if (error != std::errc() || end != seed.data() + seed.size()) {
        Fail("--seed takes a whole number from 0 to " + std::to_string(std::numeric_limits<uint64_t>::max()));
      }
      o.seed = number;
    } else if (arg == "--data-dir") {
      o.dataDir = value();
    } else if (arg == "--scene") {
      o.scene = value();
    } else if (arg == "--ad-ready" || arg == "--ad-length") {
      float seconds;
      if (!ParseNumber(value(), seconds)) Fail(arg + " takes a number of seconds");
      (arg == "--ad-ready" ? o.adReadyDelay : o.adVideoLength) = seconds;
    } else if (arg == "--start-ad") {
      std::string onOff = value();
      if (onOff != "on" && onOff != "off") Fail("--start-ad takes on or off");
      o.scenes.showStartAd = onOff == "on";
    } else if (arg == "--clear-prefs") {
      o.scenes.clearPrefs = true;
    } else if (arg == "--ad-interval") {
      if (!ParseNumber(value(), o.scenes.showAdDelayTime)) Fail("--ad-interval takes a number of seconds");
    } else if (arg == "--help" || arg == "-h") {
      Usage(stdout);
      std::exit(0);
    } else {
      Usage(stderr);
      Fail("unknown option " + arg);
    }
  }
  return o;
}

std::unique_ptr<platform::PrefStore> OpenStore(const std::string& dataDir) {
  if (dataDir.empty()) return nullptr;  // the backend's memory store
  return platform::OpenPrefStore(dataDir, [](std::string_view line) {
    // The engine's log is not there yet; the store's lines go where the log would show them.
    std::fprintf(stderr, "error: %.*s\n", static_cast<int>(line.size()), line.data());
  });
}

// The script, read whole before anything runs; a malformed line ends the program with 2.
Script ReadScript(const std::string& path) {
  Script script;
  std::string error;
  bool parsed;
  if (path == "-") {
    parsed = script.Parse(std::cin, error);
  } else {
    std::ifstream in(path);
    if (!in) Fail("cannot read the script " + path);
    parsed = script.Parse(in, error);
  }
  if (!parsed) Fail(path + ": " + error);
  return script;
}

// The user's data directory: $XDG_DATA_HOME/vortello, or ~/.local/share/vortello.
std::string DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/vortello";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/vortello";
  return ".vortello";
}

// Everything after the backend: settings, scenes, the first scene.
void StartGame(const Options& o) {
  if (o.seed) {
    engine::Random::Seed(*o.seed);
  } else if (o.script.empty()) {
    // A game played by people spins differently every time; a script keeps the fixed seed so
    // that it replays exactly.
    engine::Random::Seed((static_cast<uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}());
  }
  if (o.adReadyDelay) engine::Ads::SetReadyDelay(*o.adReadyDelay);
  if (o.adVideoLength) engine::Ads::SetVideoLength(*o.adVideoLength);
  RegisterScenes(o.scenes);
  if (!engine::Scenes::IsRegistered(o.scene)) Fail("no scene is called \"" + o.scene + "\"");
  engine::Scenes::Load(o.scene);
}

int RunHeadless(const Options& o) {
  if (o.script.empty()) Fail("--headless needs --script FILE (or - for standard input)");
  Script script = ReadScript(o.script);
  auto backend = std::make_unique<platform::headless::HeadlessBackend>(OpenStore(o.dataDir));
  platform::headless::HeadlessBackend& headless = *backend;
  headless.SetScreen(o.width ? o.width : 800, o.height ? o.height : 480);
  headless.SetSystemLanguage(o.language.empty() ? "en" : o.language);
  engine::Platform::Install(std::move(backend));
  StartGame(o);
  script.Run(headless, std::cout);
  engine::Platform::Install(nullptr);
  return 0;
}

int RunDesktop(const Options& o) {
  std::optional<Script> script;
  if (!o.script.empty()) script = ReadScript(o.script);
  platform::sdl::SdlOptions sdl;
  if (o.width) sdl.width = o.width, sdl.height = o.height;
  sdl.fullscreen = o.fullscreen;
  sdl.vsync = o.vsync && !script;
  sdl.fixedStep = script.has_value();
  sdl.needDisplay = !script;
  sdl.language = o.language;
  sdl.assetRoots = {VORTELLO_ASSETS_DIR, VORTELLO_BUILD_ASSETS_DIR};
  std::string reason;
  auto backend =
      platform::sdl::SdlBackend::Open(sdl, OpenStore(o.dataDir.empty() ? DefaultDataDir() : o.dataDir), reason);
  if (!backend) {
    std::fprintf(
        stderr,
        "vortello: cannot open the game window: %s.\n"
        "  Play a scripted game without one: build/vortello --headless --scene Game --script examples/turn.txt\n",
        reason.c_str());
    return 1;
  }
  platform::sdl::SdlBackend& desktop = *backend;
  engine::Platform::Install(std::move(backend));
  StartGame(o);
  if (script) {
    script->Run(desktop, std::cout);
  } else {
    while (!desktop.QuitRequested()) engine::Engine::RunFrame();
  }
  engine::Platform::Install(nullptr);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options = Parse(argc, argv);
  return options.headless ? RunHeadless(options) : RunDesktop(options);
}
