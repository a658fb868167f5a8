#pragma once
// The cloud save's fields that carry one store key's value, one list of store flags, or one
// number of the player state, as it stands: each with its key or its player accessors and its
// encoding. The uploads read it for the value they send and the restore for where it writes the
// value back, so a field is named once for both directions. Fields that need more (checks across
// fields or of a value's range, lists of several keys in a form of their own, the collection,
// shows and calendars) have their own code on both sides (online/CloudSaveForm,
// online/DataLoaderRestore.cpp).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tuvex {

class CloudRecord;
class PlayerController;

class CloudSaveTable {
 public:
  enum class Encoding {
    TEXT,    // the stored text, enciphered; restored once it is the record its key holds
    NUMBER,  // the integer, enciphered
    DIGITS,  // the integer as it is written, not enciphered
    FLAGS,   // "1" or "0" per stored flag of a key list, enciphered
  };
  // The record a field is restored from.
  enum class Record { MAIN, SEVEN, PROMO_FLAGS };
  // The deciphered text when it is the record its key holds; missing (logged) otherwise.
  using TextCheck = std::optional<std::string> (*)(const CloudRecord&, std::string_view field);
  using Keys = const std::vector<std::string>& (*)();
  // A number the player state holds, read for the upload and written back through the player.
  using PlayerGet = int32_t (*)(const PlayerController&);
  using PlayerSet = void (*)(PlayerController&, int32_t);

  struct Field {
    std::string_view field;
    Record record;
    Encoding encoding;
    std::string_view key = {};  // TEXT, and NUMBER or DIGITS without `get`
    int32_t fallback = 0;       // NUMBER and DIGITS: sent while the key is unset
    PlayerGet get = nullptr;    // NUMBER and DIGITS: the player's value is sent, not the key's
    PlayerSet set = nullptr;    // NUMBER and DIGITS: restored through the player, not under the key
    TextCheck check = nullptr;  // TEXT
    Keys keys = nullptr;        // FLAGS
    std::size_t required = 0;   // FLAGS: the leading entries a restore requires
    // Restored by its record's reader itself (the field may be missing, or is read more leniently).
    bool ownRestore = false;
  };

  static std::span<const Field> Fields();
  static const Field* Find(std::string_view field);

  // The value as sent; none when it cannot be enciphered.
  static std::optional<std::string> Value(const PlayerController& player, const Field& field);
  // The record's field written back under its key or keys, or through the player; false (logged)
  // when it does not decode.
  static bool Restore(const CloudRecord& record, const Field& field, PlayerController& player);
  // Every field of the record that is not restored on its own, in the table's order.
  static bool RestoreAll(const CloudRecord& record, Record which, PlayerController& player);
};

}  // namespace tuvex
