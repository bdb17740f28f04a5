#include "platform/web/LocalStorage.h"

#include <emscripten.h>

namespace platform::web {

namespace {

// The EM_JS bodies are JavaScript, which the C++ formatter would break (=== into == =).
// clang-format off
// Every access is guarded: reading window.localStorage itself throws where it is turned off.
// Only reading is tried: a full storage still gives back what it holds.
EM_JS(int, StorageAvailable, (), {
  try {
    window.localStorage.getItem("vortello/");
    return 1;
  } catch (e) {
    return 0;
  }
});

// The UTF-8 length of the value under key, -1 when there is none, -2 when the read threw.
EM_JS(int, StorageLength, (const char* key), {
  try {
    const value = window.localStorage.getItem(UTF8ToString(key));
    return value === null ? -1 : lengthBytesUTF8(value);
  } catch (e) {
    return -2;
  }
});

// 1 when the value was copied, 0 when the read threw or the value went meanwhile.
EM_JS(int, StorageCopy, (const char* key, char* out, int capacity), {
  let value = null;
  try {
    value = window.localStorage.getItem(UTF8ToString(key));
  } catch (e) {
  }
  stringToUTF8(value === null ? "" : value, out, capacity);
  return value === null ? 0 : 1;
});

EM_JS(int, StorageSet, (const char* key, const char* value), {
  try {
    window.localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
    return 1;
  } catch (e) {
    return 0;
  }
});

EM_JS(void, StorageRemove, (const char* key), {
  try {
    window.localStorage.removeItem(UTF8ToString(key));
  } catch (e) {
  }
});

EM_JS(int, StorageCount, (), {
  try {
    return window.localStorage.length;
  } catch (e) {
    return 0;
  }
});

// The UTF-8 length of the index-th key, or -1 past the end; the key itself goes to out.
EM_JS(int, StorageKey, (int index, char* out, int capacity), {
  let key = null;
  try {
    key = window.localStorage.key(index);
  } catch (e) {
  }
  if (key === null) return -1;
  const length = lengthBytesUTF8(key);
  if (out) stringToUTF8(key, out, capacity);
  return length;
});

// clang-format on

}  // namespace

bool LocalStorage::Available() { return StorageAvailable() != 0; }

std::optional<std::string> LocalStorage::Get(const std::string& key) {
  int length = StorageLength(key.c_str());
  lastGetFailed_ = length == -2;
  if (length < 0) return std::nullopt;
  // One byte more for the terminator that the copy writes.
  std::string value(static_cast<size_t>(length) + 1, '\0');
  // A read that throws between the two calls is a failed read, not an empty value.
  if (StorageCopy(key.c_str(), value.data(), length + 1) == 0) {
    lastGetFailed_ = true;
    return std::nullopt;
  }
  value.resize(static_cast<size_t>(length));
  return value;
}

bool LocalStorage::Set(const std::string& key, const std::string& value) {
  return StorageSet(key.c_str(), value.c_str()) != 0;
}

void LocalStorage::Remove(const std::string& key) { StorageRemove(key.c_str()); }

std::vector<std::string> LocalStorage::Keys() {
  std::vector<std::string> keys;
  int count = StorageCount();
  for (int i = 0; i < count; ++i) {
    int length = StorageKey(i, nullptr, 0);
    if (length < 0) continue;
    std::string key(static_cast<size_t>(length) + 1, '\0');
    StorageKey(i, key.data(), length + 1);
    key.resize(static_cast<size_t>(length));
    keys.push_back(std::move(key));
  }
  return keys;
}

}  // namespace platform::web
