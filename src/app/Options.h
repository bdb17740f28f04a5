#pragma once
// The program's options, in one table read by the desktop program (from its arguments) and by the
// web page (from its address's query, for the options marked so). The usage text is made from the
// same table, so that what `--help` lists is what the program reads.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "scenes/GameScenes.h"

struct Options {
  bool headless = false;
  std::string script;  // "-" for standard input
  int width = 0;       // 0: the backend's default
  int height = 0;
  bool fullscreen = false;
  bool vsync = true;
  std::string language;
  std::optional<uint64_t> seed;
  int frameRate = 60;  // frames a second of a scripted run's clock
  std::string dataDir;
  std::string scene = "Splash";
  std::optional<float> adReadyDelay;
  std::optional<float> adVideoLength;
  SceneOptions scenes;
  bool help = false;
  bool version = false;
  bool verbose = false;
};

struct Option {
  std::string_view name;   // "--size"; the web page's query names it without the dashes
  std::string_view value;  // what follows it, e.g. "WxH"; empty for an option that takes none
  std::string_view help;   // one line of the usage text
  bool onWeb;              // also read from the web page's query
  // Sets the option in `options` from `value` (empty for one that takes none); "" when done,
  // otherwise what the option takes.
  std::string (*apply)(Options& options, const std::string& value);
};

std::span<const Option> OptionTable();
// The option named `name` (with its dashes), or null.
const Option* FindOption(std::string_view name);
// "usage: vortello [options]" and one line per option.
std::string OptionsUsage();
// The version of the program, from the build's project version.
std::string_view ProgramVersion();

// Sets the engine up from `options`: the random seed (`freshSeed` when the options name none; the
// engine's fixed seed when neither), the video service's timings, the scenes; then loads the
// first scene. False, with nothing loaded, when no scene is called `options.scene`.
bool StartGame(const Options& options, std::optional<uint64_t> freshSeed);
