#pragma once
// The preference store that the engine's Prefs facade forwards to: typed entries of text, 32-bit
// integer or single-precision float by key. Backends implement the five primitives; the typed
// reads with defaults and the saves that fall back to memory are built on them once, here.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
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
  // The first `maxBytes` bytes of the text entry under `key` (all of it when shorter), or
  // nothing when there is none: for a value read only in part, without copying the rest. This
  // default reads the whole entry; a store that can do better overrides it.
  virtual std::optional<std::string> GetTextPrefix(std::string_view key, size_t maxBytes);
  // The entry under `key` is damaged by its reader's rules (its format, not the store's): a
  // store that keeps damaged entries aside copies it there before a save or a clear overwrites
  // it. This default keeps nothing aside.
  virtual void MarkDamaged(std::string_view key) { (void)key; }

  // Typed reads: a value kept in memory by SaveOrKeep comes first; then an absent entry, or
  // one saved with another type, gives the default.
  std::string GetString(std::string_view key, std::string_view defaultValue);
  int32_t GetInt(std::string_view key, int32_t defaultValue);
  float GetFloat(std::string_view key, float defaultValue);
  // HasKey, or a value kept in memory under `key`.
  bool Holds(std::string_view key);
  // GetString of at most the first `maxBytes` bytes, kept values first.
  std::string GetStringPrefix(std::string_view key, size_t maxBytes, std::string_view defaultValue);

  // Set; true when durably saved. A success also writes again what SaveOrKeep kept in memory,
  // since the store takes saves again. A failure keeps nothing: the caller holds on to it.
  bool Save(std::string_view key, const PrefValue& value);
  // Save, for values the run goes on with although the store cannot take them (a choice, a
  // setting, a no-repeat list): a value not saved is kept in memory, where reads find it for
  // the rest of the run, and is written at the next save that reaches the store.
  bool SaveOrKeep(std::string_view key, const PrefValue& value);
  // DeleteAll; on success what was kept in memory goes too.
  bool Clear();

  // True when the last read of `key` failed: the store could not be read, which is not the same
  // as holding no entry. Save and SaveOrKeep refuse such a key (a value built on that read would
  // write over what is stored) until a read of it succeeds again.
  bool ReadFailed(std::string_view key) const;

 protected:
  // Backends tell each read of `key` (Get, HasKey), whether it failed.
  void NoteRead(std::string_view key, bool failed);

 private:
  template <typename T>
  T GetTyped(std::string_view key, T defaultValue);
  void WriteKept();

  std::map<std::string, PrefValue, std::less<>> kept_;
  std::set<std::string, std::less<>> unreadKeys_;
};

// "string", "int" or "float": the type names that dumps and scripts use.
std::string_view PrefTypeName(const PrefValue& value);

// A stored text (a value or a key) as one log line quotes it: in double quotes, line breaks
// and other control bytes escaped, at most LOG_QUOTE_BYTES of it, then its length when cut.
inline constexpr size_t LOG_QUOTE_BYTES = 200;
std::string QuotedForLog(std::string_view text);

}  // namespace platform
