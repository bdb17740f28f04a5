/*
 * Turns option names and their text values into an Options record, then starts the game from that
 * record. Each table row holds its usage text and a small function that stores the value, so
 * handling an option means finding its row by name and calling apply. An empty string back means
 * the value was stored; any other is a phrase saying what the option takes. The parsing helpers
 * read into a local and store only a good value, so a refused one leaves the earlier setting in
 * place. StartGame comes last, once the record is filled.
 */
#include "app/Options.h"

#include <algorithm>
#include <limits>

#include "app/Numbers.h"
#include "app/Version.h"
#include "engine/Ads.h"
#include "engine/Random.h"
#include "engine/Scenes.h"
#include "platform/FrameStep.h"

namespace {

// Zero is accepted, and both time options and the optional ones below share this rule: "1.5"
// stores 1.5, while "-1", "5s" and "inf" get the phrase back.
std::string Seconds(const std::string& value, float& seconds) {
  float v = 0.0f;
  if (!ReadFloat(value, v) || v < 0.0f) return "a number of seconds";
  seconds = v;
  return "";
}

// Reads through a plain float so that `seconds` stays empty unless the value is good; StartGame
// takes an empty one as leave the engine's own timing alone.
std::string OptionalSeconds(const std::string& value, std::optional<float>& seconds) {
  float v = 0.0f;
  std::string problem = Seconds(value, v);
  if (problem.empty()) seconds = v;
  return problem;
}

// "WIDTHxHEIGHT", each a whole number of pixels the screen can hold, and nothing after it.
std::string Size(const std::string& text, Options& o) {
  // Splits at the first 'x': "1280x720" gives x = 4, then "1280" and "720". In "1280x720x2" the
  // second part is "720x2", which is not wholly a number, so it is refused. Without an 'x' the
  // test stops before either substr is reached.
  size_t x = text.find('x');
  int width = 0;
  int height = 0;
  if (x == std::string::npos || !ReadInteger(text.substr(0, x), width) || !ReadInteger(text.substr(x + 1), height) ||
      width <= 0 || height <= 0) {
    return "WIDTHxHEIGHT in whole pixels from 1 to " + std::to_string(std::numeric_limits<int>::max()) +
           ", e.g. 1280x720";
  }
  o.width = width;
  o.height = height;
  return "";
}

// The type is unsigned, so "-1" is refused instead of wrapping round to a huge seed.
std::string Seed(const std::string& text, Options& o) {
  uint64_t seed = 0;
  if (!ReadInteger(text, seed)) {
    return "a whole number from 0 to " + std::to_string(std::numeric_limits<uint64_t>::max());
  }
  o.seed = seed;
  return "";
}

// Both ends are included: 1 and 1000 pass, 0 and 1001 do not, so a zero rate is never stored from
// the command line.
std::string FrameRate(const std::string& text, Options& o) {
  int rate = 0;
  if (!ReadInteger(text, rate) || rate < 1 || rate > 1000) return "a whole number of frames a second from 1 to 1000";
  o.frameRate = rate;
  return "";
}

// clang-format off
const Option OPTIONS[] = {
    {"--headless", "", "run without a window (needs --script)", false,
     [](Options& o, const std::string&) { o.headless = true; return std::string(); }},
    {"--script", "FILE", "run the commands of FILE ('-': standard input), then exit", false,
     [](Options& o, const std::string& v) { o.script = v; return std::string(); }},
    {"--size", "WxH", "screen size in pixels (default 1280x720; headless 800x480)", false,
     [](Options& o, const std::string& v) { return Size(v, o); }},
    {"--fullscreen", "", "fill the screen", false,
     [](Options& o, const std::string&) { o.fullscreen = true; return std::string(); }},
    {"--no-vsync", "", "do not wait for the display between frames", false,
     [](Options& o, const std::string&) { o.vsync = false; return std::string(); }},
    {"--lang", "CODE", "system language, e.g. it, fr, en (default: the user's locale; en headless)", false,
     [](Options& o, const std::string& v) { o.language = v; return std::string(); }},
    {"--seed", "N", "seed of the random source", true,
     [](Options& o, const std::string& v) { return Seed(v, o); }},
    {"--frame-rate", "N", "frames a second of a scripted run's clock (default 60)", false,
     [](Options& o, const std::string& v) { return FrameRate(v, o); }},
    {"--data-dir", "DIR", "where the preferences are kept (default $XDG_DATA_HOME/vortello; headless: in memory)", false,
     [](Options& o, const std::string& v) { o.dataDir = v; return std::string(); }},
    {"--scene", "NAME", "the scene to start with: Splash (default), Main Menu or Game", true,
     [](Options& o, const std::string& v) { o.scene = v; return std::string(); }},
    {"--start-ad", "on|off", "the game screen's start-up video (default on)", true,
     [](Options& o, const std::string& v) {
       // Only these two exact words pass; without the test, a misspelt "on" would silently switch
       // the video off.
       if (v != "on" && v != "off") return std::string("on or off");
       o.scenes.showStartAd = v == "on";
       return std::string();
     }},
    {"--ad-interval", "SECONDS", "seconds between the game screen's videos, 0 for none (default 300)", true,
     [](Options& o, const std::string& v) { return Seconds(v, o.scenes.showAdDelayTime); }},
    {"--ad-ready", "SECONDS", "how long a video placement takes to become ready (default 1.5)", true,
     [](Options& o, const std::string& v) { return OptionalSeconds(v, o.adReadyDelay); }},
    {"--ad-length", "SECONDS", "length of the house video (default 5)", true,
     [](Options& o, const std::string& v) { return OptionalSeconds(v, o.adVideoLength); }},
    {"--clear-prefs", "", "erase every preference at each start of the main menu", false,
     [](Options& o, const std::string&) { o.scenes.clearPrefs = true; return std::string(); }},
    {"--verbose", "", "also print info lines and the messages of the libraries the game opens", false,
     [](Options& o, const std::string&) { o.verbose = true; return std::string(); }},
    {"--help", "", "print this text and exit", false,
     [](Options& o, const std::string&) { o.help = true; return std::string(); }},
    {"--version", "", "print the program's version and exit", false,
     [](Options& o, const std::string&) { o.version = true; return std::string(); }},
};
// clang-format on

}  // namespace

// The span views the static table, so it stays valid for the whole run and needs no owner.
std::span<const Option> OptionTable() { return OPTIONS; }

// The match is exact, dashes included, so "size" and "--size=1x1" both give null. The pointer is
// into the static table.
const Option* FindOption(std::string_view name) {
  for (const Option& option : OPTIONS) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

std::string OptionsUsage() {
  // Help text starts at this column. The longest left part, "  --ad-interval SECONDS", has 23
  // characters and is padded to 25; one of 25 or more would still get a single blank, because
  // resize is given at least its size plus one.
  constexpr size_t COLUMN = 25;
  std::string text = "usage: vortello [options]\n";
  for (const Option& option : OPTIONS) {
    std::string left = "  " + std::string(option.name);
    if (!option.value.empty()) left += " " + std::string(option.value);
    left.resize(std::max(left.size() + 1, COLUMN), ' ');
    text += left + std::string(option.help) + "\n";
  }
  return text;
}

std::string_view ProgramVersion() { return VORTELLO_VERSION; }

bool StartGame(const Options& o, std::optional<uint64_t> freshSeed) {
  // The test is whether a seed is present, not its value, so `--seed 0` does seed the engine with
  // 0 and wins over `freshSeed`. Seeding and the timings come before the scene is loaded, so the
  // first scene starts with them in force.
  if (std::optional<uint64_t> seed = o.seed ? o.seed : freshSeed) engine::Random::Seed(*seed);
  platform::SetScriptedFrameRate(o.frameRate);
  if (o.adReadyDelay) engine::Ads::SetReadyDelay(*o.adReadyDelay);
  if (o.adVideoLength) engine::Ads::SetVideoLength(*o.adVideoLength);
  RegisterScenes(o.scenes);
  // Names can be looked up only after RegisterScenes. On false the seed, frame rate and timings
  // set above stay set.
  if (!engine::Scenes::IsRegistered(o.scene)) return false;
  engine::Scenes::Load(o.scene);
  return true;
}
