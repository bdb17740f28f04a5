#include "engine/Platform.h"

#include <cassert>
#include <cstdio>
#include <cstdlib>

#include "engine/Engine.h"
#include "engine/Random.h"

namespace engine {

namespace {
std::unique_ptr<platform::Backend>& Installed() {
  static std::unique_ptr<platform::Backend> backend;
  return backend;
}
}  // namespace

void Platform::Install(std::unique_ptr<platform::Backend> backend) {
  // The old world goes while its backend is still there to hear about it.
  if (Installed()) Engine::Reset();
  Installed() = std::move(backend);
  Random::Seed(Random::DEFAULT_SEED);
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
