// The cloud save's texts of the player state: the collection, the wrestler and venue progress,
// the show lists, the champions lists and the finisher levels, each writer with its reader where
// the player state reads it back.
#include <algorithm>
#include <cctype>
#include <unordered_map>

#include "platform/core/AsciiText.h"
#include "platform/core/Log.h"
#include "platform/system/KeyValueStore.h"
#include "player/CloudSaveTexts.h"
#include "player/CloudShowList.h"
#include "player/PlayerController.h"

namespace tuvex {

namespace {

using TitleMatchType = Segment::TitleMatchType;

// A wrestler entry is an id, ten numbers and a truth word; a venue entry is an id and two numbers.
// The field count alone tells the two forms apart, so the counts must differ and must follow any
// field added to GetStatsString or GetVenueString.
constexpr std::size_t WRESTLER_FIELDS = 12;
constexpr std::size_t VENUE_FIELDS = 3;
// These are the highest numbers that may be cast back to the enums. An enumerator placed after one
// of them is refused on reading until its bound moves too.
constexpr int32_t LAST_ALIGN = static_cast<int32_t>(WrestlerBaseCard::Align::Bad);
constexpr int32_t LAST_STATUS = static_cast<int32_t>(WrestlerBaseCard::Status::All);
constexpr int32_t LAST_SIZE = static_cast<int32_t>(VenueBaseCard::VenueSize::Max);

// Case is ignored, so the "True" and "False" that GetStatsString writes both read back. Anything
// else, such as "1" or an empty field, gives nullopt rather than counting as false.
std::optional<bool> ParseTruth(std::string_view text) {
  const auto lower = [](std::string_view s) {
    std::string out(s);
    // std::tolower is undefined for negative values, hence the unsigned char parameter.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
  };
  const std::string value = lower(text);
  if (value == "true") return true;
  if (value == "false") return false;
  return std::nullopt;
}

// One read progress entry: the id text and the values after it (the hardcore flag as 0 or 1).
struct ProgressEntry {
  // A view into the text being parsed, so an entry must not outlive that text.
  std::string_view id;
  std::vector<int32_t> values;
};

bool InRange(int32_t value, int32_t last) { return value >= 0 && value <= last; }

// The entry's fields, or missing when it is neither form or a field is unreadable.
std::optional<ProgressEntry> ReadProgressEntry(std::string_view entry) {
  const std::vector<std::string_view> fields = platform::AsciiText::Split(entry, ' ');
  if (fields.size() != WRESTLER_FIELDS && fields.size() != VENUE_FIELDS) return std::nullopt;
  ProgressEntry out{fields[0], {}};
  if (fields[0].empty()) return std::nullopt;
  // The id is kept apart, so field i lands at values[i - 1]: a wrestler entry yields 11 values and
  // a venue entry 2.
  for (std::size_t i = 1; i < fields.size(); ++i) {
    if (fields.size() == WRESTLER_FIELDS && i == WRESTLER_FIELDS - 1) {
      const auto hardcore = ParseTruth(fields[i]);
      if (!hardcore) return std::nullopt;
      out.values.push_back(*hardcore ? 1 : 0);
      continue;
    }
    const auto value = CloudSaveTexts::ParseNumber(fields[i]);
    if (!value) return std::nullopt;
    out.values.push_back(*value);
  }
  // Only the values that become enums are bounded here; stats, durations and counts pass with
  // whatever number was parsed. In the venue form values[1] is the size.
  if (fields.size() == WRESTLER_FIELDS) {
    // Positions 6, 7 and 8: the alignment and the two statuses.
    if (!InRange(out.values[5], LAST_ALIGN) || !InRange(out.values[6], LAST_STATUS) ||
        !InRange(out.values[7], LAST_STATUS))
      return std::nullopt;
  } else if (!InRange(out.values[1], LAST_SIZE)) {
    return std::nullopt;
  }
  return out;
}

// Takes the values in the order GetStatsString writes them. It needs all 11, with the enum
// positions already checked by ReadProgressEntry.
void ApplyWrestlerEntry(WrestlerBaseCard& wrestler, const std::vector<int32_t>& v) {
  wrestler.currentStats.SkillBase = v[0];
  wrestler.currentStats.MicBase = v[1];
  wrestler.currentStats.PopBase = v[2];
  wrestler.currentStats.Push = v[3];
  wrestler.injureDuration = v[4];
  wrestler.currentCharacterAllignment = static_cast<WrestlerBaseCard::Align>(v[5]);
  wrestler.currentCharacterStatus = static_cast<WrestlerBaseCard::Status>(v[6]);
  wrestler.maxCharacterStatus = static_cast<WrestlerBaseCard::Status>(v[7]);
  wrestler.injureCount = v[8];
  wrestler.injureType = v[9];
  wrestler.hardcore = v[10] != 0;
  // The flag is not in the saved text but follows from the duration: 3 means injured, 0 means fit.
  wrestler.injured = wrestler.injureDuration > 0;
}

}  // namespace

// ---- the collection ----

std::string PlayerController::GetCardsString() const {
  std::string text;
  for (const auto& card : myCards) {
    if (!card) continue;
    // Testing the text rather than the index means a skipped null card leaves no empty entry.
    if (!text.empty()) text += ',';
    text += card->stringID;
  }
  return text;
}

// Adds the listed cards to those already owned and removes none. All ids are parsed before the
// first card joins, so a refused list leaves the collection as it was; an empty text adds nothing
// and succeeds. Call it before SetStatsString, which updates owned cards only, because
// AddOwnedCard resets the stats of a joining card.
bool PlayerController::SetCardsString(std::string_view text,
                                      const std::function<std::shared_ptr<BaseCard>(int32_t)>& getCard) {
  std::vector<int32_t> ids;
  if (!text.empty()) {
    for (std::string_view entry : platform::AsciiText::Split(text, ',')) {
      if (entry.empty()) continue;
      // Tested before the push, so exactly MAX_LIST_ENTRIES ids are accepted and one more refuses
      // the list. Empty entries do not count.
      if (ids.size() == CloudSaveTexts::MAX_LIST_ENTRIES) {
        platform::Log("the cloud card list holds more than {} cards: it is not restored",
                      CloudSaveTexts::MAX_LIST_ENTRIES);
        return false;
      }
      const auto id = CloudSaveTexts::ParseNumber(entry);
      if (!id) {
        platform::Log("the cloud card list holds an entry that is no card id: it is not restored");
        return false;
      }
      ids.push_back(*id);
    }
  }
  // The debut bonus set is saved once for the whole list, not once a card.
  bool debuts = false;
  // The call must stay left of the ||: with debuts first, short-circuiting would stop adding cards
  // after the first debut. A null card or one already owned adds nothing.
  for (int32_t id : ids) debuts = AddOwnedCard(getCard(id), false) || debuts;
  if (debuts) SaveDebutBonus();
  return true;
}

// ---- wrestler and venue progress ----

std::string PlayerController::GetStatsString() const {
  std::string text;
  bool first = true;
  for (const auto& w : GetWrestlers()) {
    if (!first) text += ',';
    first = false;
    // This order is the saved format. ApplyWrestlerEntry reads by position, so a change here needs
    // the same change there.
    const int32_t fields[] = {w->currentStats.SkillBase,
                              w->currentStats.MicBase,
                              w->currentStats.PopBase,
                              w->currentStats.Push,
                              w->injureDuration,
                              static_cast<int32_t>(w->currentCharacterAllignment),
                              static_cast<int32_t>(w->currentCharacterStatus),
                              static_cast<int32_t>(w->maxCharacterStatus),
                              w->injureCount,
                              w->injureType};
    text += w->stringID;
    for (int32_t field : fields) {
      text += ' ';
      text += std::to_string(field);
    }
    text += w->hardcore ? " True" : " False";
  }
  return text;
}

// A venue with id text "288", progress 40 and size value 2 is written as "288 40 2".
std::string PlayerController::GetVenueString() const {
  std::string text;
  bool first = true;
  for (const auto& venue : GetVenues()) {
    if (!first) text += ',';
    first = false;
    text += venue->stringID + ' ' + std::to_string(venue->currentProgress) + ' ' +
            std::to_string(static_cast<int32_t>(venue->currentSize));
  }
  return text;
}

// Wrestler and venue entries may be mixed in one text, since each is recognised by its form.
// Entries for cards the player does not own are skipped, and the result is still true.
bool PlayerController::SetStatsString(std::string_view text) {
  std::vector<ProgressEntry> entries;
  // N commas separate N + 1 pieces, so a text with exactly MAX_LIST_ENTRIES pieces passes and one
  // more is refused before any splitting. Empty pieces count here.
  if (static_cast<std::size_t>(std::count(text.begin(), text.end(), ',')) >= CloudSaveTexts::MAX_LIST_ENTRIES) {
    platform::Log("the cloud progress list holds too many entries: it is not restored");
    return false;
  }
  // Every entry is read before any card changes, so a refused list changes nothing.
  for (std::string_view piece : platform::AsciiText::Split(text, ',')) {
    // A player without wrestlers or without venues leaves an empty entry at either end.
    if (piece.empty()) continue;
    auto entry = ReadProgressEntry(piece);
    if (!entry) {
      platform::Log(
          "the cloud progress list holds an entry that is neither a wrestler's nor a venue's: it is not restored");
      return false;
    }
    entries.push_back(std::move(*entry));
  }
  // The first owned card of each id text, as a search of the list in order finds it.
  std::unordered_map<std::string_view, WrestlerBaseCard*> wrestlers;
  std::unordered_map<std::string_view, VenueBaseCard*> venues;
  // These vectors keep the cards alive while the maps hold views of their stringID and raw
  // pointers to them.
  const auto ownedWrestlers = GetWrestlers();
  const auto ownedVenues = GetVenues();
  for (const auto& card : ownedWrestlers) wrestlers.try_emplace(card->stringID, card.get());
  for (const auto& card : ownedVenues) venues.try_emplace(card->stringID, card.get());
  for (const ProgressEntry& entry : entries) {
    const bool wrestlerForm = entry.values.size() == WRESTLER_FIELDS - 1;
    if (wrestlerForm) {
      if (const auto w = wrestlers.find(entry.id); w != wrestlers.end()) {
        ApplyWrestlerEntry(*w->second, entry.values);
        continue;
      }
    }
    // A twelve-field entry whose id matches no owned wrestler is tried as a venue too, using its
    // first two values as progress and size.
    const auto v = venues.find(entry.id);
    if (v == venues.end()) continue;
    // ReadProgressEntry bounds values[1] only in the venue form, so the longer form is checked
    // here before the cast.
    if (wrestlerForm && !InRange(entry.values[1], LAST_SIZE)) {
      platform::Log("the cloud progress of venue {} gives no venue size: it is left as it is", entry.id);
      continue;
    }
    v->second->currentProgress = entry.values[0];
    v->second->currentSize = static_cast<VenueBaseCard::VenueSize>(entry.values[1]);
  }
  return true;
}

// ---- show lists ----

std::string PlayerController::GetShowsString() const { return CloudShowList::Write(myShows, false); }

std::string PlayerController::GetShowsString(const ShowList& shows) { return CloudShowList::Write(shows, true); }

std::string PlayerController::GetHouseShowsString() const { return CloudShowList::Write(houseShows, true); }

// ---- champions lists ----

std::string PlayerController::GetChampionsString() const {
  std::vector<int32_t> ids;
  for (const auto& [belt, holders] : champions) {
    for (std::size_t slot = 0; slot < holders.size(); ++slot) {
      if (holders[slot]) {
        ids.push_back(holders[slot]->id);
        continue;
      }
      // An empty slot falls back to the id stored under its own key. A missing key and a stored 0
      // both read as 0 and are written as NO_CHAMPION, so every slot keeps its place in the list.
      const std::string key = ChampionKey(secondFedKey, belt, static_cast<int32_t>(slot));
      const int32_t stored = platform::KeyValueStore::Instance().GetInt(key, 0);
      ids.push_back(stored != 0 ? stored : CloudSaveTexts::NO_CHAMPION);
    }
  }
  return CloudSaveTexts::Join(ids);
}

// The four fixed belts come first, then the two that depend on the chosen federation. Ids are
// joined without belt names, so this order is part of the format.
std::string PlayerController::GetFedChampionsString(bool isFirst) const {
  const TitleMatchType one = isFirst ? champOneType : GetSecondChampOne();
  const TitleMatchType two = isFirst ? champTwoType : GetSecondChampTwo();
  std::vector<int32_t> ids;
  for (TitleMatchType belt :
       {TitleMatchType::WORLD, TitleMatchType::CONTINENTAL, TitleMatchType::LADIES, TitleMatchType::TAG, one, two}) {
    const std::vector<int32_t> holders = GetFedChampion(belt, isFirst);
    ids.insert(ids.end(), holders.begin(), holders.end());
  }
  return CloudSaveTexts::Join(ids);
}

// ---- finisher levels ----

std::string PlayerController::GetFinishersString() const { return CloudSaveTexts::WriteFinishers(myFinishers); }

}  // namespace tuvex
