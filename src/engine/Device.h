#pragma once
// Device services of the engine. For now: the system language; the engine adds links, quit,
// the sleep timeout and the activity indicator.

#include <string>

namespace engine {

class Device {
 public:
  // The system language as a lower-case two-letter code ("it", "fr", "en", ...), read from the
  // backend at every call: "it_IT.UTF-8" gives "it". Empty when the system names none.
  static std::string SystemLanguage();
};

}  // namespace engine
