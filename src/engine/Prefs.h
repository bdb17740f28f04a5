#pragma once
// The preference store as game code sees it: typed entries by key, each read with a default.
// Every call goes to the installed backend's store at once; only values that the store could
// not take, saved with the Keep variants, are held in memory (by the store) for the run.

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
  // GetString cut to its first `maxBytes` bytes, for a value read only in part: a stored text
  // of any length costs no more than its first bytes.
  static std::string GetStringPrefix(std::string_view key, size_t maxBytes, std::string_view defaultValue = {});

  // Saved and committed before the call returns: true when durably saved. On false (a full
  // device, a store locked past the busy wait, a store that cannot be written) the store has
  // logged why and keeps what it held; the caller still has the value and decides.
  static bool SetString(std::string_view key, std::string_view value);
  static bool SetInt(std::string_view key, int32_t value);
  static bool SetFloat(std::string_view key, float value);

  // The same saves for values the run goes on with whatever happens (a choice, a setting, a
  // no-repeat list): one that is not saved is kept in memory for the rest of the run, read
  // back from there, and written at the next save that reaches the store.
  static bool KeepString(std::string_view key, std::string_view value);
  static bool KeepInt(std::string_view key, int32_t value);
  static bool KeepFloat(std::string_view key, float value);

  static bool HasKey(std::string_view key);
  // True when the last read of `key` failed (the store could not be read, which is not an
  // absent entry); the saves above refuse it until a read of it works again.
  static bool ReadFailed(std::string_view key);
  // The entry under `key` breaks its format: the store copies it aside (on the desktop into
  // the table damaged_prefs) before a save or a clear overwrites it.
  static void MarkDamaged(std::string_view key);
  // True when every entry was deleted.
  static bool DeleteAll();
  static std::vector<platform::PrefEntry> Entries();
};

}  // namespace engine
