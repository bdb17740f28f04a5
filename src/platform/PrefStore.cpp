#include "platform/PrefStore.h"

namespace platform {

namespace {
template <typename T>
T GetTyped(PrefStore& store, std::string_view key, T defaultValue) {
  std::optional<PrefValue> value = store.Get(key);
  if (value && std::holds_alternative<T>(*value)) return std::get<T>(*value);
  return defaultValue;
}
}  // namespace

std::string PrefStore::GetString(std::string_view key, std::string_view defaultValue) {
  return GetTyped<std::string>(*this, key, std::string(defaultValue));
}

int32_t PrefStore::GetInt(std::string_view key, int32_t defaultValue) {
  return GetTyped<int32_t>(*this, key, defaultValue);
}

float PrefStore::GetFloat(std::string_view key, float defaultValue) {
  return GetTyped<float>(*this, key, defaultValue);
}

std::string_view PrefTypeName(const PrefValue& value) {
  static constexpr std::string_view names[] = {"string", "int", "float"};
  return names[value.index()];
}

}  // namespace platform
