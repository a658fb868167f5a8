// The script commands that check the player state: balances and the collection read through it,
// each check failing with what it found, and misspelt lines refused before anything runs.
#include <gtest/gtest.h>

#include <string>

#include "data/catalogue/DataLoader.h"
#include "shell/shell_fixture.h"

namespace tuvex::test {
namespace {

class ShellCommandsTest : public ShellTest {};

TEST_F(ShellCommandsTest, PlayerChecks) {
  player->SetCash(12500);
  player->SetTokens(40);
  player->SetGimmicks(3);
  player->AddCard(DataLoader::Instance().GetCard(571));
  player->AddCard(DataLoader::Instance().GetCard(288));
  struct Case {
    const char* script;
    int exitCode;
    const char* said;
  };
  const Case cases[] = {
      {"assert-player Cash 12500\nassert-player Tokens 40\nassert-player Gimmicks 3\nassert-player Cards 2\n", 0, ""},
      {"assert-owned 571 288\n", 0, ""},
      {"assert-player Cash 12000\n", 1, "expected Cash 12000 got 12500"},
      {"assert-player Cards 3\n", 1, "expected Cards 3 got 2"},
      {"assert-owned 571 226 9995\n", 1, "not owned: 226 9995"},
      {"assert-player Level 1\n", 2, "usage: assert-player"},
      {"assert-player Cash lots\n", 2, "usage: assert-player"},
      {"assert-owned\n", 2, "usage: assert-owned"},
      {"assert-owned 571 x\n", 2, "assert-owned takes card ids, not x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    EXPECT_EQ(Run(c.script), c.exitCode) << output.str();
    EXPECT_NE(output.str().find(c.said), std::string::npos) << output.str();
  }
}

}  // namespace
}  // namespace tuvex::test
