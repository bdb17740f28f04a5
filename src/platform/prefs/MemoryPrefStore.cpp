/*
 * Serves preferences from a sorted map owned by the object, so saves and clears always report
 * success and the entries vanish with it.
 */
#include "platform/prefs/MemoryPrefStore.h"

namespace platform {

std::optional<PrefValue> MemoryPrefStore::Get(std::string_view key) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return std::nullopt;
  return it->second;
}

bool MemoryPrefStore::Set(std::string_view key, const PrefValue& value) {
  // Replaces an existing entry even when the new value has another type.
  entries_.insert_or_assign(std::string(key), value);
  return true;
}

bool MemoryPrefStore::HasKey(std::string_view key) { return entries_.find(key) != entries_.end(); }

bool MemoryPrefStore::DeleteAll() {
  entries_.clear();
  return true;
}

std::vector<PrefEntry> MemoryPrefStore::Entries() {
  std::vector<PrefEntry> all;
  for (const auto& [key, value] : entries_) all.push_back({key, value});
  return all;
}

std::optional<std::string> MemoryPrefStore::GetTextPrefix(std::string_view key, size_t maxBytes) {
  auto it = entries_.find(key);
  // An absent key and a non-text value both become null here, so numbers are never converted.
  const auto* text = it == entries_.end() ? nullptr : std::get_if<std::string>(&it->second);
  if (!text) return std::nullopt;
  // Counts bytes, not characters: a limit of 2 cuts UTF-8 "hé" inside the é; shorter text comes
  // back whole.
  return text->substr(0, maxBytes);
}

}  // namespace platform
