/*
 * Turns the XML text of one flavour file into a map of cards, with a fixed table deciding the card
 * type and the default file name. Load looks the class up, hands the shared list reader a hook
 * that adjusts cards, and adds icons to the DataLoader singleton from the finished list.
 */
#include "data/cards/FlavorCardCollection.h"

#include "data/cards/CardCollectionLoad.h"
#include "data/catalogue/DataLoader.h"

namespace tuvex {
namespace {

struct ClassKind {
  std::string_view cardClass;
  CardType kind;
  bool forcesClass;  // tag-team files name their class themselves
  std::string_view file;
};

constexpr ClassKind CLASSES[] = {
    {"TagTeam", CardType::TAG_TEAM, true, "teams.xml"},    {"Couples", CardType::TAG_TEAM, true, "couples.xml"},
    {"Feud", CardType::FACTION_FEUD, false, "feuds.xml"},  {"Merch", CardType::MERCH, false, "merch.xml"},
    {"Blood", CardType::BLOOD_FEUD, false, "blood.xml"},   {"Event", CardType::EVENT, false, "events.xml"},
    {"Sponsor", CardType::SPONSOR, false, "sponsors.xml"},
};

// The pointer leads into the constant table, so it stays valid for the whole run; nullptr means an
// unlisted class, which Load takes as plain flavour.
const ClassKind* FindClass(std::string_view cardClass) {
  for (const auto& entry : CLASSES) {
    if (entry.cardClass == cardClass) return &entry;
  }
  return nullptr;
}

}  // namespace

std::optional<CardMap<FlavorBaseCard>> FlavorCardCollection::Load(std::string_view data, std::string_view cardClass,
                                                                  std::string_view fileName) {
  const ClassKind* kind = FindClass(cardClass);
  if (fileName.empty()) fileName = kind ? kind->file : std::string_view("flavor file");
  platform::XmlObjectReader reader{std::string(fileName)};
  FlavorCardCollection collection;
  DataLoader& loader = DataLoader::Instance();
  const auto classAndFixes = [kind](FlavorBaseCard& card) {
    if (kind && kind->forcesClass) card.cardClass = std::string(kind->cardClass);
    // The heated-rematch card is worth exactly one star whatever its file says.
    if (card.id == 731) card.bonuses.Match = 1.0f;
  };
  if (!LoadCards<FlavorBaseCard>(reader, data, kind ? kind->kind : CardType::FLAVOR, &loader.exclusive,
                                 collection.cardArray, collection.cards, classAndFixes))
    return std::nullopt;
  for (const auto& card : collection.cardArray) {
    if (card->icon > 0) loader.icons.insert(card->icon);
  }
  // The explicit move matters: a member of a local object is not moved implicitly on return, so
  // the map would be copied.
  return std::move(collection.cards);
}

}  // namespace tuvex
