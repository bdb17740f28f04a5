#pragma once
// A fresh headless world for each test: its own in-memory store, an English system and an empty
// log. Tests reach the backend through `world` to change the language or read the log.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/Platform.h"
#include "platform/headless/HeadlessBackend.h"

class TestWorld : public ::testing::Test {
 protected:
  void SetUp() override { Install(nullptr); }

  // Installs a fresh backend, with `store` or a memory store.
  void Install(std::unique_ptr<platform::PrefStore> store) {
    auto backend = std::make_unique<platform::headless::HeadlessBackend>(std::move(store));
    world = backend.get();
    engine::Platform::Install(std::move(backend));
  }

  // How many log lines of `level` say exactly `text`.
  long CountLog(platform::LogLevel level, std::string_view text) const {
    const auto& lines = world->LogLines();
    return std::count_if(lines.begin(), lines.end(),
                         [&](const auto& line) { return line.level == level && line.text == text; });
  }

  platform::headless::HeadlessBackend* world = nullptr;
};
