#pragma once
// Everything the game server keeps, behind one small interface that the pages call: the players'
// cloud-save records, the account's device, token reports, the inbox, promo codes, the current
// game version and the sibling games' seeded saves. A storage engine is one implementation.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tuvex::server {

// Form fields in the order they were sent: (name, value), values exactly as sent.
using Fields = std::vector<std::pair<std::string, std::string>>;

// The per-player records that an upload feeds and a reading page returns.
enum class RecordKind {
  MAIN = 1,             // "player_get.php"
  SECOND = 2,           // "player_second_get.php"
  SECOND_PURCHASE = 3,  // "player_secondpurchase_get.php"
  SEVEN = 4,            // "player_seven_get.php"
  FINISHER = 5,         // "player_finisher_get.php"
  NOOB_OFFER = 6,       // "player_nooboffer_get.php"
};

// What the sibling games' pages keep per player.
enum class SiblingRecord {
  PELLOR_SAVE = 1,   // seeded by an operator, read by the transfer
  QUENBY_CARDS = 2,  // seeded: the plain comma-separated card ids
  QUENBY_PROMO = 3,  // uploaded feature-use counters, as sent
};

enum class StoreStatus {
  OK,
  NOT_FOUND,
  // The upload names a device other than the one that holds the account.
  WRONG_DEVICE,
  // The merged record would be larger than a restore can carry back.
  TOO_LARGE,
  // The code, slot or id is in use already.
  TAKEN,
  FAILED,
};

struct Upload {
  std::string playerId;
  RecordKind record = RecordKind::MAIN;
  Fields fields;
  // "LastDevice" when the form carries it: the device is checked against the account's.
  std::optional<std::string> device;
  // "CardsCount" when the form carries it.
  std::optional<int64_t> cardsCount;
  int64_t time = 0;  // server time of the upload, seconds since 1970
  // The merged record's names and values may hold at most this many bytes (0: no limit).
  std::size_t maxRecordBytes = 0;
};

// What "player_check.php" tells about an account with a main record.
struct AccountSummary {
  std::string device;
  int64_t cardsCount = 0;
  int64_t savedAt = 0;
};

struct TokenEvent {
  std::string supportId;
  std::string event;
  int64_t earning = 0;
  int64_t tokens = 0;
  int64_t cash = 0;
  int64_t cards = 0;
  std::string device;
  int64_t time = 0;
};

struct InboxMessage {
  int64_t id = 0;  // sent as "Created"; chosen by the store when 0
  std::string header;
  std::string date;
  std::string message;
  int64_t cash = 0;
  int64_t token = 0;
  int64_t gimmick = 0;
  std::string cards;  // card ids joined with ",", may be empty
};

// A promo code either fills one of the game's five listed slots ("cheat_get.php") or is looked
// up with its gifts through "redeem.php".
struct PromoCode {
  std::string code;
  int slot = 0;  // 1 to 5 for a listed code, 0 for a redeemable one
  int64_t cash = 0;
  int64_t token = 0;
  int64_t gimmick = 0;
  std::string cards;
  int64_t maxUses = 1;  // 0: no limit
  int64_t uses = 0;
};

struct Redemption {
  PromoCode code;
  bool alreadyUsed = false;  // the code had no uses left; nothing was counted
};

template <class T>
struct Stored {
  StoreStatus status = StoreStatus::FAILED;
  T value{};
  bool Ok() const { return status == StoreStatus::OK; }
};

class ServerStore {
 public:
  virtual ~ServerStore() = default;

  // Merges the upload's fields into the player's record field by field, in one transaction.
  // Creates the account on its first upload, taking the upload's device as the account's.
  virtual StoreStatus StoreUpload(const Upload& upload) = 0;
  // NOT_FOUND unless the player has a main record.
  virtual Stored<AccountSummary> FindAccount(std::string_view playerId) = 0;
  virtual Stored<Fields> ReadRecord(std::string_view playerId, RecordKind record) = 0;
  // Makes device the account's device; NOT_FOUND for an unknown player.
  virtual StoreStatus ClaimAccount(std::string_view playerId, std::string_view device) = 0;
  virtual StoreStatus AddTokenEvent(const TokenEvent& event) = 0;
  virtual Stored<std::vector<TokenEvent>> TokenEvents(std::string_view supportId) = 0;

  // In id order (the order the game lists them in).
  virtual Stored<std::vector<InboxMessage>> InboxMessages() = 0;
  // The new message's id: the given one, or one above every id so far and not below time.
  virtual Stored<int64_t> AddInboxMessage(const InboxMessage& message, int64_t time) = 0;
  virtual StoreStatus RemoveInboxMessage(int64_t id) = 0;

  virtual Stored<std::vector<PromoCode>> PromoCodes() = 0;
  // TAKEN when the code or its slot is in use.
  virtual StoreStatus AddPromoCode(const PromoCode& code) = 0;
  virtual StoreStatus RemovePromoCode(std::string_view code) = 0;
  // Counts one use of a redeemable code; NOT_FOUND for unknown and listed codes.
  virtual Stored<Redemption> RedeemCode(std::string_view code) = 0;

  virtual Stored<std::string> GameVersion() = 0;
  virtual StoreStatus SetGameVersion(std::string_view version) = 0;

  // Replaces the player's sibling record wholesale.
  virtual StoreStatus PutSiblingRecord(SiblingRecord kind, std::string_view playerId, const Fields& fields,
                                       int64_t time) = 0;
  virtual Stored<Fields> ReadSiblingRecord(SiblingRecord kind, std::string_view playerId) = 0;
};

}  // namespace tuvex::server
