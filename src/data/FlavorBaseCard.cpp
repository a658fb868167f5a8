#include "data/FlavorBaseCard.h"

#include "platform/XmlObjectReader.h"

namespace tuvex {

void FlavorBaseCard::ReadFields(platform::XmlRecord& record) {
  ReadCommonFields(record, *this);
  record.Read("CardClass", cardClass);
  record.Read("Requirements", requirements);
  record.ReadRecord("Bonuses", [this](platform::XmlRecord& r) { ReadBonuses(r, bonuses); });
  record.ReadRecord("WrestlerBonuses", [this](platform::XmlRecord& r) { ReadBonuses(r, wrestlerBonuses); });
  record.ReadRecord("UnlockRequirements", [this](platform::XmlRecord& r) {
    r.Read("CardA", unlockRequirements.CardA);
    r.Read("CardB", unlockRequirements.CardB);
    r.Read("MaxOut", unlockRequirements.MaxOut);
  });
  record.ReadEnum("Alignment", characterAlignment, WrestlerBaseCard::kAlignNames);
  record.ReadEnum("Status", characterStatus, WrestlerBaseCard::kStatusNames);
  record.Read("Type", characterType);
  record.Read("ManagerFocus", managerFocus);
  record.Read("RegVersion", regVersion);
  record.Read("BlockManager", blockManager);
  record.ReadList("MerchCash", merchCash);
  record.Read("Finisher", finisher);
  record.Read("VictoryLine", victoryLine);
}

}  // namespace tuvex
