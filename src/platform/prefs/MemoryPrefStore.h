#pragma once
// A preference store that lives in memory only: for tests, for headless runs without a data
// directory, and as the fallback when no store file can be written.

#include <map>

#include "platform/PrefStore.h"

namespace platform {

class MemoryPrefStore final : public PrefStore {
 public:
  std::optional<PrefValue> Get(std::string_view key) override;
  bool Set(std::string_view key, const PrefValue& value) override;
  bool HasKey(std::string_view key) override;
  bool DeleteAll() override;
  std::vector<PrefEntry> Entries() override;
  std::optional<std::string> GetTextPrefix(std::string_view key, size_t maxBytes) override;

 private:
  std::map<std::string, PrefValue, std::less<>> entries_;
};

}  // namespace platform
