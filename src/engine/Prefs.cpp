/*
 * Forwards each preference call to the store of the backend installed at that moment and keeps no
 * state here, so after another Platform::Install the same calls reach the new backend's store.
 */
#include "engine/Prefs.h"

#include "engine/Platform.h"

namespace engine {

namespace {
// Fetched anew at every call, since a reference kept across Platform::Install could outlive the
// backend it came from. With no backend installed, Platform::Backend() aborts the program.
platform::PrefStore& Store() { return Platform::Backend().Prefs(); }
}  // namespace

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
  return Store().GetString(key, defaultValue);
}

int32_t Prefs::GetInt(std::string_view key, int32_t defaultValue) { return Store().GetInt(key, defaultValue); }

float Prefs::GetFloat(std::string_view key, float defaultValue) { return Store().GetFloat(key, defaultValue); }

std::string Prefs::GetStringPrefix(std::string_view key, size_t maxBytes, std::string_view defaultValue) {
  return Store().GetStringPrefix(key, maxBytes, defaultValue);
}

bool Prefs::SetString(std::string_view key, std::string_view value) { return Store().Save(key, std::string(value)); }

// The argument's C++ type goes to the store with the value, and a read must ask for the same one:
// after SetInt("k", 3), GetFloat("k", 1.0f) gives 1.0.
bool Prefs::SetInt(std::string_view key, int32_t value) { return Store().Save(key, value); }

bool Prefs::SetFloat(std::string_view key, float value) { return Store().Save(key, value); }

bool Prefs::KeepString(std::string_view key, std::string_view value) {
  return Store().SaveOrKeep(key, std::string(value));
}

bool Prefs::KeepInt(std::string_view key, int32_t value) { return Store().SaveOrKeep(key, value); }

bool Prefs::KeepFloat(std::string_view key, float value) { return Store().SaveOrKeep(key, value); }

bool Prefs::HasKey(std::string_view key) { return Store().Holds(key); }

bool Prefs::ReadFailed(std::string_view key) { return Store().ReadFailed(key); }

void Prefs::MarkDamaged(std::string_view key) { Store().MarkDamaged(key); }

bool Prefs::DeleteAll() { return Store().Clear(); }

std::vector<platform::PrefEntry> Prefs::Entries() { return Store().Entries(); }

}  // namespace engine
