// vortello: the program. It picks the backend, reads the options, registers the scenes and
// runs either the game loop or a script. Options are in app/Options.cpp's table and in the README.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/DataFolder.h"
#include "app/Options.h"
#include "app/Script.h"
#include "engine/Engine.h"
#include "engine/Platform.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/prefs/OpenPrefStore.h"
#include "platform/sdl/EarlyPictures.h"
#include "platform/sdl/Qoi.h"
#include "platform/sdl/ReadyMemory.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/StderrCapture.h"

namespace {

[[noreturn]] void Fail(const std::string& message) {
  std::fprintf(stderr, "vortello: %s\n", message.c_str());
  std::exit(2);
}

Options Parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string name = argv[i];
    if (name == "-h") name = "--help";
    const Option* option = FindOption(name);
    if (!option) Fail("unknown option " + name + " (vortello --help lists the options)");
    std::string value;
    if (!option->value.empty()) {
      if (i + 1 >= argc) Fail(name + " needs a value: " + name + " " + std::string(option->value));
      value = argv[++i];
    }
    if (std::string wanted = option->apply(o, value); !wanted.empty()) Fail(name + " takes " + wanted);
  }
  return o;
}

// The engine's log is not there yet; the store's lines go where the log would show them.
void StoreLine(std::string_view line) {
  std::fprintf(stderr, "error: %.*s\n", static_cast<int>(line.size()), line.data());
}

std::unique_ptr<platform::PrefStore> OpenStore(const std::string& dataDir) {
  if (dataDir.empty()) return nullptr;  // the backend's memory store
  return platform::OpenPrefStore(dataDir, StoreLine);
}

// The store opened on a thread of its own while the window opens (a fresh one waits for its
// file to reach the disk). Its lines are held and written when it is taken, before the window's.
class StoreOpening {
 public:
  explicit StoreOpening(std::string dataDir)
      : opening_(std::async(std::launch::async, [this, dataDir = std::move(dataDir)] {
          return platform::OpenPrefStore(dataDir, [this](std::string_view line) { lines_.emplace_back(line); });
        })) {}
  StoreOpening(const StoreOpening&) = delete;
  StoreOpening& operator=(const StoreOpening&) = delete;

  // Waits for it; once only.
  std::unique_ptr<platform::PrefStore> Take() {
    if (!opening_.valid()) return nullptr;
    std::unique_ptr<platform::PrefStore> store = opening_.get();
    for (const std::string& line : lines_) StoreLine(line);
    return store;
  }

 private:
  std::vector<std::string> lines_;  // written by the thread only, read once it has ended
  std::future<std::unique_ptr<platform::PrefStore>> opening_;
};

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
void Start(const Options& o) {
  std::optional<uint64_t> fresh;
  // A game played by people spins differently every time; a script keeps the fixed seed so
  // that it replays exactly.
  if (o.script.empty()) fresh = (static_cast<uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}();
  if (!StartGame(o, fresh)) Fail("no scene is called \"" + o.scene + "\"");
}

// The pictures, sounds and font, found beside the program; without them the game cannot start.
std::string DataFolderOrExit() {
  std::vector<std::string> candidates = app::DataFolderCandidates();
  if (std::optional<std::string> folder = app::FirstDataFolder(candidates)) return *folder;
  std::string looked;
  for (const std::string& candidate : candidates) looked += (looked.empty() ? "" : " and ") + candidate;
  std::fprintf(stderr, "vortello: the game's data folder is missing: looked in %s (%s names another)\n", looked.c_str(),
               app::SHARE_DIR_VARIABLE);
  std::exit(1);
}

// How to play without a window, in what exists where the program runs: the example scripts
// installed with the package, or those of the source tree.
std::string NoWindowHint(const std::string& dataFolder) {
  std::filesystem::path share = std::filesystem::path(dataFolder).parent_path();
  if (std::filesystem::path(dataFolder).filename() != "vortello" || share.filename() != "share") {
    return "  Play a scripted game without one: build/vortello --headless --scene Game --script examples/turn.txt\n";
  }
  std::string hint;
  std::filesystem::path example = share / "doc" / "vortello" / "examples" / "turn.txt";
  std::error_code ec;
  if (std::filesystem::is_regular_file(example, ec)) {
    hint = "  Play a scripted game without one: vortello --headless --scene Game --script " + example.string() + "\n";
  }
  return hint + "  More in the manual (man vortello) and in vortello --help.\n";
}

int RunHeadless(const Options& o) {
  if (o.script.empty()) Fail("--headless needs --script FILE (or - for standard input)");
  Script script = ReadScript(o.script);
  auto backend = std::make_unique<platform::headless::HeadlessBackend>(OpenStore(o.dataDir), DataFolderOrExit());
  platform::headless::HeadlessBackend& headless = *backend;
  headless.SetScreen(o.width ? o.width : 800, o.height ? o.height : 480);
  headless.SetSystemLanguage(o.language.empty() ? "en" : o.language);
  engine::Platform::Install(std::move(backend));
  Start(o);
  script.Run(headless, std::cout);
  engine::Platform::Install(nullptr);
  return 0;
}

// What the splash, the first scene, shows in its first frame: decoded from the program's first
// moment, while the window opens, where the window is not smaller than the picture.
std::shared_ptr<platform::sdl::EarlyPictures> SplashPictures(const Options& o, const platform::sdl::SdlOptions& sdl) {
  if (o.scene != "Splash") return nullptr;
  // A full screen's size is known once the window is open; it is seldom smaller than 1920 x 1080.
  uint64_t window = sdl.fullscreen ? UINT64_MAX : static_cast<uint64_t>(sdl.width) * static_cast<uint64_t>(sdl.height);
  const std::string& folder = sdl.assetRoots.front();
  // A smaller window draws them smaller: each decoded as its copy at the size the splash draws it.
  auto drawn = [&sdl](const char* path) -> platform::sdl::EarlyPictures::DrawnSize {
    if (sdl.fullscreen) return {};
    return [path, w = sdl.width, h = sdl.height](int pw, int ph) { return SplashDrawnSize(path, w, h, pw, ph); };
  };
  return std::make_shared<platform::sdl::EarlyPictures>(
      std::vector<std::string>{folder + "/Backgrounds/splash.qoi", folder + "/GUI/Textures/splash.qoi"}, window,
      std::vector{drawn("Backgrounds/splash"), drawn("GUI/Textures/splash")});
}

// The pixels of a QOI file's picture, from its header; 0 when it cannot be read.
uint64_t QoiPixels(const std::string& file) {
  uint8_t header[14];
  std::ifstream in(file, std::ios::binary);
  platform::sdl::QoiInfo info;
  if (!in.read(reinterpret_cast<char*>(header), sizeof header) ||
      !platform::sdl::ReadQoiHeader(header, sizeof header, info)) {
    return 0;
  }
  return static_cast<uint64_t>(info.width) * info.height;
}

// The bytes of the splash's big blocks in its first frame: the window's surface, each picture
// twice (decoded early, then its texture; a bigger one as its copy at about the window's size,
// a little more where it is cut to fill the window), and half a window for the scaled copies.
// Made ready while the window opens (ReadyMemory.h).
size_t SplashBlocks(const platform::sdl::SdlOptions& sdl) {
  const std::string& folder = sdl.assetRoots.front();
  uint64_t background = QoiPixels(folder + "/Backgrounds/splash.qoi");
  // A full screen's size is known once the window is open; taken as the background's.
  uint64_t window = sdl.fullscreen ? background : static_cast<uint64_t>(sdl.width) * static_cast<uint64_t>(sdl.height);
  uint64_t pixels = window + window / 2;
  for (uint64_t picture : {background, QoiPixels(folder + "/GUI/Textures/splash.qoi")}) {
    pixels += 2 * std::min(picture, window + window / 4);
  }
  return static_cast<size_t>(pixels * 4);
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
  sdl.verbose = o.verbose;
  sdl.deferOpening = !script;
  sdl.assetRoots = {DataFolderOrExit()};
  // A script's frames are made as before; a player's first frame does not wait for fresh pages.
  // Before the early pictures, which decode into the same memory.
  if (!script && o.scene == "Splash") {
    unsigned cores = std::thread::hardware_concurrency();
    platform::sdl::StartReadyMemory(SplashBlocks(sdl), cores > 1 ? cores - 1 : 0);
  }
  sdl.earlyPictures = SplashPictures(o, sdl);
  std::string reason;
  auto store = std::make_shared<StoreOpening>(o.dataDir.empty() ? DefaultDataDir() : o.dataDir);
  // SDL and the drivers under it complain on standard error as they start: the game's own lines
  // come first, and theirs only with --verbose.
  platform::sdl::StderrCapture capture;
  auto backend = platform::sdl::SdlBackend::Open(sdl, nullptr, reason);
  std::string noise = capture.Release();
  if (!backend) {
    store->Take();
    std::fprintf(stderr, "vortello: cannot open the game window: %s.\n%s", reason.c_str(),
                 NoWindowHint(sdl.assetRoots.front()).c_str());
    if (o.verbose) std::fputs(noise.c_str(), stderr);
    return 1;
  }
  // Whatever reads the store first waits for it; the window's own lines wait for it too, so
  // that the store's come first.
  backend->UseStore([store] { return store->Take(); });
  if (o.verbose || !backend->LogLines().empty()) backend->Prefs();
  if (o.verbose) {
    std::fputs(noise.c_str(), stderr);
  } else {
    for (const platform::LogLine& line : backend->LogLines()) {
      if (line.level == platform::LogLevel::Error) std::fprintf(stderr, "error: %s\n", line.text.c_str());
    }
  }
  platform::sdl::SdlBackend& desktop = *backend;
  engine::Platform::Install(std::move(backend));
  Start(o);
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
  if (options.help) {
    std::fputs(OptionsUsage().c_str(), stdout);
    std::fputs(ScriptUsage().c_str(), stdout);
    return 0;
  }
  if (options.version) {
    std::printf("vortello %s\n", std::string(ProgramVersion()).c_str());
    return 0;
  }
  return options.headless ? RunHeadless(options) : RunDesktop(options);
}
