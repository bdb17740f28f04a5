#include "engine/Device.h"

#include "engine/Platform.h"

namespace engine {

std::string Device::SystemLanguage() {
  std::string raw = Platform::Backend().SystemLanguage();
  std::string code;
  for (char c : raw) {
    // The language ends where the region, the encoding or a modifier begins.
    if (c == '_' || c == '-' || c == '.' || c == '@') break;
    code += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return code;
}

}  // namespace engine
