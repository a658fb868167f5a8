#pragma once
// What every card has, whatever its kind: id, name, price, rarity and kind, the overridable
// queries that booking, shops and card views ask of any card, and the predicates for the few
// special cards whose rules are written into the game.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/cards/CardType.h"

namespace platform {
class XmlRecord;
}

namespace tuvex {

class Show;

class BaseCard {
 public:
  struct Bonuses {
    int32_t Skill = 0;
    int32_t Mic = 0;
    int32_t Pop = 0;
    int32_t Push = 0;
    float Match = 0;
    int32_t Cash = 0;
  };

  struct Results {
    std::string Pass;
    std::string Fail;
  };

  int32_t id = 0;
  int32_t icon = 0;
  std::string stringID;
  std::string name;
  int32_t cashCost = 0;
  std::string rarity;
  std::string flavorText;
  CardType cardType = CardType::WRESTLER;
  bool isExclusive = false;

  virtual ~BaseCard() = default;

  // Images and sounds are resource keys; an empty key means the card has none.
  virtual int32_t CostToPlay() const;
  virtual bool IsActiveNow() const;
  virtual bool IsActive() const;
  virtual bool IsShopActive() const;
  virtual std::string Name() const;
  virtual std::string IndexName(const std::set<int32_t>& cards) const;
  virtual std::string FrontImage() const;
  virtual std::string SelectedImage() const;
  virtual std::string FrontAnimation() const;
  virtual std::string HeadshotImage() const;
  virtual std::string BlackshotImage() const;
  virtual std::string Sound() const;
  std::string BattleAnimation() const;

  // How many of the last count finished shows this card was played in: the player's own shows,
  // or the given list. Icon cards always give 0.
  int32_t GetShowsPlayed(int32_t count) const;
  int32_t GetShowsPlayed(int32_t count, const std::vector<std::shared_ptr<Show>>& shows) const;

  bool IsAngle() const { return id >= 100000 && id <= 100005; }
  bool IsAngleFirst() const { return id >= 100000 && id <= 100002; }
  bool IsAngleSecond() const { return id >= 100003 && id <= 100005; }
  bool IsDrawSponsor() const { return id >= 589 && id <= 591; }
  bool IsStipulationSponsor() const { return id >= 618 && id <= 623; }
  bool IsHouseMicSpot() const { return id >= 297 && id <= 302; }
  bool IsDuplicate() const { return id == 731; }
  bool IsUpset() const { return id == 745; }
  bool IsSingleChamp() const { return id == 743; }
  bool IsTagChamp() const { return id == 744; }
  bool IsReferee() const { return id == 905; }
  bool IsLoser() const { return id == 904; }
  bool IsCrossover() const { return id == 1258; }
  bool IsCelebrity() const { return id == 782 || id == 783; }

  // The elements every card file shares ("Card", "Icon", "Name", "CashCost", "Rarity", "FlavorText").
  static void ReadCommonFields(platform::XmlRecord& record, BaseCard& card);
  static void ReadBonuses(platform::XmlRecord& record, Bonuses& bonuses);
  static void ReadResults(platform::XmlRecord& record, Results& results);

 protected:
  // Takes the printed face every kind shares (string id, name, price, flavour text) from the
  // catalogue's card. Each kind's own CopyPrintedFrom adds the rest of what it prints; rarity and
  // icon are the kind's to take, since a saved card of some kinds keeps its own.
  void CopyPrintedFrom(const BaseCard& printed);
};

}  // namespace tuvex
