#include "data/MatchBaseCard.h"

#include "platform/XmlObjectReader.h"

namespace tuvex {

void MatchBaseCard::ReadFields(platform::XmlRecord& record) {
  ReadCommonFields(record, *this);
  record.Read("ForcedDraw", forcedDraw);
  record.Read("CostToPlay", costToPlay);
  record.Read("WrestlerType", wrestlerType);
  record.ReadRecord("Bonuses", [this](platform::XmlRecord& r) { ReadBonuses(r, bonuses); });
  record.ReadRecord("Hardcore", [this](platform::XmlRecord& r) { ReadBonuses(r, hardcore); });
  record.Read("InjuryChance", injuryChance);
  record.Read("ResultsLine", resultsLine);
  record.Read("FemaleResultsLine", femaleResultsLine);
}

}  // namespace tuvex
