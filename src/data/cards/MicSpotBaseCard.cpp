#include "data/cards/MicSpotBaseCard.h"

#include <algorithm>

#include "data/cards/FlavorBaseCard.h"
#include "data/seams/IPlayerController.h"
#include "data/rules/RatingRules.h"
#include "platform/core/Random.h"
#include "platform/codecs/XmlObjectReader.h"

namespace tuvex {

// A celebrity's segment is never rated below this, and a failed one never passes.
constexpr int32_t CELEBRITY_FLOOR = 16;
// From this score up a mic spot passes whatever its check said.
constexpr int32_t SAFE_SCORE = 12;
// What a failed mic spot loses.
constexpr int32_t FAIL_PENALTY = 4;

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


bool MicSpotBaseCard::IsActiveNow() const { return RatingRules::IsActiveInYear(firstActiveYear, lastActiveYear); }

int32_t MicSpotBaseCard::BonusManager(const std::vector<std::shared_ptr<WrestlerBaseCard>>& team,
                                      const FlavorBaseCard* flavor) const {
  if (!flavor) return 0;
  return RatingRules::FocusBonus(team, *flavor, flavor->wrestlerBonuses.Mic);
}

bool MicSpotBaseCard::GetPassCheck() const {
  if (passCheck == "EASY") return true;
  if (passCheck == "MEDIUM") return platform::RandomFraction() <= 0.75f;
  if (passCheck == "HARD") return platform::RandomFraction() <= 0.5f;
  return false;
}

int32_t MicSpotBaseCard::RateMicSpot(const std::vector<std::shared_ptr<WrestlerBaseCard>>& wrestlers,
                                     const FlavorBaseCard* flavorCard, std::vector<int32_t>& wrestlerRatings,
                                     std::vector<Segment::ResultBonus>& bonusList) {
  using BonusType = Segment::BonusType;
  bonusList = {};
  wrestlerRatings.assign(wrestlers.size(), 0);
  const std::set<int32_t>& debuts = IPlayerController::Instance().DebutBonus();
  // The manager's focus is the same for every wrestler of the segment: ask the store once.
  const int32_t flavorBonus = flavorCard ? flavorCard->bonuses.Mic + BonusManager(wrestlers, flavorCard) : 0;
  bool suited = false;
  int32_t total = 0;
  for (std::size_t i = 0; i < wrestlers.size(); ++i) {
    if (!wrestlers[i]) continue;
    WrestlerBaseCard& w = *wrestlers[i];
    const auto index = static_cast<int32_t>(i);
    int32_t perf = 0;
    int32_t rating = RatingRules::TalkRating(w.CurrentMic(), w.MaxMic(), perf);
    // A debut is a big moment whatever the wrestler can do on the mic.
    if (debuts.count(w.id) != 0) rating += 10;
    const std::string type = IsCelebrity() ? std::string{} : w.WrestlerType();
    if (IsCelebrity() || type == bonuses.TypeBonusA || type == bonuses.TypeBonusB) {
      rating += 1;
      perf += 1;
      suited = true;
      bonusList.push_back({BonusType::Wrestler, false, index, w.id, 1});
    }
    if (flavorCard) {
      rating += flavorBonus;
      perf += flavorBonus;
      if (flavorBonus > 0) bonusList.push_back({BonusType::Flavor, false, index, flavorCard->id, static_cast<float>(flavorBonus)});
    }
    w.IncreaseMicRating(perf);
    wrestlerRatings[i] = rating;
    total += rating;
  }
  if (wrestlers.empty()) {
    lastCheckPassed = false;
    return 0;
  }
  float score = static_cast<float>(total) / static_cast<float>(wrestlers.size());
  // A faction bonus needs the whole card's worth of one faction on the mic.
  if (RatingRules::TalkTally(wrestlers).TopShared(wrestlerMax)) score += 1;
  score += static_cast<float>(RatingRules::TalkVenueBonus(wrestlers));

  int32_t s = RatingRules::Swing(score);
  if (IsCelebrity() && s < CELEBRITY_FLOOR) s = CELEBRITY_FLOOR;
  const bool passed = GetPassCheck();
  if (s < SAFE_SCORE && !suited && !passed) {
    s = std::max(s - FAIL_PENALTY, 0);
    lastCheckPassed = false;
  } else {
    lastCheckPassed = true;
  }
  return s;
}

void MicSpotBaseCard::CopyPrintedFrom(const MicSpotBaseCard& printed) {
  BaseCard::CopyPrintedFrom(printed);
  icon = printed.icon;
  year = printed.year;
  limit = printed.limit;
  wrestlerMin = printed.wrestlerMin;
  wrestlerMax = printed.wrestlerMax;
  passCheck = printed.passCheck;
  syncEffect = printed.syncEffect;
  bonuses = printed.bonuses;
  result = printed.result;
  firstActiveYear = printed.firstActiveYear;
  lastActiveYear = printed.lastActiveYear;
  costToPlay = printed.costToPlay;
  block = printed.block;
}

}  // namespace tuvex
