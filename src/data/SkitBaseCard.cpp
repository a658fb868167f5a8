#include "data/SkitBaseCard.h"

#include "platform/XmlObjectReader.h"

namespace tuvex {

void SkitBaseCard::ReadFields(platform::XmlRecord& record) {
  ReadCommonFields(record, *this);
  record.Read("Year", year);
  record.Read("Limit", limit);
  record.Read("WrestlerMin", wrestlerMin);
  record.Read("WrestlerMax", wrestlerMax);
  record.Read("WrestlerType", wrestlerType);
  record.Read("PassCheck", passCheck);
  record.Read("SyncEffect", syncEffect);
  record.ReadRecord("Results", [this](platform::XmlRecord& r) { ReadResults(r, result); });
  record.Read("FirstActiveYear", firstActiveYear);
  record.Read("FinalActiveYear", lastActiveYear);
  record.Read("CostToPlay", costToPlay);
  record.Read("Block", block);
}

}  // namespace tuvex
