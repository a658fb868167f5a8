#pragma once
// Every page the server answers, with its request form, the fields it accepts (names, forms and
// lengths), its body cap and what it does: the contract between the game's requests and the
// server. A page that is not here is answered 404.
#include <cstddef>
#include <span>
#include <string_view>

#include "server/ServerStore.h"

namespace tuvex::server {

enum class Site { TUVEX, PELLOR, QUENBY };
enum class Method { GET, POST };

// The form a field's value must have after URL decoding.
enum class FieldKind {
  PLAYER_ID,     // the account id; may be empty on reading pages (answered "null")
  UPLOADER_ID,   // the account id of an upload: never empty
  SUPPORT_ID,    // 32 lower-case hexadecimal digits
  DEVICE_ID,     // printable ASCII without blanks (the check answer is split at blanks)
  LABEL,         // a short text: device model, version, event name
  INTEGER,       // decimal, optional "-"
  CIPHER,        // Base64 of the string cipher, up to SMALL_FIELD bytes
  LARGE_CIPHER,  // Base64 (enciphered or compressed) up to the body cap
  CODE,          // a promo code as typed
};

enum class PageAction {
  CHECK,         // "<device> <cards> <save time>" or "null"
  GET_MAIN,      // the main record; the asking device takes the account
  UPDATE,        // the asking device takes the account
  READ_RECORD,   // the page's record or "null"
  UPLOAD,        // merges the form into the page's record
  TOKEN_EVENT,   // keeps the report
  TIME,          // the server clock
  VERSION,       // the current game version
  INBOX,         // the inbox as a JSON array
  CHEATS,        // the listed promo codes, enciphered
  REDEEM,        // a redeemable code's entry or "null"
  PELLOR_CHECK,  // "1" when a Pellor save is seeded, else "null"
  PELLOR_GET,    // the seeded Pellor save
  QUENBY_CARDS,  // the seeded card ids, enciphered
  QUENBY_PROMO,  // keeps the feature-use counters
};

struct FieldSpec {
  std::string_view name;
  FieldKind kind;
  bool optional = false;
};

struct Page {
  Site site;
  std::string_view name;
  Method method;
  PageAction action;
  std::span<const FieldSpec> fields;
  std::size_t bodyCap;
  RecordKind record = RecordKind::MAIN;
};

class PageTable {
 public:
  // Late-game saves are several MB of Base64; the cap stays at the game's own cap on a text
  // answer (8 MiB), since whatever is stored here must fit back into a restore.
  static constexpr std::size_t LARGE_BODY = 8u << 20;
  static constexpr std::size_t SMALL_BODY = 256u << 10;
  static constexpr std::size_t READ_BODY = 4u << 10;
  static constexpr std::size_t SMALL_FIELD = 64u << 10;
  // A reading page's JSON answer stays below the game's text cap, with room to spare.
  static constexpr std::size_t RECORD_CAP = (8u << 20) - (64u << 10);
  static constexpr std::size_t ID_LENGTH = 128;
  static constexpr std::size_t LABEL_LENGTH = 256;
  static constexpr std::size_t CODE_LENGTH = 64;

  static const Page* Find(Site site, std::string_view name);
  static std::span<const Page> All();
  static std::string_view SiteName(Site site);
};

}  // namespace tuvex::server
