#pragma once
// The preference store that the engine's Prefs facade forwards to: typed entries of text, 32-bit
// integer or single-precision float by key. Backends implement the five primitives; the typed
// reads with defaults are built on them once, here.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

// One stored value. The alternative held is the type the entry was saved with.
using PrefValue = std::variant<std::string, int32_t, float>;

struct PrefEntry {
  std::string key;
  PrefValue value;
};

class PrefStore {
 public:
  virtual ~PrefStore() = default;

  // The entry under `key`, or nothing when there is none (or it cannot be read back).
  virtual std::optional<PrefValue> Get(std::string_view key) = 0;
  // Overwrites the entry, durably before it returns. False when it could not; the store has
  // then logged why.
  virtual bool Set(std::string_view key, const PrefValue& value) = 0;
  virtual bool HasKey(std::string_view key) = 0;
  virtual bool DeleteAll() = 0;
  // Every entry, sorted by key: for dumps and tests.
  virtual std::vector<PrefEntry> Entries() = 0;

  // Typed reads: an absent entry, or one saved with another type, gives the default.
  std::string GetString(std::string_view key, std::string_view defaultValue);
  int32_t GetInt(std::string_view key, int32_t defaultValue);
  float GetFloat(std::string_view key, float defaultValue);
};

// "string", "int" or "float": the type names that dumps and scripts use.
std::string_view PrefTypeName(const PrefValue& value);

}  // namespace platform
