/*
 * Turns a page request into an answer: Handle limits the body, decodes it and has FormChecker
 * refuse a bad form, then Dispatch picks the method for the page's action. Those methods read the
 * form by field name, call the store and translate its status into a body. Outcomes the game must
 * act on, such as an unknown player or a lost account, travel as short texts with status 200;
 * store failures become 500. Between requests the object itself changes nothing: lasting state
 * lives in the store, and times come from clock_.
 */
#include "server/GamePages.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

#include "data/util/Helper.h"
#include "platform/codecs/Json.h"
#include "platform/core/Log.h"
#include "server/FormChecker.h"
#include "server/UrlEncodedForm.h"

namespace tuvex::server {

namespace {

constexpr int MAX_LISTED_CODES = 5;
constexpr std::string_view UNLISTED_SLOT = "unlisted";

// An absent field and an empty one both give an empty view; Has tells them apart. The view points
// into form, so it must not be used after the form is moved from or destroyed.
std::string_view FieldOf(const Fields& form, std::string_view name) {
  for (const auto& [key, value] : form) {
    if (key == name) return value;
  }
  return {};
}

bool Has(const Fields& form, std::string_view name) {
  return std::any_of(form.begin(), form.end(), [&](const auto& field) { return field.first == name; });
}

int64_t Number(std::string_view text) {
  // from_chars leaves value alone when it finds no number, so a field that was not sent counts as
  // 0.
  int64_t value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

Answer Text(std::string_view body) { return Answer{200, std::string(body)}; }

Answer Failure() { return Answer{500, "error"}; }

Answer Json(const platform::Json::Value& value) {
  return Answer{200, platform::Json::Write(value), "application/json"};
}

// What a reading page answers when its record is not there ("null") or cannot be read; nothing
// when it is there.
template <class T>
std::optional<Answer> Missing(const Stored<T>& read) {
  // A filled result is the finished reply, which callers return at once; only an empty one means
  // that read.value may be used.
  if (read.status == StoreStatus::NOT_FOUND) return Text(GamePages::UNKNOWN);
  if (!read.Ok()) return Failure();
  return std::nullopt;
}

// A record as the reading pages give it: an array whose first element holds the fields.
Answer RecordAnswer(const Fields& fields) {
  platform::Json::Value object = platform::Json::Value::object();
  for (const auto& [name, value] : fields) object[name] = value;
  platform::Json::Value array = platform::Json::Value::array();
  array.push_back(std::move(object));
  return Json(array);
}

std::string PageName(const Page& page) {
  return std::string(PageTable::SiteName(page.site)) + "/" + std::string(page.name);
}

std::string UpperCase(std::string_view text) {
  std::string out(text);
  // toupper is undefined for negative arguments other than EOF, so a byte above 0x7F has to pass
  // through unsigned char first.
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

// The store is held by reference and must outlive this object.
GamePages::GamePages(ServerStore& store, ServerClock clock, std::string defaultVersion)
    : store_(store), clock_(clock), defaultVersion_(std::move(defaultVersion)) {}

// Runs one trial encryption and drops the result. Cheats and QuenbyCards use the same function and
// answer 500 when it returns nothing.
bool GamePages::CipherReady() { return Helper::TryEncrypt("").has_value(); }

Answer GamePages::Handle(const Page& page, std::string_view body) {
  if (body.size() > page.bodyCap) return Answer{413, "too large"};
  // A page that is not a POST is checked as an empty form, whatever body came with it, so a
  // required field on such a page would have it refused.
  Fields form = page.method == Method::POST ? UrlEncodedForm::Decode(body) : Fields{};
  if (auto problem = FormChecker::Check(page, form)) {
    platform::LogWarning("refused {}: {}", PageName(page), *problem);
    return Answer{400, "bad form: " + *problem};
  }
  return Dispatch(page, form);
}

// The form is passed as non-const because StoreUpload moves its contents out; the other methods
// only read it.
Answer GamePages::Dispatch(const Page& page, Fields& form) {
  switch (page.action) {
    case PageAction::CHECK: return Check(form);
    case PageAction::GET_MAIN: return GetMain(form);
    case PageAction::UPDATE: return Update(form);
    case PageAction::READ_RECORD: return ReadRecord(page, form);
    case PageAction::UPLOAD: return StoreUpload(page, form);
    case PageAction::TOKEN_EVENT: return StoreTokenEvent(form);
    case PageAction::TIME: return Text(std::to_string(clock_.Now()));
    case PageAction::VERSION: return Version();
    case PageAction::INBOX: return Inbox();
    case PageAction::CHEATS: return Cheats();
    case PageAction::REDEEM: return Redeem(form);
    case PageAction::PELLOR_CHECK: return SiblingCheck(form);
    case PageAction::PELLOR_GET: return SiblingGet(form);
    case PageAction::QUENBY_CARDS: return QuenbyCards(form);
    case PageAction::QUENBY_PROMO: return QuenbyPromo(form);
  }
  return Failure();
}

Answer GamePages::Check(const Fields& form) {
  const std::string_view player = FieldOf(form, "PlayerID");
  if (player.empty()) return Text(UNKNOWN);
  const auto account = store_.FindAccount(player);
  if (auto missing = Missing(account)) return *missing;
  const AccountSummary& a = account.value;
  // Device "d1" with 120 cards saved at 5000 is sent as "d1 120 5000".
  return Text(a.device + " " + std::to_string(a.cardsCount) + " " + std::to_string(a.savedAt));
}

// A restore brings the server's copy onto the asking device, which plays on with it: that
// device takes the account, as a claim would, so its own device check does not send it away.
Answer GamePages::GetMain(const Fields& form) {
  const std::string_view player = FieldOf(form, "PlayerID");
  if (player.empty()) return Text(UNKNOWN);
  // The record is read before the claim, so asking for a save that does not exist leaves the
  // account with its present device.
  const auto record = store_.ReadRecord(player, RecordKind::MAIN);
  if (auto missing = Missing(record)) return *missing;
  // Only FAILED holds back the record already read; with any other status the restore goes on.
  if (store_.ClaimAccount(player, FieldOf(form, "LastDevice")) == StoreStatus::FAILED) return Failure();
  return RecordAnswer(record.value);
}

Answer GamePages::Update(const Fields& form) {
  const std::string_view player = FieldOf(form, "PlayerID");
  if (player.empty()) return Text(UNKNOWN);
  switch (store_.ClaimAccount(player, FieldOf(form, "LastDevice"))) {
    case StoreStatus::OK: return Text(STORED);
    case StoreStatus::NOT_FOUND: return Text(UNKNOWN);
    // Any other status, not just FAILED, is reported as an error, so the device is not told "ok"
    // without a successful claim.
    default: return Failure();
  }
}

Answer GamePages::ReadRecord(const Page& page, const Fields& form) {
  const std::string_view player = FieldOf(form, "PlayerID");
  if (player.empty()) return Text(UNKNOWN);
  // The page decides which kind of record is read. Unlike GetMain this claims nothing, so reading
  // here does not move the account to another device.
  const auto record = store_.ReadRecord(player, page.record);
  if (auto missing = Missing(record)) return *missing;
  return RecordAnswer(record.value);
}

Answer GamePages::StoreUpload(const Page& page, Fields& form) {
  Upload upload;
  upload.playerId = std::string(FieldOf(form, "PlayerID"));
  upload.record = page.record;
  // Has keeps "not sent" apart from "sent empty": without the field, upload.device stays at its
  // default. The card count below follows the same rule.
  if (Has(form, "LastDevice")) upload.device = std::string(FieldOf(form, "LastDevice"));
  if (Has(form, "CardsCount")) upload.cardsCount = Number(FieldOf(form, "CardsCount"));
  // This must come after the lookups above, as they read the form that is emptied here. The stored
  // fields are the whole form, including PlayerID and, if sent, the device and count.
  upload.fields = std::move(form);
  upload.time = clock_.Now();
  upload.maxRecordBytes = PageTable::RECORD_CAP;
  switch (store_.StoreUpload(upload)) {
    case StoreStatus::OK: return Text(STORED);
    case StoreStatus::WRONG_DEVICE:
      platform::Log("upload to {} refused: another device holds the account", PageName(page));
      // The refusal goes out with status 200, so a client has to compare the body with
      // "disconnect" and cannot rely on the status to learn that nothing was stored.
      return Text(DISCONNECT);
    case StoreStatus::TOO_LARGE:
      platform::LogWarning("upload to {} refused: the record would outgrow what a restore can carry", PageName(page));
      return Answer{413, "record too large"};
    default: return Failure();
  }
}

Answer GamePages::StoreTokenEvent(const Fields& form) {
  TokenEvent event;
  event.supportId = std::string(FieldOf(form, "SupportID"));
  event.event = std::string(FieldOf(form, "Event"));
  // Number turns an absent amount into 0, so the event is stored with a zero there rather than
  // refused.
  event.earning = Number(FieldOf(form, "Earning"));
  event.tokens = Number(FieldOf(form, "Tokens"));
  event.cash = Number(FieldOf(form, "Cash"));
  event.cards = Number(FieldOf(form, "Cards"));
  event.device = std::string(FieldOf(form, "Device"));
  // The time is the server's, not one taken from the form.
  event.time = clock_.Now();
  return store_.AddTokenEvent(event) == StoreStatus::OK ? Text(STORED) : Failure();
}

Answer GamePages::Version() {
  const auto version = store_.GameVersion();
  // Only a version that was never set falls back to the default. A store failure answers 500, so
  // it cannot pass for a real version.
  if (version.status == StoreStatus::NOT_FOUND) return Text(defaultVersion_);
  if (!version.Ok()) return Failure();
  return Text(version.value);
}

Answer GamePages::Inbox() {
  const auto messages = store_.InboxMessages();
  // An inbox read successfully but holding no messages goes on to answer an empty array, not
  // "null".
  if (!messages.Ok()) return Failure();
  platform::Json::Value array = platform::Json::Value::array();
  for (const InboxMessage& m : messages.value) {
    platform::Json::Value object = platform::Json::Value::object();
    // "Created" carries the message's id; the date goes separately under "Date".
    object["Created"] = m.id;
    object["Header"] = m.header;
    object["Date"] = m.date;
    object["Message"] = m.message;
    object["Cash"] = m.cash;
    object["Token"] = m.token;
    object["Gimmick"] = m.gimmick;
    object["Cards"] = m.cards;
    array.push_back(std::move(object));
  }
  return Json(array);
}

// Entry i of the list fills the game's slot i + 1; the list ends at the last filled slot. The
// game matches the upper-cased typed text against every entry, so a slot without a code is sent
// as UNLISTED_SLOT, which has lower-case letters and so never matches: an empty entry would
// hand out that slot's gifts to a player who typed nothing. With no code at all the list is that
// one entry, since the game splits even an empty text into one entry.
Answer GamePages::Cheats() {
  const auto codes = store_.PromoCodes();
  if (!codes.Ok()) return Failure();
  std::vector<std::string> slots(MAX_LISTED_CODES, std::string(UNLISTED_SLOT));
  // Starting at 1 keeps one entry in the list even when no code is found. With codes A in slot 1
  // and C in slot 3, last becomes 3 and the list is "A,unlisted,C".
  int last = 1;
  for (const PromoCode& code : codes.value) {
    // Slots outside 1 to 5 would index past the vector, so such codes are left out of the list. If
    // two codes share a slot, the later one in the store's order stays.
    if (code.slot < 1 || code.slot > MAX_LISTED_CODES) continue;
    slots[static_cast<std::size_t>(code.slot - 1)] = code.code;
    last = std::max(last, code.slot);
  }
  std::string list;
  for (int i = 0; i < last; ++i) {
    if (i > 0) list += ',';
    list += slots[static_cast<std::size_t>(i)];
  }
  // The joined list is enciphered as one text, so the commas are hidden too and a client must
  // decipher before splitting.
  const auto enciphered = Helper::TryEncrypt(list);
  if (!enciphered) return Failure();
  return Text(*enciphered);
}

Answer GamePages::Redeem(const Fields& form) {
  // The typed code arrives in the field named "email". It is upper-cased before the lookup, so
  // "gift" and "GIFT" ask the store for the same code.
  const auto redeemed = store_.RedeemCode(UpperCase(FieldOf(form, "email")));
  if (auto missing = Missing(redeemed)) return *missing;
  const PromoCode& code = redeemed.value.code;
  platform::Json::Value object = platform::Json::Value::object();
  // A code that was already used still gets a full answer with its gifts listed; only this "1"
  // tells the client so. The flag and the amounts are sent as strings, not numbers.
  object["Redeemed"] = redeemed.value.alreadyUsed ? "1" : "0";
  object["Token"] = std::to_string(code.token);
  object["Cash"] = std::to_string(code.cash);
  object["Gimmick"] = std::to_string(code.gimmick);
  object["Cards"] = code.cards;
  platform::Json::Value array = platform::Json::Value::array();
  array.push_back(std::move(object));
  return Json(array);
}

Answer GamePages::SiblingCheck(const Fields& form) {
  const std::string_view player = FieldOf(form, "PlayerID");
  if (player.empty()) return Text(UNKNOWN);
  // The record is fetched only to learn whether it exists. It is the same one SiblingGet returns,
  // so a "1" here means that page has something to give.
  const auto record = store_.ReadSiblingRecord(SiblingRecord::PELLOR_SAVE, player);
  if (auto missing = Missing(record)) return *missing;
  return Text("1");
}

Answer GamePages::SiblingGet(const Fields& form) {
  const std::string_view player = FieldOf(form, "PlayerID");
  if (player.empty()) return Text(UNKNOWN);
  const auto record = store_.ReadSiblingRecord(SiblingRecord::PELLOR_SAVE, player);
  if (auto missing = Missing(record)) return *missing;
  return RecordAnswer(record.value);
}

Answer GamePages::QuenbyCards(const Fields& form) {
  const std::string_view player = FieldOf(form, "PlayerID");
  if (player.empty()) return Text(UNKNOWN);
  const auto record = store_.ReadSiblingRecord(SiblingRecord::QUENBY_CARDS, player);
  if (auto missing = Missing(record)) return *missing;
  // Only the "Cards" field leaves the server, enciphered and as bare text rather than as a JSON
  // record. The view stays valid because record lives until the method returns.
  const auto enciphered = Helper::TryEncrypt(FieldOf(record.value, "Cards"));
  if (!enciphered) return Failure();
  return Text(*enciphered);
}

Answer GamePages::QuenbyPromo(const Fields& form) {
  const std::string player(FieldOf(form, "PlayerID"));
  // The whole checked form becomes the record, PlayerID included, stamped with the server's time.
  const StoreStatus status = store_.PutSiblingRecord(SiblingRecord::QUENBY_PROMO, player, form, clock_.Now());
  return status == StoreStatus::OK ? Text(STORED) : Failure();
}

}  // namespace tuvex::server
