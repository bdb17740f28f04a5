// vortello on a web page: installs the web backend, registers the scenes, starts "Splash" and
// hands the frame to the browser's main loop. The random source is seeded anew at each visit.
// The page's address may carry the program's options as a query, for tests and trials:
// ?lang=it&seed=7&scene=Game&start-ad=off&ad-ready=S&ad-length=S&ad-interval=S. A value that
// does not read is logged and ignored.
//
// The page's test hook calls the exported functions at the end of this file.

#include <emscripten.h>

#include <cstdint>
#include <string>

#include "app/Options.h"
#include "app/Script.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Scenes.h"
#include "gui/Gui.h"
#include "platform/web/WebBackend.h"

namespace {

constexpr int OPTION_CAPACITY = 128;

// The EM_JS bodies are JavaScript, which the C++ formatter would break (=== into == =).
// clang-format off
EM_JS(void, PageOption, (const char* name, char* out, int capacity),
      { stringToUTF8(vortelloPage.option(UTF8ToString(name)), out, capacity); });
EM_JS(void, PageStopped, (), { vortelloPage.stopped(); });
// 32 random bits from the browser.
EM_JS(uint32_t, PageRandomBits, (), {
  const bits = new Uint32Array(1);
  crypto.getRandomValues(bits);
  return bits[0];
});
// clang-format on

std::string QueryValue(const char* name) {
  char value[OPTION_CAPACITY];
  PageOption(name, value, OPTION_CAPACITY);
  return value;
}

void Ignored(const char* name, const std::string& value, const char* wanted) {
  engine::Log::Error(std::string("The page option ") + name + "=" + value + " is ignored: it takes " + wanted);
}

void StartGame() {
  // The options of the shared table that the page's query may carry; a value that does not
  // read is ignored with a log line.
  Options options;
  for (const Option& option : OptionTable()) {
    if (!option.onWeb) continue;
    const char* name = option.name.data() + 2;  // the query names it without the dashes
    std::string value = QueryValue(name);
    if (value.empty()) continue;
    if (std::string wanted = option.apply(options, value); !wanted.empty()) Ignored(name, value, wanted.c_str());
  }
  // Each visit spins its own bottle: phones around the same table must not all repeat one
  // game. The query's seed gives a game that repeats, as the desktop's --seed does.
  uint64_t fresh = static_cast<uint64_t>(PageRandomBits()) << 32 | PageRandomBits();
  if (!::StartGame(options, fresh)) {
    Ignored("scene", options.scene, "Splash, Main Menu or Game");
    engine::Scenes::Load("Splash");
  }
}

// The one frame function, as on the desktop; the browser calls it once per display refresh.
void Frame() {
  engine::Engine::RunFrame();
  if (engine::Platform::Backend().QuitRequested()) {
    emscripten_cancel_main_loop();
    PageStopped();
  }
}

}  // namespace

int main() {
  engine::Platform::Install(std::make_unique<platform::web::WebBackend>());
  StartGame();
  // Frames at the display's rate; main returns at once and the page keeps the program alive.
  emscripten_set_main_loop(Frame, 0, false);
  return 0;
}

// --- The test hook's functions -----------------------------------------------------------------

extern "C" {

// The `dump` lines of the last repaint pass, valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* vortello_dump() {
  static std::string lines;
  lines = DumpElementsJson();
  return lines.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* vortello_scene() { return engine::Scenes::Current().c_str(); }

// Whether the last repaint pass drew a text area at this point (canvas pixels). The page asks
// while it handles a tap, so that the phone's keyboard opens in the tap itself: browsers open it
// only for a focus given inside a user's gesture.
EMSCRIPTEN_KEEPALIVE int vortello_text_area_at(float x, float y) {
  for (const gui::Element& e : gui::LastElements()) {
    if (e.kind == gui::ElementKind::TextArea && e.rect.Contains({x, y})) return 1;
  }
  return 0;
}

// The Enter key's hint of the text area drawn at this point ("" for none or no hint), which the
// page gives the keyboard as it opens it for the tap.
EMSCRIPTEN_KEEPALIVE const char* vortello_enter_key_hint_at(float x, float y) {
  for (const gui::Element& e : gui::LastElements()) {
    if (e.kind == gui::ElementKind::TextArea && e.rect.Contains({x, y})) return e.enterKeyHint.c_str();
  }
  return "";
}
}
