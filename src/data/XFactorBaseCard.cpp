#include "data/XFactorBaseCard.h"

namespace tuvex {
namespace {

void ReadRoll(platform::XmlRecord& record, XFactorBaseCard::Roll& roll) {
  record.Read("Rating", roll.Rating);
  record.Read("Injury", roll.Injury);
  record.Read("Victim", roll.Victim);
  record.Read("DQ", roll.DQ);
  record.Read("Push", roll.Push);
  record.Read("Cash", roll.Cash);
}

}  // namespace

void XFactorBaseCard::ReadFields(platform::XmlRecord& record) {
  ReadCommonFields(record, *this);
  record.ReadEnum("Type", type, kTypeNames);
  record.ReadEnum("Allignment", characterAlignment, WrestlerBaseCard::kAlignNames);
  record.Read("Hardcore", hardcore);
  record.Read("BackfireRoll", backfireRoll);
  record.Read("UniversalRoll", universalRoll);
  record.ReadRecord("Pass", [this](platform::XmlRecord& r) { ReadRoll(r, pass); });
  record.ReadRecord("Fail", [this](platform::XmlRecord& r) { ReadRoll(r, fail); });
  record.Read("Art", art);
  record.Read("Wrestlers", wrestlers);
  record.Read("CrowdColor", color);
  record.Read("VictoryLine", victoryLine);
}

}  // namespace tuvex
