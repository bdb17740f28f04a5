#include "platform/web/StoragePrefStore.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace platform::web {

StoragePrefStore::StoragePrefStore(std::unique_ptr<KeyValueStorage> storage, StorageErrorSink errors)
    : storage_(std::move(storage)), errors_(errors) {
  if (!storage_ || !storage_->Available()) {
    storage_.reset();
    Report("The browser's local storage cannot be used; preferences are kept in memory for this run only");
  }
}

void StoragePrefStore::Report(const std::string& line) const {
  if (errors_) errors_(line);
}

std::string StoragePrefStore::Encode(const PrefValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return "s" + *text;
  if (const auto* number = std::get_if<int32_t>(&value)) return "i" + std::to_string(*number);
  // Nine significant digits read back as the same single-precision float.
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "f%.9g", static_cast<double>(std::get<float>(value)));
  return buffer;
}

std::optional<PrefValue> StoragePrefStore::Decode(const std::string& text) {
  if (text.empty()) return std::nullopt;
  std::string body = text.substr(1);
  if (text[0] == 's') return PrefValue(std::move(body));
  // A number must be the whole text, with no blank before or after it.
  if (body.empty() || std::isspace(static_cast<unsigned char>(body[0]))) return std::nullopt;
  char* end = nullptr;
  errno = 0;
  if (text[0] == 'i') {
    long long v = std::strtoll(body.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < std::numeric_limits<int32_t>::min() ||
        v > std::numeric_limits<int32_t>::max()) {
      return std::nullopt;
    }
    return PrefValue(static_cast<int32_t>(v));
  }
  if (text[0] == 'f') {
    float v = std::strtof(body.c_str(), &end);
    if (*end != '\0' || !std::isfinite(v)) return std::nullopt;
    return PrefValue(v);
  }
  return std::nullopt;
}

std::optional<PrefValue> StoragePrefStore::Get(std::string_view key) {
  if (!storage_) return memory_.Get(key);
  std::optional<std::string> text = storage_->Get(std::string(KEY_PREFIX) + std::string(key));
  bool failed = !text && storage_->LastGetFailed();
  NoteRead(key, failed);
  if (failed) {
    if (unreadReported_.insert(std::string(key)).second) {
      Report("The browser's local storage could not read \"" + std::string(key) +
             "\"; it is not saved until it can be read");
    }
    return std::nullopt;
  }
  if (auto it = unreadReported_.find(key); it != unreadReported_.end()) unreadReported_.erase(it);
  if (!text) return std::nullopt;
  std::optional<PrefValue> value = Decode(*text);
  // Written by something else than this store: read as absent, so the caller gets its default.
  if (!value && reportedKeys_.insert(std::string(key)).second) {
    Report("Preference \"" + std::string(key) + "\" holds a damaged entry; its default is used");
  }
  return value;
}

bool StoragePrefStore::Set(std::string_view key, const PrefValue& value) {
  if (!storage_) return memory_.Set(key, value);
  if (storage_->Set(std::string(KEY_PREFIX) + std::string(key), Encode(value))) {
    reportedKeys_.erase(std::string(key));
    refusalReported_ = false;
    return true;
  }
  // A refused save is not a success: the caller keeps the value (the editor in its field, the
  // other saves through PrefStore::SaveOrKeep) and the storage is tried again at the next save,
  // so that what is typed once room returns is really kept. One line until a save goes through.
  if (!refusalReported_) {
    refusalReported_ = true;
    Report("The browser's local storage refused to save \"" + std::string(key) +
           "\" (full or turned off); it is kept in memory for this run and tried again at the next save");
  }
  return false;
}

bool StoragePrefStore::HasKey(std::string_view key) { return Get(key).has_value(); }

bool StoragePrefStore::DeleteAll() {
  if (!storage_) return memory_.DeleteAll();
  for (const std::string& key : storage_->Keys()) {
    if (key.compare(0, KEY_PREFIX.size(), KEY_PREFIX) == 0) storage_->Remove(key);
  }
  reportedKeys_.clear();
  return true;
}

std::vector<PrefEntry> StoragePrefStore::Entries() {
  if (!storage_) return memory_.Entries();
  std::vector<PrefEntry> all;
  for (const std::string& key : storage_->Keys()) {
    if (key.compare(0, KEY_PREFIX.size(), KEY_PREFIX) != 0) continue;
    std::string name = key.substr(KEY_PREFIX.size());
    if (std::optional<PrefValue> value = Get(name)) all.push_back({std::move(name), std::move(*value)});
  }
  std::sort(all.begin(), all.end(), [](const PrefEntry& a, const PrefEntry& b) { return a.key < b.key; });
  return all;
}

}  // namespace platform::web
