/*
 * Rolls an X-factor card's outcome, turns it into push and rating changes, and fills the card from
 * XML or from another card. RollDice leaves its result in isPass and isBackfire, which ApplyPush
 * and RatingTerm read, so a roll has to come first: on a card never rolled both are false and it
 * counts as failed.
 */
#include "data/cards/XFactorBaseCard.h"

#include <string_view>

#include "data/seams/IPlayerController.h"
#include "platform/core/Random.h"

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

// Whether one comma-separated entry of the list is exactly the character number in decimal.
bool ListsCharacter(std::string_view list, int32_t characterNumber) {
  // Whole entries are compared: in "7,12" character 12 is listed, but 1 and 2 are not. Blanks are
  // not trimmed, so "7, 12" does not list 12.
  const std::string number = std::to_string(characterNumber);
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = list.find(',', start);
    const std::size_t end = comma == std::string_view::npos ? list.size() : comma;
    if (list.substr(start, end - start) == number) return true;
    if (comma == std::string_view::npos) return false;
    start = comma + 1;
  }
}

}  // namespace

void XFactorBaseCard::RollDice() {
  isPass = platform::RandomFraction() <= universalRoll;
  if (!isPass) {
    // Clears a backfire left by an earlier roll, since only a card that passed can backfire.
    isBackfire = false;
    return;
  }
  RollBackfire();
}

void XFactorBaseCard::RollDice(const std::vector<std::shared_ptr<WrestlerBaseCard>>& team) {
  isPass = platform::RandomFraction() <= universalRoll;
  if (!wrestlers.empty()) {
    for (const auto& wrestler : team) {
      if (!wrestler || !ListsCharacter(wrestlers, wrestler->characterNumber)) continue;
      isPass = true;
      break;
    }
  }
  if (!isPass) {
    isBackfire = false;
    return;
  }
  RollBackfire();
}

void XFactorBaseCard::RollBackfire() {
  isBackfire = platform::RandomFraction() <= backfireRoll;
  IPlayerController& player = IPlayerController::Instance();
  // Counted before the backfire is looked at, because a card that backfires has still passed.
  player.CheckProgressAchievement(AchievementType::XfactorPass);
  if (isBackfire) player.CheckProgressAchievement(AchievementType::XfactorFail);
}

// With pass.Push 3 and fail.Push -2, a clean pass gives own +3, a backfire gives other +3 and a
// failure gives own -2. The values are only added, so their sign comes from the card's data.
void XFactorBaseCard::ApplyPush(int32_t& own, int32_t& other) const {
  if (!isPass) {
    own += fail.Push;
  } else if (isBackfire) {
    other += pass.Push;
  } else {
    own += pass.Push;
  }
}

// A backfire still takes pass.Rating: 0.5 there gives 4 points.
float XFactorBaseCard::RatingTerm() const { return 8.0f * (isPass ? pass.Rating : fail.Rating); }

void XFactorBaseCard::ReadFields(platform::XmlRecord& record) {
  ReadCommonFields(record, *this);
  record.ReadEnum("Type", type, TYPE_NAMES);
  // The key has to match the spelling used in the XML records.
  record.ReadEnum("Allignment", characterAlignment, WrestlerBaseCard::ALIGN_NAMES);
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

void XFactorBaseCard::CopyPrintedFrom(const XFactorBaseCard& printed) {
  BaseCard::CopyPrintedFrom(printed);
  rarity = printed.rarity;
  type = printed.type;
  characterAlignment = printed.characterAlignment;
  hardcore = printed.hardcore;
  backfireRoll = printed.backfireRoll;
  universalRoll = printed.universalRoll;
  pass = printed.pass;
  fail = printed.fail;
  art = printed.art;
  wrestlers = printed.wrestlers;
  color = printed.color;
  victoryLine = printed.victoryLine;
}

}  // namespace tuvex
