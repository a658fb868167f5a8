/*
 * Rates a mic spot by filling a policy with member-function pointers and lambdas and passing it to
 * TalkSegmentRating::Rate, which skits use too. The card supplies what differs: mic as the rated
 * stat, two suited styles, a faction bonus, a pass check by difficulty and a penalty. ReadFields
 * or CopyPrintedFrom has to fill the card first, because the policy reads its styles, wrestler
 * limit and difficulty. Rating also changes state, as it leaves the pass outcome on the card.
 */
#include "data/cards/MicSpotBaseCard.h"

#include "data/cards/FlavorBaseCard.h"
#include "data/rules/RatingRules.h"
#include "data/rules/TalkSegmentRating.h"
#include "data/seams/IPlayerController.h"
#include "platform/codecs/XmlObjectReader.h"
#include "platform/core/Random.h"

namespace tuvex {

namespace {

// What a failed mic spot loses.
constexpr int32_t FAIL_PENALTY = 4;

}  // namespace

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
  // The record calls this the final year while the field says last; both mean the same end of the
  // booking range.
  record.Read("CostToPlay", costToPlay);
  record.Read("Block", block);
}

int32_t MicSpotBaseCard::BonusManager(const std::vector<std::shared_ptr<WrestlerBaseCard>>& team,
                                      const FlavorBaseCard* flavor) const {
  if (!flavor) return 0;
  return RatingRules::FocusBonus(team, *flavor, flavor->wrestlerBonuses.Mic);
}

bool MicSpotBaseCard::GetPassCheck() const {
  if (passCheck == "EASY") return true;
  // The comparison includes the bound, so a draw of exactly 0.75 still passes.
  if (passCheck == "MEDIUM") return platform::RandomFraction() <= 0.75f;
  if (passCheck == "HARD") return platform::RandomFraction() <= 0.5f;
  return false;
}

// The last parameter is called bonusList because the name bonuses would hide the member that the
// suits lambda compares against.
int32_t MicSpotBaseCard::RateMicSpot(const std::vector<std::shared_ptr<WrestlerBaseCard>>& wrestlers,
                                     const FlavorBaseCard* flavorCard, std::vector<int32_t>& wrestlerRatings,
                                     std::vector<Segment::ResultBonus>& bonusList) {
  const std::set<int32_t>& debuts = IPlayerController::Instance().DebutBonus();
  TalkSegmentRating::Policy policy;
  policy.current = &WrestlerBaseCard::CurrentMic;
  policy.max = &WrestlerBaseCard::MaxMic;
  policy.grow = &WrestlerBaseCard::IncreaseMicRating;
  // The lambdas hold references to this call's arguments, so the policy must not outlive the call.
  policy.flavorBonus = [this, &wrestlers](const FlavorBaseCard& flavor) {
    return flavor.bonuses.Mic + BonusManager(wrestlers, &flavor);
  };
  policy.suits = [this](const WrestlerBaseCard& w) {
    const std::string type = w.WrestlerType();
    return type == bonuses.TypeBonusA || type == bonuses.TypeBonusB;
  };
  // A faction bonus needs the whole card's worth of one faction on the mic.
  policy.factionBonus = [this, &wrestlers] { return RatingRules::TalkTally(wrestlers).TopShared(wrestlerMax) ? 1 : 0; };
  policy.passes = [this] { return GetPassCheck(); };
  policy.failPenalty = FAIL_PENALTY;
  const auto outcome =
      TalkSegmentRating::Rate(*this, wrestlers, flavorCard, debuts, policy, wrestlerRatings, bonusList);
  lastCheckPassed = outcome.passed;
  return outcome.rating;
}

void MicSpotBaseCard::CopyPrintedFrom(const MicSpotBaseCard& printed) {
  TalkBaseCard::CopyPrintedFrom(printed);
  year = printed.year;
  bonuses = printed.bonuses;
}

}  // namespace tuvex
