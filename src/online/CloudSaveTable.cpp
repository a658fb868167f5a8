/*
 * Holds one constant table of simple save fields and the code that carries each of them both ways.
 * Value reads a field from the player or the store and encodes it for an upload; Restore decodes
 * the same field from a downloaded record and writes it back. Both switch on the entry's encoding,
 * so a change to one direction needs its counterpart in the other. RestoreAll applies Restore to
 * the entries of one record in table order. Nothing here undoes a write, so a caller that needs
 * all or nothing has to stage the writes itself, as CloudRestore::Run does.
 */
#include "online/CloudSaveTable.h"

#include <algorithm>

#include "data/util/Helper.h"
#include "online/CloudRecord.h"
#include "platform/system/KeyValueStore.h"
#include "player/CloudSaveTexts.h"
#include "player/PlayerController.h"

namespace tuvex {

namespace {

using Player = PlayerController;
using E = CloudSaveTable::Encoding;
using R = CloudSaveTable::Record;

platform::KeyValueStore& Store() { return platform::KeyValueStore::Instance(); }

// Gives the member template the plain function signature that TextCheck expects, with one
// instantiation per record type. With NULL_IS_EMPTY a JSON null becomes "", which counts as no
// record and passes, so Restore then stores an empty text.
template <class Record, bool NULL_IS_EMPTY = false>
std::optional<std::string> Checked(const CloudRecord& r, std::string_view field) {
  return r.DecipheredRecord<Record>(field, NULL_IS_EMPTY);
}

// Only 1 means true; 0, 2 or -1 all give false. The flag is set on the player and also written to
// the store under its own key.
void SetNewDraft(Player& player, int32_t value) {
  player.SetIsNewDraft(value == 1);
  Store().SetBool("IsNewDraft", value == 1);
}

// Value and Restore call the function pointers of an entry without testing them: TEXT needs key
// and check, FLAGS needs keys, and a number needs get or key to be sent and set or key to be
// restored. The two directions may differ: "Fed" is read from the store under "Federation", sent
// as "-1" while that is unset, and restored through SetFederation. Names must be unique, since
// Find stops at the first match. The order of the entries is the order in which RestoreAll writes
// them.
constexpr CloudSaveTable::Field FIELDS[] = {
    {.field = "Power",
     .record = R::MAIN,
     .encoding = E::DIGITS,
     .get = [](const Player& p) { return p.Power(); },
     .set = [](Player& p, int32_t value) { p.SetPower(value); }},
    {.field = "Fed",
     .record = R::MAIN,
     .encoding = E::DIGITS,
     .key = "Federation",
     .fallback = -1,
     .set = [](Player& p, int32_t value) { p.SetFederation(value); }},
    {.field = "Com",
     .record = R::MAIN,
     .encoding = E::DIGITS,
     .key = "Commissioner",
     .fallback = -1,
     .set = [](Player& p, int32_t value) { p.SetCommissioner(value); }},
    {.field = "IsNewDraft",
     .record = R::MAIN,
     .encoding = E::DIGITS,
     .get = [](const Player& p) { return p.IsNewDraft() ? 1 : 0; },
     .set = &SetNewDraft},
    {.field = "Year",
     .record = R::MAIN,
     .encoding = E::DIGITS,
     .key = "Year",
     .set = [](Player& p, int32_t value) { p.SetYear(value); }},
    {.field = "Month",
     .record = R::MAIN,
     .encoding = E::DIGITS,
     .key = "Month",
     .set = [](Player& p, int32_t value) { p.SetMonth(value); }},
    {.field = "Cash",
     .record = R::MAIN,
     .encoding = E::NUMBER,
     .get = [](const Player& p) { return p.Cash(); },
     .set = [](Player& p, int32_t value) { p.SetCash(value); }},
    {.field = "Tokens",
     .record = R::MAIN,
     .encoding = E::NUMBER,
     .get = [](const Player& p) { return p.Tokens(); },
     .set = [](Player& p, int32_t value) { p.SetTokens(value); }},
    {.field = "GTokens",
     .record = R::MAIN,
     .encoding = E::NUMBER,
     .get = [](const Player& p) { return p.Gimmicks(); },
     .set = [](Player& p, int32_t value) { p.SetGimmicks(value); }},
    {.field = "Autofill",
     .record = R::MAIN,
     .encoding = E::TEXT,
     .key = "MyAutofill",
     .check = &Checked<Player::IntListRecord>},
    {.field = "Awards",
     .record = R::MAIN,
     .encoding = E::TEXT,
     .key = "MyAwards",
     .check = &Checked<Player::AwardsRecord>},
    {.field = "Fed1RosterCards",
     .record = R::MAIN,
     .encoding = E::TEXT,
     .key = "Fed1RosterCards",
     .check = &Checked<Player::RosterListRecord>},
    {.field = "Fed2RosterCards",
     .record = R::MAIN,
     .encoding = E::TEXT,
     .key = "Fed2RosterCards",
     .check = &Checked<Player::RosterListRecord>},
    {.field = "Fed3RosterCards",
     .record = R::MAIN,
     .encoding = E::TEXT,
     .key = "Fed3RosterCards",
     .check = &Checked<Player::RosterListRecord>},
    {.field = "Fed1DraftCards",
     .record = R::MAIN,
     .encoding = E::TEXT,
     .key = "Fed1DraftCards",
     .check = &Checked<Player::IntSetRecord>},
    {.field = "Fed2DraftCards",
     .record = R::MAIN,
     .encoding = E::TEXT,
     .key = "Fed2DraftCards",
     .check = &Checked<Player::IntSetRecord>},
    {.field = "Fed3DraftCards",
     .record = R::MAIN,
     .encoding = E::TEXT,
     .key = "Fed3DraftCards",
     .check = &Checked<Player::IntSetRecord>},
    {.field = "AddSegments",
     .record = R::MAIN,
     .encoding = E::FLAGS,
     .keys = &CloudSaveTexts::AddSegmentsKeys,
     .required = CloudSaveTexts::ADD_SEGMENTS_REQUIRED},
    {.field = "AddMerch", .record = R::MAIN, .encoding = E::FLAGS, .keys = &CloudSaveTexts::AddMerchKeys},
    {.field = "AddRoster", .record = R::MAIN, .encoding = E::FLAGS, .keys = &CloudSaveTexts::AddRosterKeys},
    {.field = "Streak", .record = R::MAIN, .encoding = E::NUMBER, .key = "Streak"},
    {.field = "Streaks",
     .record = R::MAIN,
     .encoding = E::FLAGS,
     .keys = &CloudSaveTexts::StreaksKeys,
     .required = CloudSaveTexts::STREAKS_REQUIRED},
    {.field = "StreakDays", .record = R::MAIN, .encoding = E::NUMBER, .key = "StreakDays", .fallback = 1},
    {.field = "ShopTimer", .record = R::MAIN, .encoding = E::NUMBER, .key = "ShopTimer"},
    // Saves from before the second shop have no timer; its restore needs the other two fields.
    {.field = "XFactorTimer", .record = R::MAIN, .encoding = E::NUMBER, .key = "XFactorTimer", .ownRestore = true},
    {.field = "Teams",
     .record = R::MAIN,
     .encoding = E::TEXT,
     .key = "MyTeams",
     .check = &Checked<Player::StablesRecord, true>},
    {.field = "Skins",
     .record = R::MAIN,
     .encoding = E::TEXT,
     .key = "MySkins",
     .check = &Checked<Player::IntSetRecord, true>},
    {.field = "SevenTimer", .record = R::SEVEN, .encoding = E::NUMBER, .key = "PremiumTimer"},
    {.field = "SevenIDs", .record = R::SEVEN, .encoding = E::NUMBER, .key = "PremiumID"},
    {.field = "AdsTimer", .record = R::SEVEN, .encoding = E::NUMBER, .key = "AdsTimer"},
    // Read as far as the list reaches, with no entry required.
    {.field = "CData",
     .record = R::PROMO_FLAGS,
     .encoding = E::FLAGS,
     .keys = &CloudSaveTexts::PromoFlagKeys,
     .ownRestore = true},
};

}  // namespace

// The span views a constant array that lives as long as the program, so it may be kept.
std::span<const CloudSaveTable::Field> CloudSaveTable::Fields() { return FIELDS; }

// The match is exact and case-sensitive. Callers must test for null, which is how a field with
// code of its own, such as "Cards", is told apart.
const CloudSaveTable::Field* CloudSaveTable::Find(std::string_view field) {
  const auto it =
      std::find_if(std::begin(FIELDS), std::end(FIELDS), [field](const Field& f) { return f.field == field; });
  return it == std::end(FIELDS) ? nullptr : &*it;
}

std::optional<std::string> CloudSaveTable::Value(const PlayerController& player, const Field& field) {
  const auto number = [&] {
    // The getter wins over the key when an entry has one. Without it the store answers, with the
    // fallback for an unset key: "StreakDays" is then sent as 1.
    return std::to_string(field.get ? field.get(player) : Store().GetInt(field.key, field.fallback));
  };
  // An empty text in an enciphered field would be stored by the server as the player's data, so
  // a value the cipher cannot take is none rather than "".
  switch (field.encoding) {
    case Encoding::TEXT: return Helper::TryEncrypt(Store().GetString(field.key));
    case Encoding::NUMBER: return Helper::TryEncrypt(number());
    // The only encoding that skips the cipher, so it always yields a value. Restore reads it with
    // Number, while NUMBER is read with DecipheredNumber; swapping the two on one side would break
    // the round trip.
    case Encoding::DIGITS: return number();
    // The flags are written in the order of the key list, the same list Restore hands to
    // ReadFlags. Reordering it would attach flags already saved to other keys.
    case Encoding::FLAGS: return Helper::TryEncrypt(CloudSaveTexts::WriteFlags(field.keys()));
  }
  // Each encoding returns inside the switch, so this is reached only by a value outside the enum.
  return std::nullopt;
}

bool CloudSaveTable::Restore(const CloudRecord& r, const Field& field, PlayerController& player) {
  // Shared by both number encodings, which differ only in how the field is read. A missing number
  // writes nothing, and the reader has already logged the field.
  const auto write = [&](std::optional<int32_t> number) {
    if (!number) return false;
    if (field.set) {
      // An entry with a setter is restored through the player alone; its key, if it has one, is
      // not written here.
      field.set(player, *number);
    } else {
      Store().SetInt(field.key, *number);
    }
    return true;
  };
  switch (field.encoding) {
    case Encoding::TEXT: {
      // The check comes before the write, so a text of the wrong type leaves the old value under
      // the key.
      const auto text = field.check(r, field.field);
      if (!text) return false;
      // The deciphered text is stored as it arrived, not serialized again from the decoded record.
      Store().SetString(field.key, *text);
      return true;
    }
    case Encoding::NUMBER: return write(r.DecipheredNumber(field.field));
    case Encoding::DIGITS: return write(r.Number(field.field));
    case Encoding::FLAGS: {
      const auto text = r.Decipher(field.field);
      // A field that does not decipher stops here, before ReadFlags is called. The required count
      // is 0 unless the entry sets one, as "AddSegments" and "Streaks" do.
      return text && CloudSaveTexts::ReadFlags(field.field, *text, field.keys(), field.required);
    }
  }
  return false;
}

bool CloudSaveTable::RestoreAll(const CloudRecord& r, Record which, PlayerController& player) {
  for (const Field& field : FIELDS) {
    // Fields marked ownRestore are passed over without an error, so their reader must call for
    // them itself. For MAIN that leaves out "XFactorTimer"; for PROMO_FLAGS it leaves out the only
    // entry, so the call writes nothing and returns true.
    if (field.record != which || field.ownRestore) continue;
    // Stops at the first broken field, so later ones are neither tried nor logged, while earlier
    // ones stay written. If "Cash" fails, "Power" and the date fields have already been set.
    if (!Restore(r, field, player)) return false;
  }
  return true;
}

}  // namespace tuvex
