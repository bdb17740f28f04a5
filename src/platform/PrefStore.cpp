/*
 * Builds typed reads, saves and clearing on a backend's primitives, with two tables of its own:
 * values the store refused, and keys whose last read failed. Typed reads look at the refused
 * values first. A save that succeeds drops the key's kept value, then tries to write the others. A
 * key whose read failed takes no saves until NoteRead hears of a good read.
 */
#include "platform/PrefStore.h"

#include <algorithm>

#include "platform/Utf8.h"

namespace platform {

// A kept value hides the stored entry even when its type differs: with a kept string under `key`,
// GetInt gives the default without asking the store.
template <typename T>
T PrefStore::GetTyped(std::string_view key, T defaultValue) {
  std::optional<PrefValue> value;
  if (auto kept = kept_.find(key); kept != kept_.end()) {
    value = kept->second;
  } else {
    value = Get(key);
  }
  if (value && std::holds_alternative<T>(*value)) return std::get<T>(std::move(*value));
  return defaultValue;
}

std::string PrefStore::GetString(std::string_view key, std::string_view defaultValue) {
  return GetTyped<std::string>(key, std::string(defaultValue));
}

int32_t PrefStore::GetInt(std::string_view key, int32_t defaultValue) { return GetTyped<int32_t>(key, defaultValue); }

float PrefStore::GetFloat(std::string_view key, float defaultValue) { return GetTyped<float>(key, defaultValue); }

std::optional<std::string> PrefStore::GetTextPrefix(std::string_view key, size_t maxBytes) {
  std::optional<PrefValue> value = Get(key);
  auto* text = value ? std::get_if<std::string>(&*value) : nullptr;
  if (!text) return std::nullopt;
  text->resize(std::min(text->size(), maxBytes));
  return std::move(*text);
}

std::string PrefStore::GetStringPrefix(std::string_view key, size_t maxBytes, std::string_view defaultValue) {
  std::optional<std::string> text;
  if (auto kept = kept_.find(key); kept != kept_.end()) {
    if (const auto* keptText = std::get_if<std::string>(&kept->second)) text = keptText->substr(0, maxBytes);
  } else {
    text = GetTextPrefix(key, maxBytes);
  }
  // The default is cut too, so it keeps to `maxBytes` like a text that was found.
  return text ? std::move(*text) : std::string(defaultValue.substr(0, maxBytes));
}

bool PrefStore::Holds(std::string_view key) { return kept_.find(key) != kept_.end() || HasKey(key); }

bool PrefStore::ReadFailed(std::string_view key) const { return unreadKeys_.find(key) != unreadKeys_.end(); }

void PrefStore::NoteRead(std::string_view key, bool failed) {
  if (!failed) {
    if (auto it = unreadKeys_.find(key); it != unreadKeys_.end()) unreadKeys_.erase(it);
  } else if (unreadKeys_.find(key) == unreadKeys_.end()) {
    unreadKeys_.emplace(key);
  }
}

bool PrefStore::Save(std::string_view key, const PrefValue& value) {
  // What the caller built on a failed read would replace the entry it could not see.
  if (ReadFailed(key) || !Set(key, value)) return false;
  // This must come before WriteKept: the kept value is older than the one just stored and would
  // overwrite it.
  if (auto kept = kept_.find(key); kept != kept_.end()) kept_.erase(kept);
  WriteKept();
  return true;
}

bool PrefStore::SaveOrKeep(std::string_view key, const PrefValue& value) {
  if (Save(key, value)) return true;
  // Kept, it would be written over the unread entry at the next save that goes through.
  if (ReadFailed(key)) return false;
  // A second refused save of the same key replaces the first, so only the latest value waits.
  kept_.insert_or_assign(std::string(key), value);
  return false;
}

bool PrefStore::Clear() {
  if (!DeleteAll()) return false;
  kept_.clear();
  return true;
}

// Calls Set directly, because Save would call this method again.
void PrefStore::WriteKept() {
  for (auto it = kept_.begin(); it != kept_.end();) {
    // The store refuses again: the rest waits for the next save too.
    if (!Set(it->first, it->second)) return;
    // erase invalidates `it` and returns the next entry, which is why the loop header has no step.
    it = kept_.erase(it);
  }
}

std::string_view PrefTypeName(const PrefValue& value) {
  // Indexed by the alternative held, so the order must match the types in PrefValue.
  static constexpr std::string_view names[] = {"string", "int", "float"};
  return names[value.index()];
}

std::string QuotedForLog(std::string_view text) {
  static constexpr char HEX[] = "0123456789abcdef";
  std::string quoted = "\"";
  // For 250 bytes with a two-byte character at 199 and 200, the byte at 200 is a continuation, so
  // `shown` drops to 199 and the whole character is left out.
  size_t shown = std::min(text.size(), LOG_QUOTE_BYTES);
  // A cut falls between characters, not inside one.
  while (shown > 0 && shown < text.size() && utf8::IsContinuation(static_cast<unsigned char>(text[shown]))) --shown;
  for (size_t i = 0; i < shown; ++i) {
    // Unsigned, since bytes from 0x80 up would be negative in a signed char and pass for control
    // bytes.
    auto c = static_cast<unsigned char>(text[i]);
    if (c == '\n') {
      quoted += "\\n";
    } else if (c == '\r') {
      quoted += "\\r";
    } else if (c < 0x20 || c == 0x7f) {
      quoted += "\\x";
      quoted += HEX[c >> 4];
      quoted += HEX[c & 0xf];
    } else {
      quoted += static_cast<char>(c);
    }
  }
  quoted += '"';
  if (shown < text.size()) quoted += "... (" + std::to_string(text.size()) + " bytes)";
  return quoted;
}

}  // namespace platform
