#include "engine/Platform.h"

#include <cassert>
#include <cstdio>
#include <cstdlib>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "gui/Host.h"
#include "platform/Check.h"

namespace engine {

namespace {
std::unique_ptr<platform::Backend>& Installed() {
  static std::unique_ptr<platform::Backend> backend;
  return backend;
}

// The toolkit measures with the installed backend and logs to the engine's log.
class EngineGuiHost final : public gui::Host {
 public:
  float Advance(const platform::Font& font, int fontSize, char32_t codePoint) override {
    return Platform::Backend().Advance(font, fontSize, codePoint);
  }
  float LineHeight(const platform::Font& font, int fontSize) override {
    return Platform::Backend().LineHeight(font, fontSize);
  }
  void Log(std::string_view line) override { Log::Error(line); }
};
}  // namespace

void Platform::Install(std::unique_ptr<platform::Backend> backend) {
  // The old world goes while its backend is still there to hear about it.
  if (Installed()) Engine::Reset();
  Installed() = std::move(backend);
  if (Installed()) Installed()->SetDefaultFont(std::string(Resources::DEFAULT_FONT));
  Random::Seed(Random::DEFAULT_SEED);
  // A failed check is a line of the debug log while a backend is there to keep it.
  platform::CheckLog log = [](std::string_view line) { Log::Error(line); };
  platform::SetCheckLog(Installed() ? log : nullptr);
  static EngineGuiHost host;
  gui::SetHost(Installed() ? &host : nullptr);
}

platform::Backend& Platform::Backend() {
  if (!Installed()) {
    std::fputs("engine: a facade was used before engine::Platform::Install(); install a backend first\n", stderr);
    std::abort();
  }
  return *Installed();
}

bool Platform::IsInstalled() { return Installed() != nullptr; }

}  // namespace engine
