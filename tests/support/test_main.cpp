// Test entry point: every test program starts from the same seeded generator, an in-memory
// store and the shipped content folder, so runs repeat exactly.
#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/core/Random.h"
#include "platform/system/KeyValueStore.h"
#include "platform/system/Paths.h"

namespace {

class TestEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    platform::SeedRandom(20261230);
    platform::KeyValueStore::SetInstance(platform::KeyValueStore::OpenInMemory());
    if (const char* content = std::getenv("TUVEX_CONTENT_DIR")) platform::SetContentDir(content);
  }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new TestEnvironment);
  return RUN_ALL_TESTS();
}
