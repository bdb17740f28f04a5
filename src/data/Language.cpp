/*
 * Matches the system language code exactly; "de", like an empty code, gives English.
 */
#include "data/Language.h"

#include "engine/Device.h"

Language CurrentLanguage() {
  std::string code = engine::Device::SystemLanguage();
  if (code == "it") return Language::Italian;
  if (code == "fr") return Language::French;
  return Language::English;
}
