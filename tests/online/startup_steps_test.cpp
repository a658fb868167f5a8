// The start-up steps that stand for the account check and the inbox: the sign-in ends either
// way, the account check waits for it and then lets start-up go on as a fresh install, and the
// inbox stays empty.
#include <gtest/gtest.h>

#include <memory>

#include "data/catalogue/DataLoader.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/system/Account.h"
#include "platform/system/Settings.h"

namespace {

using namespace tuvex;

class Host : public platform::Component {};

class StartupStepsTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    platform::Account::SignOut();
    platform::Settings::Override("account.user_id", GetParam());
    engine = std::make_unique<platform::Engine>(platform::EngineOptions{});
    DataLoader::Instance() = DataLoader{};
    host = platform::CreateObject("DataLoader")->AddComponent<Host>();
  }
  void TearDown() override {
    engine.reset();
    platform::Account::SignOut();
    platform::Settings::Clear();
    platform::Settings::Load();
    DataLoader::Instance() = DataLoader{};
  }

  std::unique_ptr<platform::Engine> engine;
  Host* host = nullptr;
};

TEST_P(StartupStepsTest, AccountCheckWaitsForTheSignInToEndEitherWay) {
  DataLoader& loader = DataLoader::Instance();
  auto check = host->StartRoutine(loader.StartCheck());
  engine->RunFrames(5);
  // Nothing has asked for the sign-in yet: the check waits.
  EXPECT_TRUE(check.IsRunning());
  EXPECT_FALSE(loader.socialState);

  loader.SignIn();
  for (int frame = 0; frame < 10 && check.IsRunning(); ++frame) engine->RunFrame();
  EXPECT_TRUE(loader.socialState);
  EXPECT_FALSE(check.IsRunning());
}

TEST_P(StartupStepsTest, InboxStaysEmpty) {
  auto inbox = host->StartRoutine(DataLoader::Instance().GetInbox());
  engine->RunFrames(2);
  EXPECT_FALSE(inbox.IsRunning());
}

INSTANTIATE_TEST_SUITE_P(SignedInAndOut, StartupStepsTest, ::testing::Values("player-4711", ""));

}  // namespace
