#pragma once
// The preference store over a browser's key-value storage (local storage on the web page):
// typed entries as on the desktop, each save written at once. Storage that is unavailable at
// start, or that refuses a save (full, or turned off meanwhile), leaves the store in memory for
// the rest of the run with one log line; nothing saved before is lost to the game.
//
// The storage sits behind a small interface so that the encoding and the fallback are tested
// natively with a fake; the web backend gives the real one.

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/PrefStore.h"
#include "platform/prefs/MemoryPrefStore.h"

namespace platform::web {

// Text keys to text values, as a browser keeps them. Every call may fail; none throws.
class KeyValueStorage {
 public:
  virtual ~KeyValueStorage() = default;
  // False when the storage cannot be used at all (turned off, private mode, a sandbox).
  virtual bool Available() = 0;
  virtual std::optional<std::string> Get(const std::string& key) = 0;
  // True when the last Get failed (the storage threw) rather than found no value.
  virtual bool LastGetFailed() { return false; }
  // False when the storage refused the value (full, or no longer available).
  virtual bool Set(const std::string& key, const std::string& value) = 0;
  virtual void Remove(const std::string& key) = 0;
  // Every key of the storage, ours and others'.
  virtual std::vector<std::string> Keys() = 0;
};

// Where the store reports what went wrong; one line each.
using StorageErrorSink = std::function<void(std::string_view line)>;

class StoragePrefStore final : public PrefStore {
 public:
  // Our keys carry this prefix, so other pages of the same origin keep theirs.
  static constexpr std::string_view KEY_PREFIX = "vortello/";

  StoragePrefStore(std::unique_ptr<KeyValueStorage> storage, StorageErrorSink errors);

  std::optional<PrefValue> Get(std::string_view key) override;
  bool Set(std::string_view key, const PrefValue& value) override;
  bool HasKey(std::string_view key) override;
  bool DeleteAll() override;
  std::vector<PrefEntry> Entries() override;

  // True when the browser's storage could not be used at all: the run's values live in memory.
  bool InMemory() const { return !storage_; }

  // The stored text of a value: a type letter and the value ("s" text, "i" integer, "f" float,
  // the float with enough digits to read back the same).
  static std::string Encode(const PrefValue& value);
  // The value of a stored text, or nothing when it is not one that Encode makes.
  static std::optional<PrefValue> Decode(const std::string& text);

 private:
  void Report(const std::string& line) const;

  std::unique_ptr<KeyValueStorage> storage_;  // null when it cannot be used
  MemoryPrefStore memory_;
  StorageErrorSink errors_;
  // Keys whose damaged entry was already logged, so a value read every frame logs once.
  std::set<std::string, std::less<>> reportedKeys_;
  // Keys whose failed read was logged; a read that works again clears its key.
  std::set<std::string, std::less<>> unreadReported_;
  // A refused save was logged and no save has gone through since.
  bool refusalReported_ = false;
};

}  // namespace platform::web
