/*
 * Stores each card as a named record in the binary encoding and rebuilds the card from it.
 * WriteCard picks the record by the card's C++ class and ReadCard picks the class by the record's
 * name, so the two chains, and the order of the fields within each record, must agree. The shared
 * fields go first through WriteBase and ReadBase, and the values that change in play follow. A
 * failure is carried in the reader's state: ReadCard gives up one entry, and SavedCardList::Read
 * counts it or, when the list itself is broken, returns nothing.
 */
#include "player/SavedCardList.h"

#include "data/cards/FlavorBaseCard.h"
#include "data/cards/MatchBaseCard.h"
#include "data/cards/MicSpotBaseCard.h"
#include "data/cards/SkitBaseCard.h"
#include "data/cards/VenueBaseCard.h"
#include "data/cards/WrestlerBaseCard.h"
#include "data/cards/XFactorBaseCard.h"
#include "platform/core/Log.h"

namespace tuvex {
namespace {

using platform::BinaryReader;
using platform::BinaryWriter;

// These names are part of the stored data. ReadCard compares them exactly and fails the entry on a
// name it does not know, so renaming one would make cards saved under the old name count as
// skipped.
constexpr std::string_view WRESTLER_RECORD = "WrestlerCard";
constexpr std::string_view VENUE_RECORD = "VenueCard";
constexpr std::string_view MATCH_RECORD = "MatchCard";
constexpr std::string_view MIC_SPOT_RECORD = "MicSpotCard";
constexpr std::string_view SKIT_RECORD = "SkitCard";
constexpr std::string_view XFACTOR_RECORD = "XFactorCard";
constexpr std::string_view FLAVOR_RECORD = "FlavorCard";
constexpr std::string_view PLAIN_RECORD = "Card";

// The order must match ReadBase. All three values are read back as int32_t, so a swap on one side
// only would put numbers into the wrong fields.
void WriteBase(BinaryWriter& w, const BaseCard& card) {
  w.Write(card.id);
  w.Write(card.icon);
  w.Write(card.cardType);
}

// Reads the kind as stored whatever the record: the writer stores any card object with its own
// kind, so the reader takes back every kind the writer can write. A card whose class does not
// fit its kind's group is then simply not refreshed (the rebuild looks for its class). A value
// that is no kind at all reads as the kind a card of this record starts with.
void ReadBase(BinaryReader& r, BaseCard& card, CardType recordKind) {
  card.id = r.Read<int32_t>();
  card.icon = r.Read<int32_t>();
  const int32_t type = r.Read<int32_t>();
  // After a failed read the numbers above mean nothing, so the kind is neither judged nor logged;
  // ReadCard drops the card at its final check.
  if (!r.Ok()) return;
  if (SavedCardList::IsValidCardType(type)) {
    card.cardType = static_cast<CardType>(type);
    return;
  }
  platform::Log("saved card {} has the kind {}: read as {}", card.id, type, static_cast<int32_t>(recordKind));
  card.cardType = recordKind;
}

// An enum value outside its range reads as the field's fresh value; the rest of the card stands.
template <class E>
E ReadEnum(BinaryReader& r, int32_t last, E fallback, int32_t cardId, std::string_view field) {
  // The number is consumed before it is judged, so the fields after it stay aligned even when the
  // fallback is used. The bound is inclusive: with last 2, a stored 2 is kept, while 3 and -1 give
  // the fallback.
  const int32_t value = r.Read<int32_t>();
  if (!r.Ok()) return fallback;
  if (value >= 0 && value <= last) return static_cast<E>(value);
  platform::Log("saved card {} has {} {}: read as {}", cardId, field, value, static_cast<int32_t>(fallback));
  return fallback;
}

// ReadStats lists the same seven fields in the same order; a change to one list needs the same
// change in the other.
void WriteStats(BinaryWriter& w, const WrestlerBaseCard::Stats& s) {
  for (int32_t v : {s.SkillBase, s.MicBase, s.PopBase, s.Push, s.SkillMax, s.MicMax, s.PopMax}) w.Write(v);
}

WrestlerBaseCard::Stats ReadStats(BinaryReader& r) {
  WrestlerBaseCard::Stats s;
  for (int32_t* v : {&s.SkillBase, &s.MicBase, &s.PopBase, &s.Push, &s.SkillMax, &s.MicMax, &s.PopMax})
    *v = r.Read<int32_t>();
  return s;
}

// The class decides the record, not cardType, and the first cast that fits wins. A class derived
// from another one tested here would have to come before its base, or it would be stored as the
// base and lose its own fields.
void WriteCard(BinaryWriter& w, const std::shared_ptr<BaseCard>& card) {
  if (!card) {
    w.WriteNull();
    return;
  }
  if (const auto* c = dynamic_cast<const WrestlerBaseCard*>(card.get())) {
    w.BeginRecord(WRESTLER_RECORD);
    WriteBase(w, *c);
    w.Write(c->hardcore);
    w.Write(c->injured);
    w.Write(c->injureCount);
    w.Write(c->injureType);
    w.Write(c->injureDuration);
    WriteStats(w, c->currentStats);
    w.Write(c->currentCharacterStatus);
    w.Write(c->maxCharacterStatus);
    w.Write(c->currentCharacterAllignment);
  } else if (const auto* c = dynamic_cast<const VenueBaseCard*>(card.get())) {
    w.BeginRecord(VENUE_RECORD);
    WriteBase(w, *c);
    w.Write(c->currentProgress);
    w.Write(c->currentSize);
  } else if (const auto* c = dynamic_cast<const MatchBaseCard*>(card.get())) {
    w.BeginRecord(MATCH_RECORD);
    WriteBase(w, *c);
  } else if (const auto* c = dynamic_cast<const MicSpotBaseCard*>(card.get())) {
    w.BeginRecord(MIC_SPOT_RECORD);
    WriteBase(w, *c);
    w.Write(c->lastCheckPassed);
  } else if (const auto* c = dynamic_cast<const SkitBaseCard*>(card.get())) {
    w.BeginRecord(SKIT_RECORD);
    WriteBase(w, *c);
    w.Write(c->lastCheckPassed);
  } else if (const auto* c = dynamic_cast<const XFactorBaseCard*>(card.get())) {
    w.BeginRecord(XFACTOR_RECORD);
    WriteBase(w, *c);
  } else if (const auto* c = dynamic_cast<const FlavorBaseCard*>(card.get())) {
    w.BeginRecord(FLAVOR_RECORD);
    WriteBase(w, *c);
    w.Write(c->cardClass);
    w.Write(c->CardC);
  } else {
    // A card of no class above keeps only its id, icon and kind.
    w.BeginRecord(PLAIN_RECORD);
    WriteBase(w, *card);
  }
  w.EndRecord();
}

std::shared_ptr<BaseCard> ReadWrestler(BinaryReader& r) {
  auto c = std::make_shared<WrestlerBaseCard>();
  // One default-built card, made on the first call, supplies the starting kind and the fallbacks
  // for the enum fields below, so they follow the class's own defaults.
  static const WrestlerBaseCard fresh;
  ReadBase(r, *c, fresh.cardType);
  c->hardcore = r.Read<bool>();
  c->injured = r.Read<bool>();
  c->injureCount = r.Read<int32_t>();
  c->injureType = r.Read<int32_t>();
  c->injureDuration = r.Read<int32_t>();
  c->currentStats = ReadStats(r);
  using Status = WrestlerBaseCard::Status;
  using Align = WrestlerBaseCard::Align;
  // The range check relies on All being the last Status, as the one further down relies on Bad
  // being the last Align. A value added after either would read back as the fallback until the
  // bound is moved.
  constexpr int32_t lastStatus = static_cast<int32_t>(Status::All);
  c->currentCharacterStatus = ReadEnum(r, lastStatus, fresh.currentCharacterStatus, c->id, "status");
  c->maxCharacterStatus = ReadEnum(r, lastStatus, fresh.maxCharacterStatus, c->id, "top status");
  c->currentCharacterAllignment =
      ReadEnum(r, static_cast<int32_t>(Align::Bad), fresh.currentCharacterAllignment, c->id, "alignment");
  return c;
}

// Any size is taken as stored: the rebuild leaves the capacity of a size it does not know as it
// is, and the upgrade goes no further from one.
std::shared_ptr<BaseCard> ReadVenue(BinaryReader& r) {
  auto c = std::make_shared<VenueBaseCard>();
  ReadBase(r, *c, CardType::VENUE);
  c->currentProgress = r.Read<int32_t>();
  c->currentSize = static_cast<VenueBaseCard::VenueSize>(r.Read<int32_t>());
  return c;
}

template <class Card>
std::shared_ptr<BaseCard> ReadOtherKind(BinaryReader& r, CardType recordKind) {
  auto c = std::make_shared<Card>();
  ReadBase(r, *c, recordKind);
  // The branches must be if constexpr: for a Card without these members the body is discarded,
  // where a plain if would not compile.
  if constexpr (std::is_same_v<Card, MicSpotBaseCard> || std::is_same_v<Card, SkitBaseCard>)
    c->lastCheckPassed = r.Read<bool>();
  if constexpr (std::is_same_v<Card, FlavorBaseCard>) {
    c->cardClass = r.Read<std::string>();
    c->CardC = r.Read<int32_t>();
  }
  return c;
}

// One card; on failure the reader is failed, and the list steps over just this entry.
std::shared_ptr<BaseCard> ReadCard(BinaryReader& r) {
  if (r.ReadNull()) return nullptr;
  const auto peeked = r.PeekRecordName();
  if (!peeked) {
    r.Fail();
    return nullptr;
  }
  // The name is copied because BeginRecord moves the reader on, and the comparisons below still
  // need it.
  const std::string name(*peeked);
  if (!r.BeginRecord(name)) return nullptr;
  std::shared_ptr<BaseCard> card;
  if (name == WRESTLER_RECORD)
    card = ReadWrestler(r);
  else if (name == VENUE_RECORD)
    card = ReadVenue(r);
  else if (name == MATCH_RECORD)
    card = ReadOtherKind<MatchBaseCard>(r, CardType::MATCH);
  else if (name == MIC_SPOT_RECORD)
    card = ReadOtherKind<MicSpotBaseCard>(r, CardType::MIC_SPOT);
  else if (name == SKIT_RECORD)
    card = ReadOtherKind<SkitBaseCard>(r, CardType::SKIT);
  else if (name == XFACTOR_RECORD)
    card = ReadOtherKind<XFactorBaseCard>(r, CardType::XFACTOR);
  else if (name == FLAVOR_RECORD)
    card = ReadOtherKind<FlavorBaseCard>(r, CardType::FLAVOR);
  else if (name == PLAIN_RECORD)
    card = ReadOtherKind<BaseCard>(r, CardType::PLACEHOLDER);
  else
    r.Fail();
  // A card may be half filled when a field fails, so it is handed out only if the record closed
  // properly and the reader is still good. An unknown name also ends here, through the Fail above.
  if (!r.EndRecord() || !r.Ok()) return nullptr;
  return card;
}

}  // namespace

SavedCardList::Group SavedCardList::GroupOf(CardType type) {
  switch (type) {
    case CardType::WRESTLER: return Group::WRESTLER;
    case CardType::VENUE: return Group::VENUE;
    case CardType::MATCH: return Group::MATCH;
    case CardType::MIC_SPOT: return Group::MIC_SPOT;
    case CardType::SKIT: return Group::SKIT;
    case CardType::XFACTOR: return Group::XFACTOR;
    // Seven kinds share the one flavor class, so a SPONSOR card, for example, belongs to
    // Group::FLAVOR.
    case CardType::FLAVOR:
    case CardType::EVENT:
    case CardType::SPONSOR:
    case CardType::MERCH:
    case CardType::TAG_TEAM:
    case CardType::FACTION_FEUD:
    case CardType::BLOOD_FEUD: return Group::FLAVOR;
    default: return Group::PLAIN;
  }
}

void SavedCardList::Write(BinaryWriter& writer) const { writer.WriteList(cards, WriteCard); }

// Unreadable entries are dropped, so the cards after them move up: five stored entries with the
// third unreadable give four cards and skipped 1. A position in cards is therefore not a stable
// identity.
std::optional<SavedCardList> SavedCardList::Read(BinaryReader& reader) {
  SavedCardList out;
  for (auto& entry : reader.ReadListEntries<std::shared_ptr<BaseCard>>(ReadCard)) {
    if (entry)
      out.cards.push_back(std::move(*entry));
    else
      ++out.skipped;
  }
  if (!reader.Ok()) return std::nullopt;
  return out;
}

}  // namespace tuvex
