#pragma once
// An X-factor card: a twist played on a whole match or by one side (run-ins, weapons, botches),
// rolled before the match is rated, with its effects when it passes and when it fails.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/cards/BaseCard.h"
#include "data/cards/WrestlerBaseCard.h"
#include "platform/codecs/XmlObjectReader.h"

namespace tuvex {

class XFactorBaseCard : public BaseCard {
 public:
  enum class Type : int32_t { Match = 0, Side = 1 };

  struct Roll {
    float Rating = 0;
    float Injury = 0;
    float Victim = 0;
    float DQ = 0;
    int32_t Push = 0;
    int32_t Cash = 0;
  };

  static constexpr std::array<platform::XmlEnumMember<Type>, 2> TYPE_NAMES{{
      {"Match", Type::Match},
      {"Side", Type::Side},
  }};

  Type type = Type::Match;
  WrestlerBaseCard::Align characterAlignment = WrestlerBaseCard::Align::Pure_Good;
  bool hardcore = false;
  float backfireRoll = 0;
  float universalRoll = 0;
  Roll pass;
  Roll fail;
  std::string art;
  std::string wrestlers;
  std::string color;
  std::string victoryLine;
  bool isPass = false;
  bool isBackfire = false;

  XFactorBaseCard() { cardType = CardType::XFACTOR; }

  std::string FrontImage() const override { return "XFactor/" + stringID; }
  std::string HeadshotImage() const override { return "XFactor/" + stringID + "_headbig"; }

  // Rolls a match X-factor: pass, then (only after a pass) backfire. Sets isPass and isBackfire.
  void RollDice();
  // Rolls a side X-factor for the side's wrestlers: a listed character makes it pass whatever the
  // first draw said, but the backfire draw still follows.
  void RollDice(const std::vector<std::shared_ptr<WrestlerBaseCard>>& team);

  // Moves two side strengths by the rolled outcome's push: `own` is the side that played the
  // card. A failed card costs its own side, a backfire helps the other side.
  void ApplyPush(int32_t& own, int32_t& other) const;
  // The rolled outcome's change of a match score: eight points per star.
  float RatingTerm() const;

  // Takes the printed values from the catalogue's card of the same id; the last roll stays.
  void CopyPrintedFrom(const XFactorBaseCard& printed);
  void ReadFields(platform::XmlRecord& record);

 private:
  // The backfire draw of a card that passed, and the achievements it counts towards.
  void RollBackfire();
};

}  // namespace tuvex
