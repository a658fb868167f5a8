#pragma once
// The answers of every page in the page table: decodes and checks the form, then stores what an
// upload sends and reads back what a reading page returns, all through the store interface.
// Knows nothing of HTTP beyond a status and a body, so it can be driven without a socket.
#include <string>
#include <string_view>

#include "server/PageTable.h"
#include "server/ServerClock.h"
#include "server/ServerStore.h"

namespace tuvex::server {

struct Answer {
  int status = 200;
  std::string body;
  std::string contentType = "text/plain; charset=utf-8";
};

class GamePages {
 public:
  // The answer to the upload of a device that no longer holds the account.
  static constexpr std::string_view DISCONNECT = "disconnect";
  static constexpr std::string_view STORED = "ok";
  static constexpr std::string_view UNKNOWN = "null";

  // defaultVersion is "gameversion.php"'s answer until an operator sets one.
  GamePages(ServerStore& store, ServerClock clock, std::string defaultVersion);

  // body is the request's URL-encoded form (empty for a plain get).
  Answer Handle(const Page& page, std::string_view body);
  // False (logged) when the string cipher's settings are missing or unusable: the promo list
  // and the sibling card list cannot be enciphered then.
  static bool CipherReady();
  const ServerClock& Clock() const { return clock_; }

 private:
  Answer Dispatch(const Page& page, Fields& form);
  Answer Check(const Fields& form);
  Answer GetMain(const Fields& form);
  Answer Update(const Fields& form);
  Answer ReadRecord(const Page& page, const Fields& form);
  // Takes the form's values over rather than copying a late-game save once more.
  Answer StoreUpload(const Page& page, Fields& form);
  Answer StoreTokenEvent(const Fields& form);
  Answer Version();
  Answer Inbox();
  Answer Cheats();
  Answer Redeem(const Fields& form);
  Answer SiblingCheck(const Fields& form);
  Answer SiblingGet(const Fields& form);
  Answer QuenbyCards(const Fields& form);
  Answer QuenbyPromo(const Fields& form);

  ServerStore& store_;
  ServerClock clock_;
  std::string defaultVersion_;
};

}  // namespace tuvex::server
