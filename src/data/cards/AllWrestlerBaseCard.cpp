/*
 * Copies one character's record into flat fields looked up by name, leaving it to the collection
 * load to decide how many versions they make. No value is checked here: the load asks the record
 * through Failed() before it uses the fields.
 */
#include "data/cards/AllWrestlerBaseCard.h"

#include "platform/codecs/XmlObjectReader.h"

namespace tuvex {

void AllWrestlerBaseCard::ReadFields(platform::XmlRecord& r) {
  const auto& aligns = WrestlerBaseCard::ALIGN_NAMES;
  const auto& statuses = WrestlerBaseCard::STATUS_NAMES;
  r.Read("CNumber", cNumber);
  r.Read("CardA", cardA);
  r.Read("CardB", cardB);
  r.Read("CardC", cardC);
  r.Read("CardD", cardD);
  r.Read("NameA", nameA);
  r.Read("NameB", nameB);
  r.Read("NameC", nameC);
  r.Read("NameD", nameD);
  // The quoted names, spelling included, are the keys looked up in the data, so renaming a member
  // must leave them as they are.
  r.ReadEnum("AllignmentA", allignmentA, aligns);
  r.ReadEnum("AllignmentB", allignmentB, aligns);
  r.ReadEnum("AllignmentC", allignmentC, aligns);
  r.ReadEnum("AllignmentD", allignmentD, aligns);
  r.ReadEnum("StatusA", characterStatusA, statuses);
  r.ReadEnum("StatusB", characterStatusB, statuses);
  // C and D share one status, rarity, cash cost and stats block, hence a single CD value for each.
  r.ReadEnum("StatusCD", characterStatusCD, statuses);
  r.Read("RarityA", rarityA);
  r.Read("RarityB", rarityB);
  r.Read("RarityCD", rarityCD);
  r.Read("CashCostA", cashCostA);
  r.Read("CashCostB", cashCostB);
  r.Read("CashCostCD", cashCostCD);
  r.Read("TypeA", typeA);
  r.Read("TypeB", typeB);
  r.Read("TypeC", typeC);
  r.Read("TypeD", typeD);
  r.ReadRecord("StatsA", [this](platform::XmlRecord& s) { WrestlerBaseCard::ReadStats(s, statsA); });
  r.ReadRecord("StatsB", [this](platform::XmlRecord& s) { WrestlerBaseCard::ReadStats(s, statsB); });
  r.ReadRecord("StatsCD", [this](platform::XmlRecord& s) { WrestlerBaseCard::ReadStats(s, statsCD); });
  r.Read("Height", characterHeight);
  r.Read("Weight", characterWeight);
  r.Read("HomeA", homeA);
  r.Read("HomeB", homeB);
  r.Read("HomeC", homeC);
  r.Read("HomeD", homeD);
  // Finishers and victory lines are read for A and B alone; C and D have none of their own.
  r.Read("FinisherA", finisherA);
  r.Read("FinisherB", finisherB);
  r.Read("VictoryLineA", victoryLineA);
  r.Read("VictoryLineB", victoryLineB);
  r.Read("Hardcore", hardcore);
  r.Read("FactionA", factionA);
  r.Read("FactionB", factionB);
  r.Read("FactionC", factionC);
  r.Read("FactionD", factionD);
  r.Read("BioA", bioA);
  r.Read("BioB", bioB);
  r.Read("BioC", bioC);
  r.Read("BioD", bioD);
  // Kept as text here; the load turns it into the card's flag.
  r.Read("Gender", gender);
}

}  // namespace tuvex
