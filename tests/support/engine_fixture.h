/*
 * Lets a test run components in an engine and check the order of their hooks. Recorder components
 * can write to the journal of EngineTest, whose SetUp builds the engine and whose TearDown
 * destroys it; LogContains searches the log lines kept meanwhile.
 */
#pragma once
// Shared pieces of the engine tests: a component that records its hooks into a journal, and a
// fixture that starts a headless engine with a log ring to assert on.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

namespace tuvex::test {

using Journal = std::vector<std::string>;

class Recorder : public platform::Component {
 public:
  // The journal is not owned and must outlive the component.
  Recorder(std::string tag, Journal* journal) : tag_(std::move(tag)), journal_(journal) {}

  std::string tag_;
  Journal* journal_;
  // When false, the per-frame hooks stay out of the journal; the other hooks are still noted.
  bool recordUpdates = true;

 protected:
  void Note(const std::string& hook) { journal_->push_back(tag_ + "." + hook); }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    if (recordUpdates) Note("Update");
  }
  void LateUpdate() override {
    if (recordUpdates) Note("LateUpdate");
  }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationFocus(bool focused) override { Note(focused ? "Focus(on)" : "Focus(off)"); }
};

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetLogRingSize(2000);
    platform::ClearLogRing();
    engine = std::make_unique<platform::Engine>(platform::EngineOptions{});
  }
  void TearDown() override {
    // The journal is declared after the engine, so member destruction would end it first;
    // resetting the engine here leaves a live journal for hooks that run while it goes.
    engine.reset();
    platform::ClearLogRing();
  }

  static bool LogContains(const std::string& text) {
    const auto lines = platform::RecentLogLines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
  }

  std::unique_ptr<platform::Engine> engine;
  Journal journal;
};

}  // namespace tuvex::test
