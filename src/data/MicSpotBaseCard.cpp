#include "data/MicSpotBaseCard.h"

#include "platform/XmlObjectReader.h"

namespace tuvex {

void MicSpotBaseCard::ReadFields(platform::XmlRecord& record) {
  ReadCommonFields(record, *this);
  record.Read("Year", year);
  record.Read("Limit", limit);
  record.Read("WrestlerMin", wrestlerMin);
  record.Read("WrestlerMax", wrestlerMax);
  record.Read("PassCheck", passCheck);
  record.Read("SyncEffect", syncEffect);
  record.ReadRecord("TypesBonus", [this](platform::XmlRecord& r) {
    r.Read("TypeBonusA", bonuses.TypeBonusA);
    r.Read("TypeBonusB", bonuses.TypeBonusB);
    r.Read("MaxOut", bonuses.MaxOut);
  });
  record.ReadRecord("Results", [this](platform::XmlRecord& r) { ReadResults(r, result); });
  record.Read("FirstActiveYear", firstActiveYear);
  record.Read("FinalActiveYear", lastActiveYear);
  record.Read("CostToPlay", costToPlay);
  record.Read("Block", block);
}

}  // namespace tuvex
