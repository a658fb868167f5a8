#pragma once
// The operator's subcommands of tuvex-server, working on the store and content folder given on
// the command line: the inbox, promo codes, publishing the catalogue, the current game version
// and the sibling games' seeded saves. Confirmations name what changed, never a player's id.
#include <ostream>
#include <string>
#include <vector>

#include "server/ContentStore.h"
#include "server/ServerClock.h"
#include "server/ServerStore.h"

namespace tuvex::server {

class OperatorCommands {
 public:
  OperatorCommands(ServerStore& store, const ContentStore& content, ServerClock clock, std::ostream& out,
                   std::ostream& err)
      : store_(store), content_(content), clock_(clock), out_(out), err_(err) {}

  // words: the subcommand and its arguments ("inbox", "add", "--header", ...). The process exit
  // code: 0 done, 1 refused or failed, 2 a usage error.
  int Run(const std::vector<std::string>& words);
  static bool IsCommand(const std::string& word);

 private:
  int InboxAdd(const std::vector<std::string>& args);
  int InboxRemove(const std::vector<std::string>& args);
  int InboxList(const std::vector<std::string>& args);
  int PromoAdd(const std::vector<std::string>& args);
  int PromoRemove(const std::vector<std::string>& args);
  int PromoList(const std::vector<std::string>& args);
  int Publish(const std::vector<std::string>& args);
  int SetVersion(const std::vector<std::string>& args);
  int SeedPellor(const std::vector<std::string>& args);
  int SeedQuenby(const std::vector<std::string>& args);
  int Usage(const char* text, int code);

  ServerStore& store_;
  const ContentStore& content_;
  ServerClock clock_;
  std::ostream& out_;
  std::ostream& err_;
};

}  // namespace tuvex::server
