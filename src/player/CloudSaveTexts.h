#pragma once
// The text forms of the cloud save's field values that are more than one number, each writer next
// to its reader: the flag lists, the shop slot lists, the inbox lists, the ad ladder, the champion
// list, the finisher list and the calendar. Writers read the key-value store (or the value they
// are given); readers write the store back and are their writers' exact inverse.
//
// Shared rules: numbers are plain decimal integers; lists are joined with "," and split at every
// "," without escaping; flags are "1" and "0". A reader that meets a value it cannot read (a
// missing required entry, a non-number, more entries than the form has places) writes nothing,
// says so in the debug log and returns false. The values themselves are never logged: they are
// the player's whole save.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/show/Calendar.h"
#include "data/show/Segment.h"
#include "player/PlayerController.h"

namespace tuvex {

class CloudSaveTexts {
 public:
  // More entries than any list of a real save holds (the whole catalogue is a few thousand
  // cards); a longer list is refused before it is read.
  static constexpr std::size_t MAX_LIST_ENTRIES = 100000;
  // The holder id a champion key gets when the champion list has no entry for it.
  static constexpr int32_t NO_CHAMPION = 10000;
  // WORLD, CONTINENTAL, LADIES, two TAG holders, then at most three holders for each of the two
  // optional belts.
  static constexpr std::size_t MAX_CHAMPION_ENTRIES = 11;
  // Years of a calendar (one runs from its start year up to 2000).
  static constexpr std::size_t MAX_CALENDAR_YEARS = 100;

  // ---- the shared rules ----
  // "5,12,40"; no values give "".
  static std::string Join(std::span<const int32_t> values);
  // A plain decimal integer within 32 bits as the writers give it: an optional "-" and digits
  // without a leading zero, nothing else.
  static std::optional<int32_t> ParseNumber(std::string_view text);
  // A list of numbers; "" holds none. Missing (logged, naming field) when an entry is not a
  // number or there are more than maxEntries.
  static std::optional<std::vector<int32_t>> ReadNumbers(std::string_view field, std::string_view text,
                                                         std::size_t maxEntries);

  // ---- flag lists: "1" or "0" per stored truth value ----
  // "AddSegments": prefix "" then "SECOND"; second digit 1, 2, 3, 5, 4; first digit 0 to 3 (40).
  static const std::vector<std::string>& AddSegmentsKeys();
  // "AddMerch": "AddMerchTable0" to 3, then the same with "SECOND" (8).
  static const std::vector<std::string>& AddMerchKeys();
  // "AddRoster": "AddRosterTable10" to 13, 20 to 23, 30 to 33 (12).
  static const std::vector<std::string>& AddRosterKeys();
  // "Streaks": "Claimed5", "Claimed15", "Claimed30".
  static const std::vector<std::string>& StreaksKeys();
  // "CData": the used flags of the five promo-code slots the server fills ("UsedInternalCheat" +
  // the slot's code). Only the first and last slot codes are fixed by the promo-code screen's
  // list; the three between are this list's own until that screen names them.
  static const std::vector<std::string>& PromoFlagKeys();
  // How many leading entries each list's reader requires.
  static constexpr std::size_t ADD_SEGMENTS_REQUIRED = 16;
  static constexpr std::size_t STREAKS_REQUIRED = 3;

  static std::string WriteFlags(std::span<const std::string> keys);
  // Entry i to keys[i], as far as the list reaches ("1" is true, anything else false; "" holds
  // no entries). Refused when fewer than `required` or more than keys.size() entries.
  static bool ReadFlags(std::string_view field, std::string_view text, std::span<const std::string> keys,
                        std::size_t required);

  // ---- shop slot lists: ids in integers key0 ... key(n-1), purchases in one byte array ----
  struct SlotShop {
    std::string_view idsKey;
    std::string_view purchasesKey;
    std::size_t slots;
  };
  static constexpr SlotShop CARD_SHOP{"StoreIDs", "StorePurchases", 9};
  static constexpr SlotShop XFACTOR_SHOP{"XFactorIDs", "XFactorPurchases", 6};

  // "StoreIDs": the slot ids, -1 for a slot never filled.
  static std::string WriteSlotIDs(const SlotShop& shop);
  // "StorePurchases": the bytes of the array as decimals. An array of another length than the
  // slots (the shops never store one) is written at the slots' length, short ones padded with 0.
  static std::string WriteSlotPurchases(const SlotShop& shop);
  // idsKey + i for every id, and a byte array of the slots' length filled from the same places
  // of the purchases (0 beyond the ids). Refused for no ids, more ids than slots, fewer
  // purchases than ids, more purchases than slots, or a purchase outside 0 to 255.
  static bool ReadSlots(const SlotShop& shop, std::string_view ids, std::string_view purchases);

  // ---- the rewarded-ad ladder ("AdsIDs"): the eight bytes of "RewardsViewed" ----
  static constexpr std::size_t ADS_RUNGS = 8;
  static std::string WriteAdsIDs();
  // Refused for no entries, more than eight, or one outside 0 to 255; missing places read 0.
  static bool ReadAdsIDs(std::string_view text);

  // ---- the inbox lists: "Inboxes" the opened flags ("Inbox" + id), "InboxesID" the ids ----
  static std::string WriteInboxFlags(std::span<const int32_t> messageIds);
  // Sets "Inbox" + the i-th id to the i-th flag. Refused unless both lists have as many entries.
  static bool ReadInboxes(std::string_view flags, std::string_view ids);

  // ---- the champion list ----
  // The champion key each place of the list is read into, for a brand prefix ("" or "SECOND")
  // and the brand's two optional belts (a belt outside the optional ones takes no place).
  static std::vector<std::string> ChampionListKeys(std::string_view prefix, Segment::TitleMatchType champOne,
                                                   Segment::TitleMatchType champTwo);
  // Each key gets the id at its place, or NO_CHAMPION past the list's end. Entries past the last
  // key are allowed (the per-brand list gives an unchosen belt one place) up to
  // MAX_CHAMPION_ENTRIES.
  static bool ReadChampions(std::string_view text, std::string_view prefix, Segment::TitleMatchType champOne,
                            Segment::TitleMatchType champTwo);

  // ---- the finisher list: "name,level,progress." per finisher ----
  using FinisherMap = std::map<std::string, PlayerController::Finishers>;
  // A finisher whose name holds "," or "." cannot be written without breaking the list: it is
  // left out and logged (the catalogue check names such finishers when it loads).
  static std::string WriteFinishers(const FinisherMap& finishers);
  // The map, or missing (logged) when a piece is not name, level and progress, a level or
  // progress is not a number, or a name occurs twice.
  static std::optional<FinisherMap> ReadFinishers(std::string_view text);
  // Stores the list as "MyFinishers": a text that already is a stored finisher map as it stands,
  // otherwise the map ReadFinishers gives. A refused list leaves "MyFinishers" as it was.
  static bool StoreFinishers(std::string_view text);

  // ---- the calendar: its years as the JSON list wrapper, compressed ----
  static std::string WriteCalendar(const Calendar& calendar);
  // Missing (logged) when the text does not decompress, is no list wrapper, holds more than
  // MAX_CALENDAR_YEARS years, or a year is not twelve months of four weeks.
  static std::optional<std::vector<Year>> ReadCalendar(std::string_view text);
};

}  // namespace tuvex
