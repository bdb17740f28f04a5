#pragma once
// The backend that every engine facade forwards to. Installing one gives a clean world: no
// objects, scenes, routines or cached resources, its own preference store and log, and the
// random source back at its default seed. The program
// installs one backend at start; each test installs a fresh headless one.

#include <memory>

#include "platform/Backend.h"

namespace engine {

class Platform {
 public:
  static void Install(std::unique_ptr<platform::Backend> backend);
  // The installed backend. Calling a facade before Install is a programmer error.
  static platform::Backend& Backend();
  static bool IsInstalled();
};

}  // namespace engine
