// A store file that does not open: the game plays on from memory, keeps the file untouched for
// recovery, and tells the player once, on the main menu, that nothing is being saved.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "support/local_game.h"
#include "support/temp_dir.h"

namespace {

using namespace tuvex::test;

constexpr const char* MESSAGE =
    "Your progress can't be saved on this device right now: the save file could not be opened. Restart the game; "
    "if this message comes back, see the support page.";

std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class UnsavedSessionTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server.Up()) << server.Log(); }

  TempDir home;
  LocalServer server{home.Path(), false};
};

TEST_F(UnsavedSessionTest, AStoreThatDoesNotOpenIsKeptAndThePlayerIsToldOnce) {
  const std::filesystem::path data = home / "game";
  std::filesystem::create_directories(data);
  std::string garbage;
  for (int i = 0; i < 256; ++i) garbage += "this is no store, but someone's save to recover ";
  std::ofstream(data / "store.sqlite", std::ios::binary) << garbage;
  // A player past the tutorial, whose welcome would take the same pop-up: the session's store
  // (in memory) holds it from before the first frame.
  const std::string script = std::string(
                                 "set-store IsTutorialComplete bool true\n"
                                 "wait-until active Canvas/SafeArea/Main 60\n"
                                 "advance 1\n"
                                 "assert-active Canvas/SafeArea/PopUp\n"
                                 "assert-text Canvas/SafeArea/PopUp/Box/Message \"") +
                             MESSAGE +
                             "\"\n"
                             "tap Canvas/SafeArea/PopUp/Box/OK\n"
                             "advance 2\n"
                             "assert-inactive Canvas/SafeArea/PopUp\n"
                             "advance 5\n"
                             "assert-inactive Canvas/SafeArea/PopUp\n";
  const ChildResult run = server.RunGame(data, script, "game", {"--fail-on-exception"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(ReadBytes(data / "store.sqlite") == garbage) << "the unreadable store file was changed";
  const std::string log = ReadBytes(data / "tuvex.log");
  EXPECT_NE(log.find("is not a usable store"), std::string::npos) << log;
  EXPECT_NE(log.find("this session saves nothing"), std::string::npos) << log;
}

}  // namespace
