#pragma once
// The preference store as game code sees it: typed entries by key, each read with a default.
// Every call goes to the installed backend's store at once; nothing is cached here.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/PrefStore.h"

namespace engine {

class Prefs {
 public:
  // The stored value, or `defaultValue` when the key is absent or was saved with another type.
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);

  // Saved and committed before the call returns: true when it was. A failure is logged by the
  // store, never raised.
  static bool SetString(std::string_view key, std::string_view value);
  static bool SetInt(std::string_view key, int32_t value);
  static bool SetFloat(std::string_view key, float value);

  static bool HasKey(std::string_view key);
  static void DeleteAll();
  static std::vector<platform::PrefEntry> Entries();
};

}  // namespace engine
