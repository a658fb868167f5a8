#include "player/SavedCardList.h"

#include "data/cards/FlavorBaseCard.h"
#include "data/cards/MatchBaseCard.h"
#include "data/cards/MicSpotBaseCard.h"
#include "data/cards/SkitBaseCard.h"
#include "data/cards/VenueBaseCard.h"
#include "data/cards/WrestlerBaseCard.h"
#include "data/cards/XFactorBaseCard.h"

namespace tuvex {
namespace {

using platform::BinaryReader;
using platform::BinaryWriter;

constexpr std::string_view WRESTLER_RECORD = "WrestlerCard";
constexpr std::string_view VENUE_RECORD = "VenueCard";
constexpr std::string_view MATCH_RECORD = "MatchCard";
constexpr std::string_view MIC_SPOT_RECORD = "MicSpotCard";
constexpr std::string_view SKIT_RECORD = "SkitCard";
constexpr std::string_view XFACTOR_RECORD = "XFactorCard";
constexpr std::string_view FLAVOR_RECORD = "FlavorCard";
constexpr std::string_view PLAIN_RECORD = "Card";

void WriteBase(BinaryWriter& w, const BaseCard& card) {
  w.Write(card.id);
  w.Write(card.icon);
  w.Write(card.cardType);
}

// The card's kind value must be one of its record's group: a wrestler record always holds a
// wrestler, so the rebuild never meets a card object of the wrong class.
bool ReadBase(BinaryReader& r, BaseCard& card, SavedCardList::Group group) {
  card.id = r.Read<int32_t>();
  card.icon = r.Read<int32_t>();
  const int32_t type = r.Read<int32_t>();
  if (!r.Ok()) return false;
  if (!SavedCardList::IsValidCardType(type) || SavedCardList::GroupOf(static_cast<CardType>(type)) != group) {
    r.Fail();
    return false;
  }
  card.cardType = static_cast<CardType>(type);
  return true;
}

template <class E>
E ReadEnum(BinaryReader& r, int32_t last) {
  const int32_t value = r.Read<int32_t>();
  if (value < 0 || value > last) r.Fail();
  return r.Ok() ? static_cast<E>(value) : E{};
}

void WriteStats(BinaryWriter& w, const WrestlerBaseCard::Stats& s) {
  for (int32_t v : {s.SkillBase, s.MicBase, s.PopBase, s.Push, s.SkillMax, s.MicMax, s.PopMax}) w.Write(v);
}

WrestlerBaseCard::Stats ReadStats(BinaryReader& r) {
  WrestlerBaseCard::Stats s;
  for (int32_t* v : {&s.SkillBase, &s.MicBase, &s.PopBase, &s.Push, &s.SkillMax, &s.MicMax, &s.PopMax})
    *v = r.Read<int32_t>();
  return s;
}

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
    w.BeginRecord(PLAIN_RECORD);
    WriteBase(w, *card);
  }
  w.EndRecord();
}

std::shared_ptr<BaseCard> ReadWrestler(BinaryReader& r) {
  auto c = std::make_shared<WrestlerBaseCard>();
  if (!ReadBase(r, *c, SavedCardList::Group::WRESTLER)) return nullptr;
  c->hardcore = r.Read<bool>();
  c->injured = r.Read<bool>();
  c->injureCount = r.Read<int32_t>();
  c->injureType = r.Read<int32_t>();
  c->injureDuration = r.Read<int32_t>();
  c->currentStats = ReadStats(r);
  using Status = WrestlerBaseCard::Status;
  using Align = WrestlerBaseCard::Align;
  c->currentCharacterStatus = ReadEnum<Status>(r, static_cast<int32_t>(Status::All));
  c->maxCharacterStatus = ReadEnum<Status>(r, static_cast<int32_t>(Status::All));
  c->currentCharacterAllignment = ReadEnum<Align>(r, static_cast<int32_t>(Align::Bad));
  return c;
}

std::shared_ptr<BaseCard> ReadVenue(BinaryReader& r) {
  auto c = std::make_shared<VenueBaseCard>();
  if (!ReadBase(r, *c, SavedCardList::Group::VENUE)) return nullptr;
  c->currentProgress = r.Read<int32_t>();
  c->currentSize = ReadEnum<VenueBaseCard::VenueSize>(r, static_cast<int32_t>(VenueBaseCard::VenueSize::Max));
  return c;
}

template <class Card>
std::shared_ptr<BaseCard> ReadWithCheck(BinaryReader& r, SavedCardList::Group group) {
  auto c = std::make_shared<Card>();
  if (!ReadBase(r, *c, group)) return nullptr;
  if constexpr (std::is_same_v<Card, MicSpotBaseCard> || std::is_same_v<Card, SkitBaseCard>)
    c->lastCheckPassed = r.Read<bool>();
  if constexpr (std::is_same_v<Card, FlavorBaseCard>) {
    c->cardClass = r.Read<std::string>();
    c->CardC = r.Read<int32_t>();
  }
  return c;
}

std::shared_ptr<BaseCard> ReadCard(BinaryReader& r) {
  if (r.ReadNull()) return nullptr;
  const auto peeked = r.PeekRecordName();
  if (!peeked) {
    r.Fail();
    return nullptr;
  }
  const std::string name(*peeked);
  if (!r.BeginRecord(name)) return nullptr;
  std::shared_ptr<BaseCard> card;
  using G = SavedCardList::Group;
  if (name == WRESTLER_RECORD) card = ReadWrestler(r);
  else if (name == VENUE_RECORD) card = ReadVenue(r);
  else if (name == MATCH_RECORD) card = ReadWithCheck<MatchBaseCard>(r, G::MATCH);
  else if (name == MIC_SPOT_RECORD) card = ReadWithCheck<MicSpotBaseCard>(r, G::MIC_SPOT);
  else if (name == SKIT_RECORD) card = ReadWithCheck<SkitBaseCard>(r, G::SKIT);
  else if (name == XFACTOR_RECORD) card = ReadWithCheck<XFactorBaseCard>(r, G::XFACTOR);
  else if (name == FLAVOR_RECORD) card = ReadWithCheck<FlavorBaseCard>(r, G::FLAVOR);
  else if (name == PLAIN_RECORD) card = ReadWithCheck<BaseCard>(r, G::PLAIN);
  else r.Fail();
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

std::optional<SavedCardList> SavedCardList::Read(BinaryReader& reader) {
  SavedCardList out;
  out.cards = reader.ReadList<std::shared_ptr<BaseCard>>(ReadCard);
  if (!reader.Ok()) return std::nullopt;
  return out;
}

}  // namespace tuvex
