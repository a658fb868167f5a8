// The serving host on the command line: loopback by default, anything else only when asked for
// in so many words, since the pages know no credential.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "server/ServerCommandLine.h"

namespace {

using tuvex::server::ServerCommandLine;

TEST(ServerCommandLine, AHostBeyondLoopbackNeedsTheExplicitFlag) {
  struct Case {
    std::vector<std::string> args;
    bool accepted;
  };
  const Case cases[] = {
      {{}, true},
      {{"--host", "127.0.0.1"}, true},
      {{"--host", "127.8.9.10"}, true},
      {{"--host", "::1"}, true},
      {{"--host", "localhost"}, true},
      {{"--host", "0.0.0.0"}, false},
      {{"--host", "192.168.1.20"}, false},
      {{"--host", "::"}, false},
      {{"--host", "example.org"}, false},
      {{"--host", "128.0.0.1"}, false},
      {{"--host", "0.0.0.0", "--allow-remote"}, true},
      {{"--allow-remote", "--host", "192.168.1.20"}, true},
      // An operator command serves nothing, so its host does not matter.
      {{"--host", "0.0.0.0", "inbox", "list"}, true},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto line = ServerCommandLine::Parse(c.args, error);
    const std::string name = c.args.empty() ? "no arguments" : c.args.size() > 1 ? c.args[1] : c.args[0];
    EXPECT_EQ(line.has_value(), c.accepted) << name;
    if (!c.accepted) {
      EXPECT_NE(error.find("--allow-remote"), std::string::npos) << name << ": " << error;
    }
    if (line && c.args.size() > 2 && c.args[2] == "--allow-remote") {
      EXPECT_TRUE(line->allowRemote);
    }
  }
}

}  // namespace
