/*
 * Turns parts of the player's saved state into short texts for a cloud save and back again.
 * Numbers and flags travel as comma lists without keys, so a value's place in the list is its only
 * label, and writer and reader must use the same key order. Finishers are entries ended by a dot,
 * and the calendar is compressed JSON. The readers check a whole text before the first write to
 * the store; a refused one is logged and leaves the stored values as they were. ReadFinishers and
 * ReadCalendar store nothing themselves and hand the parsed result to their caller.
 */
#include "player/CloudSaveTexts.h"

#include <algorithm>
#include <charconv>

#include "data/show/BoughtExtraKeys.h"
#include "data/util/Helper.h"
#include "data/util/StringZipExtensions.h"
#include "platform/core/AsciiText.h"
#include "platform/core/Log.h"
#include "platform/system/KeyValueStore.h"
#include "player/StoredRecord.h"

namespace tuvex {

namespace {

using TitleMatchType = Segment::TitleMatchType;

platform::KeyValueStore& Store() { return platform::KeyValueStore::Instance(); }

std::string FlagText(bool value) { return value ? "1" : "0"; }

std::vector<std::string> MakeAddSegmentsKeys() {
  // The nesting order is the text format: 2 prefixes, 5 weeks and 4 slots make 40 places. Week 5
  // comes before week 4, so without a prefix week 5 starts at place 12 and week 4 at place 16, and
  // "SECOND" starts at place 20. Sorting the weeks would hand restored flags to the wrong
  // segments.
  std::vector<std::string> keys;
  for (std::string_view prefix : {"", "SECOND"})
    for (int32_t week : {1, 2, 3, 5, 4})
      for (int32_t slot = 0; slot <= 3; ++slot) keys.push_back(BoughtExtraKeys::Segment(prefix, slot, week));
  return keys;
}

std::vector<std::string> MakeAddMerchKeys() {
  std::vector<std::string> keys;
  for (std::string_view prefix : {"", "SECOND"})
    for (int32_t table = 0; table <= 3; ++table) keys.push_back(BoughtExtraKeys::MerchTable(prefix, table));
  return keys;
}

std::vector<std::string> MakeAddRosterKeys() {
  // Four places per roster, counted from 0: roster 2, slot 1 is place 5 of the 12.
  std::vector<std::string> keys;
  for (int32_t roster = 1; roster <= 3; ++roster)
    for (int32_t slot = 0; slot <= 3; ++slot) keys.push_back(BoughtExtraKeys::RosterTable(roster, slot));
  return keys;
}

// The bytes of a stored byte array as decimals, at exactly `count` places.
std::string WriteByteList(std::string_view key, std::size_t count) {
  std::vector<uint8_t> bytes = Store().GetBytes(key);
  // An empty array is a key with nothing stored and is sent as zeros without a log line; a wrong
  // length is logged, then cut or filled up with zeros.
  if (!bytes.empty() && bytes.size() != count)
    platform::Log("the stored {} holds {} bytes instead of {}: it is sent at {}", key, bytes.size(), count, count);
  bytes.resize(count, 0);
  return CloudSaveTexts::Join(std::vector<int32_t>(bytes.begin(), bytes.end()));
}

// A byte array of `count` places from a list of decimals 0 to 255 (at least `atLeast`, at most
// `count` of them); missing places are 0.
std::optional<std::vector<uint8_t>> ReadByteList(std::string_view field, std::string_view text, std::size_t atLeast,
                                                 std::size_t count) {
  // Too many entries or a non-number end here, already logged by ReadNumbers.
  const auto values = CloudSaveTexts::ReadNumbers(field, text, count);
  if (!values) return std::nullopt;
  if (values->size() < atLeast) {
    platform::Log("the cloud value {} holds {} entries where {} are needed: it is not restored", field, values->size(),
                  atLeast);
    return std::nullopt;
  }
  std::vector<uint8_t> bytes(count, 0);
  for (std::size_t i = 0; i < values->size(); ++i) {
    // Checked before the cast, which would otherwise turn 256 into 0 without notice.
    if ((*values)[i] < 0 || (*values)[i] > 255) {
      platform::Log("the cloud value {} holds an entry that is no byte: it is not restored", field);
      return std::nullopt;
    }
    bytes[i] = static_cast<uint8_t>((*values)[i]);
  }
  return bytes;
}

// The champion keys an optional belt takes in the champion list, in place order.
void AddOptionalBeltKeys(std::vector<std::string>& keys, std::string_view prefix, TitleMatchType belt) {
  int32_t places = 0;
  switch (belt) {
    case TitleMatchType::CRUISERWEIGHT:
    case TitleMatchType::HARDCORE:
    case TitleMatchType::UNISEX:
    case TitleMatchType::TECHNICAL: places = 1; break;
    case TitleMatchType::TAGLADIES:
    case TitleMatchType::POWER:
    case TitleMatchType::TAGTV:
    case TitleMatchType::TAGTVLADIES: places = 2; break;
    case TitleMatchType::TAGTRIOS:
    case TitleMatchType::TAGLADIESTRIOS: places = 3; break;
    // Belts with fixed places in the list, and values that are no optional belt, add no keys.
    default: return;
  }
  for (int32_t slot = 0; slot < places; ++slot) keys.push_back(PlayerController::ChampionKey(prefix, belt, slot));
}

// Commas and dots separate the parts of the finisher list, so a name holding one could not be read
// back.
bool HoldsListSeparator(std::string_view text) { return text.find_first_of(",.") != std::string_view::npos; }

bool IsWellFormedYear(const Year& year) {
  // Only the shape is checked, the number of months and of weeks in each; what the weeks hold is
  // not looked at.
  if (year.months.size() != static_cast<std::size_t>(Year::MONTHS)) return false;
  for (const Month& month : year.months)
    if (month.weeks.size() != static_cast<std::size_t>(Month::WEEKS)) return false;
  return true;
}

}  // namespace

// ---- the shared rules ----

std::string CloudSaveTexts::Join(std::span<const int32_t> values) {
  // No values give an empty text, which ReadNumbers reads back as an empty list.
  std::string text;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i) text += ',';
    text += std::to_string(values[i]);
  }
  return text;
}

std::optional<int32_t> CloudSaveTexts::ParseNumber(std::string_view text) {
  if (text.empty() || text == "-") return std::nullopt;
  // The writers never give a leading zero or "-0", so a text with one is not theirs.
  const std::string_view digits = text.front() == '-' ? text.substr(1) : text;
  // "0" passes because it is a single digit, while "007" and "-05" are refused.
  if (digits.size() > 1 && digits.front() == '0') return std::nullopt;
  // The test above sees only the one digit after the minus, so "-0" needs its own.
  if (text == "-0") return std::nullopt;
  // from_chars takes a leading "-" but no "+" or blanks, which is the form wanted.
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Both halves matter: "2147483648" fails by overflow, while "12x" parses as 12 but stops before
  // the end of the text.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<std::vector<int32_t>> CloudSaveTexts::ReadNumbers(std::string_view field, std::string_view text,
                                                                std::size_t maxEntries) {
  std::vector<int32_t> values;
  // An empty text is a valid empty list here; callers that need entries check for that themselves.
  if (text.empty()) return values;
  // Counted before splitting, so an absurd text costs no more than one pass.
  const std::size_t entries = static_cast<std::size_t>(std::count(text.begin(), text.end(), ',')) + 1;
  // Two commas mean three entries, so "1,,2" counts as three and is then refused for its empty
  // middle one.
  if (entries > maxEntries) {
    platform::Log("the cloud value {} holds {} entries, more than its {}: it is not restored", field, entries,
                  maxEntries);
    return std::nullopt;
  }
  values.reserve(entries);
  for (std::string_view piece : platform::AsciiText::Split(text, ',')) {
    const auto value = ParseNumber(piece);
    if (!value) {
      platform::Log("the cloud value {} holds an entry that is not a whole number: it is not restored", field);
      return std::nullopt;
    }
    values.push_back(*value);
  }
  return values;
}

// ---- flag lists ----

const std::vector<std::string>& CloudSaveTexts::AddSegmentsKeys() {
  // Built on the first call and kept for the rest of the run, so callers may hold on to the
  // reference.
  static const std::vector<std::string> keys = MakeAddSegmentsKeys();
  return keys;
}

const std::vector<std::string>& CloudSaveTexts::AddMerchKeys() {
  static const std::vector<std::string> keys = MakeAddMerchKeys();
  return keys;
}

const std::vector<std::string>& CloudSaveTexts::AddRosterKeys() {
  static const std::vector<std::string> keys = MakeAddRosterKeys();
  return keys;
}

const std::vector<std::string>& CloudSaveTexts::StreaksKeys() {
  static const std::vector<std::string> keys{"Claimed5", "Claimed15", "Claimed30"};
  return keys;
}

const std::vector<std::string>& CloudSaveTexts::PromoFlagKeys() {
  static const std::vector<std::string> keys{"UsedInternalCheatNCDFTZY2", "UsedInternalCheatNCDFTZY3",
                                             "UsedInternalCheatNCDFTZY4", "UsedInternalCheatNSTKOTA2",
                                             "UsedInternalCheatNSTKOTA3"};
  return keys;
}

std::string CloudSaveTexts::WriteFlags(std::span<const std::string> keys) {
  std::string text;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (i) text += ',';
    // A key that was never stored is written as "0", the same as one stored as false.
    text += FlagText(Store().GetBool(keys[i], false));
  }
  return text;
}

bool CloudSaveTexts::ReadFlags(std::string_view field, std::string_view text, std::span<const std::string> keys,
                               std::size_t required) {
  // An empty text counts as no entries at all, so it is accepted only when nothing is required.
  const std::vector<std::string_view> entries =
      text.empty() ? std::vector<std::string_view>{} : platform::AsciiText::Split(text, ',');
  // A text shorter than the key list is accepted down to the required count. Adding a key at the
  // end therefore keeps shorter texts readable, while inserting one in the middle would shift
  // every later flag.
  if (entries.size() < required || entries.size() > keys.size()) {
    platform::Log("the cloud value {} holds {} flags where {} to {} belong: it is not restored", field, entries.size(),
                  required, keys.size());
    return false;
  }
  // Anything but "1" is stored as false, and keys beyond the end of the text keep their stored
  // value.
  for (std::size_t i = 0; i < entries.size(); ++i) Store().SetBool(keys[i], entries[i] == "1");
  return true;
}

// ---- shop slot lists ----

std::string CloudSaveTexts::WriteSlotIDs(const SlotShop& shop) {
  std::vector<int32_t> ids;
  // Each slot has its own key, the shop's key followed by the slot number; a slot with nothing
  // stored is sent as -1 to hold its place.
  for (std::size_t i = 0; i < shop.slots; ++i)
    ids.push_back(Store().GetInt(std::string(shop.idsKey) + std::to_string(i), -1));
  return Join(ids);
}

std::string CloudSaveTexts::WriteSlotPurchases(const SlotShop& shop) {
  return WriteByteList(shop.purchasesKey, shop.slots);
}

bool CloudSaveTexts::ReadSlots(const SlotShop& shop, std::string_view ids, std::string_view purchases) {
  // Both lists are parsed before anything is stored, so ids are not restored without their
  // purchases.
  const auto slotIds = ReadNumbers(shop.idsKey, ids, shop.slots);
  if (!slotIds) return false;
  if (slotIds->empty()) {
    platform::Log("the cloud value {} holds no slots: it is not restored", shop.idsKey);
    return false;
  }
  // Each id needs a purchase entry, but more may follow. With 4 slots, ids "7,9" and purchases
  // "1,0,1" store ids for slots 0 and 1 and the bytes 1,0,0,0: the third purchase has no id and is
  // dropped.
  const auto bytes = ReadByteList(shop.purchasesKey, purchases, slotIds->size(), shop.slots);
  if (!bytes) return false;
  // Only the places the ids have; the rest of the array stays 0, as a shop never filled.
  std::vector<uint8_t> stored(shop.slots, 0);
  for (std::size_t i = 0; i < slotIds->size(); ++i) {
    Store().SetInt(std::string(shop.idsKey) + std::to_string(i), (*slotIds)[i]);
    stored[i] = (*bytes)[i];
  }
  // The purchases are one stored array, so they are written once after the loop, unlike the ids
  // with a key per slot.
  Store().SetBytes(shop.purchasesKey, std::move(stored));
  return true;
}

// ---- the rewarded-ad ladder ----

std::string CloudSaveTexts::WriteAdsIDs() { return WriteByteList("RewardsViewed", ADS_RUNGS); }

bool CloudSaveTexts::ReadAdsIDs(std::string_view text) {
  // At least one entry is needed, so an empty text is refused and does not clear the ladder; rungs
  // missing from a shorter list become 0.
  const auto bytes = ReadByteList("AdsIDs", text, 1, ADS_RUNGS);
  if (!bytes) return false;
  Store().SetBytes("RewardsViewed", *bytes);
  return true;
}

// ---- the inbox lists ----

std::string CloudSaveTexts::WriteInboxFlags(std::span<const int32_t> messageIds) {
  // The flags follow the order of the given ids and do not name them, so the same id list has to
  // be saved along with them.
  std::string text;
  for (std::size_t i = 0; i < messageIds.size(); ++i) {
    if (i) text += ',';
    text += FlagText(Store().GetBool("Inbox" + std::to_string(messageIds[i]), false));
  }
  return text;
}

bool CloudSaveTexts::ReadInboxes(std::string_view flags, std::string_view ids) {
  const auto messageIds = ReadNumbers("InboxesID", ids, MAX_LIST_ENTRIES);
  if (!messageIds) return false;
  const std::vector<std::string_view> opened =
      flags.empty() ? std::vector<std::string_view>{} : platform::AsciiText::Split(flags, ',');
  // The two lists are matched by place: flags "1,0" with ids "12,15" set Inbox12 to true and
  // Inbox15 to false. Two empty lists match as well and change nothing.
  if (opened.size() != messageIds->size()) {
    platform::Log("the cloud values Inboxes and InboxesID hold {} and {} entries: they are not restored", opened.size(),
                  messageIds->size());
    return false;
  }
  for (std::size_t i = 0; i < opened.size(); ++i)
    Store().SetBool("Inbox" + std::to_string((*messageIds)[i]), opened[i] == "1");
  return true;
}

// ---- the champion list ----

std::vector<std::string> CloudSaveTexts::ChampionListKeys(std::string_view prefix, TitleMatchType champOne,
                                                          TitleMatchType champTwo) {
  // Five fixed places come first, then those of the two optional belts. With TAGTRIOS and HARDCORE
  // the trios take places 5 to 7 and the hardcore belt place 8. Reading with other belts, or with
  // the two swapped, would give ids to the wrong titles.
  std::vector<std::string> keys{
      PlayerController::ChampionKey(prefix, TitleMatchType::WORLD, 0),
      PlayerController::ChampionKey(prefix, TitleMatchType::CONTINENTAL, 0),
      PlayerController::ChampionKey(prefix, TitleMatchType::LADIES, 0),
      PlayerController::ChampionKey(prefix, TitleMatchType::TAG, 0),
      PlayerController::ChampionKey(prefix, TitleMatchType::TAG, 1),
  };
  AddOptionalBeltKeys(keys, prefix, champOne);
  AddOptionalBeltKeys(keys, prefix, champTwo);
  return keys;
}

bool CloudSaveTexts::ReadChampions(std::string_view text, std::string_view prefix, TitleMatchType champOne,
                                   TitleMatchType champTwo) {
  const auto ids = ReadNumbers(std::string(prefix) + "Champions", text, MAX_CHAMPION_ENTRIES);
  if (!ids) return false;
  const std::vector<std::string> keys = ChampionListKeys(prefix, champOne, champTwo);
  // Every key is written, unlike in ReadFlags: a place the text lacks becomes NO_CHAMPION, so an
  // empty text vacates all these titles. Ids beyond the last key are ignored.
  for (std::size_t i = 0; i < keys.size(); ++i) Store().SetInt(keys[i], i < ids->size() ? (*ids)[i] : NO_CHAMPION);
  return true;
}

// ---- the finisher list ----

std::string CloudSaveTexts::WriteFinishers(const FinisherMap& finishers) {
  std::string text;
  for (const auto& [name, finisher] : finishers) {
    // Only this entry is skipped; written out, it would make the reader refuse the whole list.
    if (HoldsListSeparator(name)) {
      platform::Log("the finisher {} holds a list separator: it is left out of the cloud save", name);
      continue;
    }
    // A finisher "Slam" at level 3 with progress 40 becomes "Slam,3,40."
    text += name;
    text += ',';
    text += std::to_string(finisher.level);
    text += ',';
    text += std::to_string(finisher.progress);
    text += '.';
  }
  return text;
}

std::optional<CloudSaveTexts::FinisherMap> CloudSaveTexts::ReadFinishers(std::string_view text) {
  FinisherMap finishers;
  // "A,1,2.B,3,4." splits into two entries and an empty last piece. A text cut off inside an entry
  // has no such empty piece and is refused. Calling back() relies on Split giving at least one
  // piece even for an empty text.
  std::vector<std::string_view> pieces = platform::AsciiText::Split(text, '.');
  // Every entry ends with "."; what follows the last one is nothing.
  if (!pieces.back().empty()) {
    platform::Log("the cloud finisher list does not end with its last entry: it is not restored");
    return std::nullopt;
  }
  pieces.pop_back();
  if (pieces.size() > MAX_LIST_ENTRIES) {
    platform::Log("the cloud finisher list holds {} entries: it is not restored", pieces.size());
    return std::nullopt;
  }
  for (std::string_view piece : pieces) {
    const std::vector<std::string_view> parts = platform::AsciiText::Split(piece, ',');
    // The count is tested before indexing, so an entry with too few parts ends as a missing number
    // and is refused below.
    const auto level = parts.size() == 3 ? ParseNumber(parts[1]) : std::nullopt;
    const auto progress = parts.size() == 3 ? ParseNumber(parts[2]) : std::nullopt;
    if (!level || !progress) {
      platform::Log("the cloud finisher list holds an entry that is not name, level and progress: it is not restored");
      return std::nullopt;
    }
    PlayerController::Finishers finisher;
    finisher.level = *level;
    finisher.progress = *progress;
    // emplace does not overwrite, so a repeated name shows up as a failed insert and the whole
    // list is refused.
    if (!finishers.emplace(std::string(parts[0]), finisher).second) {
      platform::Log("the cloud finisher list names {} twice: it is not restored", parts[0]);
      return std::nullopt;
    }
  }
  return finishers;
}

bool CloudSaveTexts::StoreFinishers(std::string_view text) {
  // Two forms are accepted: a text that already parses as the stored record is kept as it is, and
  // any other is read as the dotted list and saved as a record.
  if (!text.empty() && Helper::Deserialize<PlayerController::FinishersRecord>(text)) {
    Store().SetString("MyFinishers", text);
    return true;
  }
  auto finishers = ReadFinishers(text);
  if (!finishers) return false;
  StoredRecord::Save("MyFinishers", PlayerController::FinishersRecord{std::move(*finishers)});
  return true;
}

// ---- the calendar ----

std::string CloudSaveTexts::WriteCalendar(const Calendar& calendar) {
  // Only the years are sent; nothing else in the calendar object is part of the text.
  return StringZipExtensions::Compress(Helper::ToJson(calendar.years));
}

std::optional<std::vector<Year>> CloudSaveTexts::ReadCalendar(std::string_view text) {
  const auto json = StringZipExtensions::TryDecompressToString(text);
  // Failed decompression and unreadable JSON both end as no years, so one check and one message
  // cover them.
  auto years = json ? Helper::TryFromJson<Year>(*json) : std::nullopt;
  if (!years) {
    platform::Log("the cloud calendar is no compressed list of years: it is not restored");
    return std::nullopt;
  }
  if (years->size() > MAX_CALENDAR_YEARS) {
    platform::Log("the cloud calendar holds {} years: it is not restored", years->size());
    return std::nullopt;
  }
  // One badly shaped year refuses the whole calendar, so callers never receive a list with years
  // left out.
  for (const Year& year : *years) {
    if (!IsWellFormedYear(year)) {
      platform::Log("the cloud calendar holds a year that is not twelve months of four weeks: it is not restored");
      return std::nullopt;
    }
  }
  return years;
}

}  // namespace tuvex
