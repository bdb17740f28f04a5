#pragma once
// The page's local storage as the preference store's key-value storage. A browser may refuse
// it altogether (storage turned off, some private modes) or refuse a write (full); each call
// reports that instead of throwing.

#include "platform/web/StoragePrefStore.h"

namespace platform::web {

class LocalStorage final : public KeyValueStorage {
 public:
  bool Available() override;
  std::optional<std::string> Get(const std::string& key) override;
  bool LastGetFailed() override { return lastGetFailed_; }
  bool Set(const std::string& key, const std::string& value) override;
  void Remove(const std::string& key) override;
  std::vector<std::string> Keys() override;

 private:
  bool lastGetFailed_ = false;
};

}  // namespace platform::web
