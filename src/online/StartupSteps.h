#pragma once
// The start-up's server steps and the content loader's exchanges with the servers: the catalogue
// download, the sign-in, the account check and the cloud restore, the sibling game's transfer, the
// inbox fetch, server time, the promo-code list and the data poller; with their request state.
// What they fetch is the content loader's (data/catalogue/DataLoader) and the player state's; what
// they show goes to the screens that own it through their seams.
//
// The class is split by topic: StartupSteps.cpp (the request state and the small buttons),
// DataLoaderCatalogue.cpp, DataLoaderAccountSteps.cpp, DataLoaderRestore.cpp,
// DataLoaderSibling.cpp, DataLoaderInbox.cpp and DataLoaderRequests.cpp.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/catalogue/Inbox.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/net/HttpRequest.h"

namespace tuvex {

class StartupSteps {
 public:
  StartupSteps();

  // The game's one set of start-up steps.
  static StartupSteps& Instance();

  // ---- the catalogue download ----

  // The content store's folder address (setting "server.content_url", ending in "Tuvex54/").
  std::string link;
  // The loader's current request: the start-up steps use it one after another.
  std::shared_ptr<platform::HttpRequest> webRequest;

  // link + the platform folder ("iOS/" everywhere but Android) + name.
  std::string ShortManifestLink(std::string_view name) const;
  // The current request has finished with success and a body that is neither empty nor "null".
  bool IsRequestOK() const;

  // Asks the content store for the bundle's version until it answers one, obtains the bundle of
  // that version (from the content cache when it is there), drops the other cached versions and
  // loads the catalogue out of it file group by file group, moving the bar from 0.111 to 0.777;
  // ends with the match discount. Failed requests are asked again after 0, 1, 2, 3, 4, then 5 s.
  platform::Routine LoadXMLs();

  // ---- the sign-in ----
  // True once the platform's game-services sign-in attempt has ended, either way; the account
  // check waits for it.
  bool socialState = false;
  // Asks the platform's game services to sign the player in and sets socialState when the
  // attempt ends.
  void SignIn();

  // ---- the account check and the cloud restore ----
  // The account check of start-up: waits for the sign-in to end, asks "player_check.php" and
  // then restores the server's copy, claims it for this device, asks the player which copy to
  // keep, or tries the sibling game's transfer; warns when the player is not signed in.
  platform::Routine StartCheck();
  // Downloads the server's copy (six records, each asked again by the start-up retry rule until
  // accepted) and restores each record on its own as it comes: a record is decoded and checked
  // before anything of it is written, then written in one store transaction. A record that
  // breaks its form leaves only its own keys as they were (logged, naming the field) and
  // start-up goes on. The first request has already given the account to this device, so when
  // the main record cannot be restored this device uploads nothing until a later restore of it
  // succeeds or the player keeps the device's copy (KeepLocalData).
  platform::Routine GetLoad();
  // The cap on a restore's record answers: a late-game save is a few hundred KiB, and the store
  // takes values up to 8 MiB.
  static constexpr std::size_t RESTORE_ANSWER_CAP = 8u << 20;
  // Hands the player's support key to the support screen.
  void ShowSupportKey();
  // Claims the server's copy for this device ("player_update.php"; the answer is not read).
  platform::Routine GetUpdate();
  // The restore of one record each, all or nothing; "null" (and, but for ParseSave, "") change
  // nothing and succeed. False (logged) when a field breaks its form: nothing was written.
  bool ParseSave(std::string_view text);
  bool ParseSecondPurchaseSave(std::string_view text);
  bool ParseSecondSave(std::string_view text);
  bool ParseSevenSave(std::string_view text);
  bool ParseFinisherSave(std::string_view text);
  // The used flags of the five server-sent promo codes ("CData" of "player_nooboffer_get.php").
  bool ParsePromoFlags(std::string_view text);
  // Takes the server copy after a data collision: forgets the local card count, ties the local
  // save to the signed-in account and starts the game afresh, so that the next check restores.
  static void Restore();
  // Keeps the device's copy after a data collision: uploads held back for a restore that could
  // not be made go again, so that the next save ties the local save to the account.
  static void KeepLocalData();
  // The player chooses between the copies on the data-collision screen (shown on top of the
  // loading screen): the server's N cards saved at T against the local ones.
  void ShowDataCollision(int64_t serverCards, int64_t serverSaveTime);
  // The platform's account service as the texts name it: "Google Play" on Android, else
  // "GameCenter".
  static std::string AccountServiceName();
  // 1970-01-01 00:00 plus the seconds, as the en-US short date ("11/14/2023").
  static std::string SaveDate(int64_t seconds);

  // ---- the transfer from the sibling game ----
  // Asks the sibling game whether it knows the account and, on a device without local progress,
  // downloads and writes its record.
  platform::Routine StartCheckOld();
  // Asks for the sibling record until it comes, a frame apart, then writes it.
  platform::Routine GetLoadOld();
  // Writes the sibling record, all or nothing (as ParseSave), then tells the player to start a
  // new game. "null" changes nothing.
  bool ParseSaveOld(std::string_view text);

  // ---- the daily streak and the inbox ----

  // The daily-streak display, shown at the start of the catalogue step (may be absent).
  platform::Ref<platform::GameObject> stars;

  // The inbox fetch of start-up, by the retry rule; an answer that is not a JSON array leaves
  // the inbox empty.
  platform::Routine GetInbox();
  // Replaces the inbox with a JSON array of messages, counting the unread ones; false (and
  // nothing changed) for a text that is not an array. A message whose id or gift amounts are not
  // whole numbers, or whose gift cards are not a list of ids, is left out (logged).
  bool ReadInbox(std::string_view text);
  // The messages of a JSON array as ReadInbox reads them; missing for a text that is not one.
  static std::optional<std::vector<Inbox>> ParseInbox(std::string_view text);
  // Makes the messages the inbox and counts those whose read flag is not set.
  void TakeInbox(std::vector<Inbox> messages);
  // Sets unreadCount and the currency bar's badge number.
  void SetUnreadCount(int32_t count);

  // ---- the buttons of the start-up and shell screens ----

  // Starts the game afresh: every content bundle is unloaded and the first scene loaded again,
  // so that the whole start-up runs anew.
  static void Reconnect();
  // Opens the game's page in the platform's store (the store link is a setting).
  static void OpenStore();

  // ---- server time, promo codes, sibling cards ----
  static constexpr std::string_view CHECK_FOR_DATA = "CheckForData";

  // Asks "time_get.php" by the start-up retry rule until it answers a whole number, then anchors
  // serverTime to it.
  platform::Routine GetTime();
  // Fetches the promo-code list by the retry rule; a list that does not decipher is logged and
  // leaves the list as it was, so start-up goes on.
  platform::Routine GetCheat();
  // Asks the second sibling game once for the player's cards (nothing without an account).
  platform::Routine Get80Cards();

  // The data poller: refreshes the promo-code list 4 s after it starts and then every 130 s,
  // fetching nothing while the tutorial runs.
  platform::Routine CheckForData();
};

}  // namespace tuvex
