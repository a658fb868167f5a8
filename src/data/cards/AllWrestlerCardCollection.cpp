/*
 * Turns the wrestler file into cards in a single pass: each record is read, expanded into one or
 * four versions, and indexed by card id while the character's id lists are collected beside it.
 * Texts are moved from the record into the cards, so the order in which versions are built
 * matters. Failures come in two kinds: a value that does not read, and a repeated id or character,
 * which is remembered and reported after the pass. The shared loader's lists are changed last,
 * once nothing can fail any more.
 */
#include "data/cards/AllWrestlerCardCollection.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <unordered_set>

#include "data/cards/CardCollectionLoad.h"
#include "data/catalogue/DataLoader.h"

namespace tuvex {
namespace {

// A text two versions share: the first takes a copy, the last one the text itself.
struct SharedText {
  // Refers to the record's own text, so a Take() with last set empties the record's field for
  // practical purposes. It must therefore run after the copying Take() of the same text.
  std::string& text;
  bool last;
  std::string Take() const { return last ? std::move(text) : text; }
};

// The values one version takes from its character's record. The texts only this version uses
// are moved out of the record.
struct VersionValues {
  // The references point into the caller's record, so a VersionValues is good for one BuildVersion
  // call while that record is alive.
  int32_t id;
  std::string& name;
  WrestlerBaseCard::Align align;
  WrestlerBaseCard::Status status;
  SharedText rarity;
  int32_t cashCost;
  const WrestlerBaseCard::Stats& stats;
  std::string& type;
  std::string& home;
  SharedText finisher;
  SharedText victoryLine;
  std::string& faction;
  std::string& bio;
};

// The record is const here although v can move texts out of that same record. What is read
// directly from it (number, height, weight, hardcore, gender) is common to the versions and must
// stay unmoved, or later versions would get blanks.
std::shared_ptr<WrestlerBaseCard> BuildVersion(const AllWrestlerBaseCard& record, VersionValues v,
                                               const std::unordered_set<int32_t>& exclusive) {
  auto card = std::make_shared<WrestlerBaseCard>();
  card->id = v.id;
  card->stringID = std::to_string(v.id);
  card->characterNumber = record.cNumber;
  card->cashCost = v.cashCost;
  card->name = std::move(v.name);
  card->characterAllignment = v.align;
  // The current alignment starts out equal to the printed one.
  card->currentCharacterAllignment = v.align;
  card->characterStatus = v.status;
  card->rarity = v.rarity.Take();
  card->stats = v.stats;
  card->wrestlerType = std::move(v.type);
  card->characterHeight = record.characterHeight;
  card->characterWeight = record.characterWeight;
  card->characterHome = std::move(v.home);
  card->characterFinisher = v.finisher.Take();
  card->victoryLine = v.victoryLine.Take();
  card->hardcore = record.hardcore;
  card->faction = std::move(v.faction);
  card->bio = std::move(v.bio);
  // The catalogue's authors write "Female" for a woman; any text but "Male" reads as one.
  card->gender = record.gender == "Male";
  card->cardType = CardType::WRESTLER;
  card->isExclusive = exclusive.count(v.id) != 0;
  return card;
}

// These two character numbers get a single version even when their record names a B.
bool IsLocalCharacter(int32_t characterNumber) { return characterNumber == 10000 || characterNumber == 9995; }

}  // namespace

std::optional<CardMap<WrestlerBaseCard>> AllWrestlerCardCollection::Load(std::string_view data,
                                                                         std::string_view fileName) {
  platform::XmlObjectReader reader{std::string(fileName)};
  AllWrestlerCardCollection collection;
  DataLoader& loader = DataLoader::Instance();
  const std::unordered_set<int32_t> exclusive = IdSet(loader.exclusive);
  // Built aside and handed over only when the whole file has loaded.
  OrderedMap<int32_t, std::vector<int32_t>> gimmicks;
  OrderedMap<int32_t, std::vector<int32_t>> uniqueNames;

  // Each character's versions are built as soon as its record is read, so no record outlives its
  // turn. A repeated id or character is told only once the whole file has read, as a bad value
  // further on is the first thing wrong with such a file.
  enum class Repeat { NONE, ID, CHARACTER };
  // Holds the first repeat met; once it is set, later records are still read but no longer built.
  Repeat repeat = Repeat::NONE;
  std::size_t repeatIndex = 0;
  int32_t repeatValue = 0;
  std::size_t i = 0;
  const auto build = [&](platform::XmlRecord& record) {
    // Counted before any early return, so the index stays the record's position in the file when a
    // repeat is reported.
    const std::size_t index = i++;
    if (index == 0) {
      // Up to four versions a character.
      collection.cards.reserve(4 * reader.ItemCount());
      gimmicks.reserve(reader.ItemCount());
      uniqueNames.reserve(reader.ItemCount());
    }
    AllWrestlerBaseCard r;
    r.ReadFields(record);
    // The fields are read before this test so that a bad value after a repeat is still found.
    if (record.Failed() || repeat != Repeat::NONE) return;
    const bool icon = loader.icons.count(r.cNumber) != 0;
    // Decided before any text is moved, because building B empties nameB and building A already
    // needs the answer. For example, a character that is no icon and has a B name gets four cards,
    // and A must then leave its finisher for C.
    const bool singleVersion = icon || IsLocalCharacter(r.cNumber) || r.nameB.empty();
    std::array<std::shared_ptr<WrestlerBaseCard>, 4> built;
    std::size_t count = 0;
    built[count++] = BuildVersion(r,
                                  {r.cardA,
                                   r.nameA,
                                   r.allignmentA,
                                   r.characterStatusA,
                                   {r.rarityA, true},
                                   r.cashCostA,
                                   r.statsA,
                                   r.typeA,
                                   r.homeA,
                                   {r.finisherA, singleVersion},
                                   {r.victoryLineA, singleVersion},
                                   r.factionA,
                                   r.bioA},
                                  exclusive);
    // Icons are single-version, so A is the character's one card whenever this is true.
    built[0]->isIcon = icon;
    if (!singleVersion) {
      // C borrows A's finisher and victory line, D borrows B's; C and D share one printed tier.
      built[count++] = BuildVersion(r,
                                    {r.cardB,
                                     r.nameB,
                                     r.allignmentB,
                                     r.characterStatusB,
                                     {r.rarityB, true},
                                     r.cashCostB,
                                     r.statsB,
                                     r.typeB,
                                     r.homeB,
                                     {r.finisherB, false},
                                     {r.victoryLineB, false},
                                     r.factionB,
                                     r.bioB},
                                    exclusive);
      // C is the last to use A's finisher and victory line, so it moves them, but it copies the
      // shared rarity because D still needs it.
      built[count++] = BuildVersion(r,
                                    {r.cardC,
                                     r.nameC,
                                     r.allignmentC,
                                     r.characterStatusCD,
                                     {r.rarityCD, false},
                                     r.cashCostCD,
                                     r.statsCD,
                                     r.typeC,
                                     r.homeC,
                                     {r.finisherA, true},
                                     {r.victoryLineA, true},
                                     r.factionC,
                                     r.bioC},
                                    exclusive);
      // D comes last and moves what remains: the shared rarity and B's finisher and victory line.
      built[count++] = BuildVersion(r,
                                    {r.cardD,
                                     r.nameD,
                                     r.allignmentD,
                                     r.characterStatusCD,
                                     {r.rarityCD, true},
                                     r.cashCostCD,
                                     r.statsCD,
                                     r.typeD,
                                     r.homeD,
                                     {r.finisherB, true},
                                     {r.victoryLineB, true},
                                     r.factionD,
                                     r.bioD},
                                    exclusive);
    }

    // Covers just the filled slots; for a single version the other three are null.
    const std::span<const std::shared_ptr<WrestlerBaseCard>> versions(built.data(), count);
    std::vector<int32_t> ids;
    ids.reserve(versions.size());
    for (const auto& card : versions) {
      // Also catches one character giving two of its versions the same id. Cards already added
      // stay in the collection, which is dropped when the load fails.
      if (!collection.cards.Add(card->id, card)) {
        repeat = Repeat::ID;
        repeatIndex = index;
        repeatValue = card->id;
        return;
      }
      ids.push_back(card->id);
    }
    // Single-version characters are listed too, with one id.
    if (!gimmicks.Add(r.cNumber, std::move(ids))) {
      repeat = Repeat::CHARACTER;
      repeatIndex = index;
      repeatValue = r.cNumber;
      return;
    }
    // Such characters get no uniqueNames entry from this file.
    if (singleVersion) return;

    // Per distinct printed name, the first version that bears it: the name chooser's list.
    std::vector<int32_t> named;
    // Compares the cards' names, as the record's were moved away. Names X, Y, X, Z with ids 1, 2,
    // 3, 4 give 1, 2, 4: the third card finds X before it and is skipped.
    for (auto card = versions.begin(); card != versions.end(); ++card) {
      const auto sameName = [&card](const auto& other) { return other->name == (*card)->name; };
      if (std::none_of(versions.begin(), card, sameName)) named.push_back((*card)->id);
    }
    // The result needs no check: the same number was just added to gimmicks, so it cannot be here
    // already.
    uniqueNames.Add(r.cNumber, std::move(named));
  };
  // A failed read takes precedence over a remembered repeat.
  if (!reader.ReadItems(data, CATALOGUE_ROOT, CARD_ITEM, build)) return std::nullopt;
  if (repeat == Repeat::ID) {
    FailRepeatedId(reader, repeatIndex, repeatValue);
    return std::nullopt;
  }
  if (repeat == Repeat::CHARACTER) {
    FailRepeatedCharacter(reader, repeatIndex, repeatValue);
    return std::nullopt;
  }

  // Merges by character: a list already held is replaced, and characters absent from this file
  // keep theirs.
  for (auto& [number, ids] : gimmicks) {
    if (auto* existing = loader.gimmicks.Find(number))
      *existing = std::move(ids);
    else
      loader.gimmicks.Add(number, std::move(ids));
  }
  for (auto& [number, ids] : uniqueNames) {
    if (auto* existing = loader.uniqueNames.Find(number))
      *existing = std::move(ids);
    else
      loader.uniqueNames.Add(number, std::move(ids));
  }
  return std::move(collection.cards);
}

}  // namespace tuvex
