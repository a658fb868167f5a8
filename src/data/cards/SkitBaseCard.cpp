#include "data/cards/SkitBaseCard.h"

#include <algorithm>
#include <initializer_list>

#include "data/catalogue/DataLoader.h"
#include "data/cards/FlavorBaseCard.h"
#include "data/seams/IPlayerController.h"
#include "data/rules/RatingRules.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/codecs/XmlObjectReader.h"

namespace tuvex {
namespace {

// A celebrity's segment is never rated below this, and a failed one never passes.
constexpr int32_t CELEBRITY_FLOOR = 16;
// From this score up a skit passes whatever the draw said.
constexpr int32_t SAFE_SCORE = 12;
// What a failed skit loses.
constexpr int32_t FAIL_PENALTY = 10;

}  // namespace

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


bool SkitBaseCard::IsActiveNow() const { return RatingRules::IsActiveInYear(firstActiveYear, lastActiveYear); }

int32_t SkitBaseCard::BonusManager(const std::vector<std::shared_ptr<WrestlerBaseCard>>& team,
                                   const FlavorBaseCard* flavor) const {
  if (!flavor) return 0;
  return RatingRules::FocusBonus(team, *flavor, flavor->wrestlerBonuses.Pop);
}

int32_t SkitBaseCard::CheckFaction(std::span<const int32_t> ids) const {
  FactionTally tally(FactionTally::TieOrder::HIGHER_ID);
  const DataLoader& loader = DataLoader::Instance();
  for (const int32_t cardId : ids) {
    const WrestlerBaseCard* wrestler = loader.FindWrestler(cardId);
    RatingRules::AddTalkFactions(tally, cardId, wrestler ? std::string_view{wrestler->faction} : std::string_view{});
  }
  return tally.TopShared(static_cast<int32_t>(ids.size())) ? 1 : 0;
}

int32_t SkitBaseCard::RateSkit(const std::vector<std::shared_ptr<WrestlerBaseCard>>& wrestlers,
                               const FlavorBaseCard* flavorCard, std::vector<int32_t>& wrestlerRatings,
                               std::vector<Segment::ResultBonus>& bonusList) {
  using BonusType = Segment::BonusType;
  bonusList = {};
  wrestlerRatings.assign(wrestlers.size(), 0);
  const std::set<int32_t>& debuts = IPlayerController::Instance().DebutBonus();
  // The manager's focus is the same for every wrestler of the segment: ask the store once.
  const int32_t flavorBonus = flavorCard ? flavorCard->bonuses.Pop + BonusManager(wrestlers, flavorCard) : 0;
  bool suited = false;
  int32_t total = 0;
  for (std::size_t i = 0; i < wrestlers.size(); ++i) {
    if (!wrestlers[i]) continue;
    WrestlerBaseCard& w = *wrestlers[i];
    const auto index = static_cast<int32_t>(i);
    int32_t perf = 0;
    int32_t rating = RatingRules::TalkRating(w.CurrentPop(), w.MaxPop(), perf);
    if (debuts.count(w.id) != 0) rating += 10;
    if (IsCelebrity() || wrestlerType.find(w.WrestlerType()) != std::string::npos) {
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
    w.IncreasePopRating(perf);
    wrestlerRatings[i] = rating;
    total += rating;
  }
  if (wrestlers.empty()) {
    lastCheckPassed = false;
    return 0;
  }
  float score = static_cast<float>(total) / static_cast<float>(wrestlers.size());
  score += static_cast<float>(FactionBonus(wrestlers));
  score += static_cast<float>(RatingRules::TalkVenueBonus(wrestlers));

  int32_t s = RatingRules::Swing(score);
  if (IsCelebrity() && s < CELEBRITY_FLOOR) s = CELEBRITY_FLOOR;
  const float r = platform::RandomFraction();
  if (s < SAFE_SCORE && !suited && r > 0.5f) {
    s = std::max(s - FAIL_PENALTY, 0);
    lastCheckPassed = false;
  } else {
    lastCheckPassed = true;
  }
  return s;
}

int32_t SkitBaseCard::FactionBonus(const std::vector<std::shared_ptr<WrestlerBaseCard>>& wrestlers) const {
  // The injury skits stage a beat-down: the attackers (the first wrestlers) and the victims (the
  // rest) are judged as groups of their own.
  const auto group = [this, &wrestlers](std::initializer_list<std::size_t> positions) -> int32_t {
    std::vector<int32_t> ids;
    for (const std::size_t position : positions) {
      if (position >= wrestlers.size() || !wrestlers[position]) {
        platform::LogWarning("Skit {} booked without a wrestler at position {}: no faction bonus for that group", id,
                             position);
        return 0;
      }
      ids.push_back(wrestlers[position]->id);
    }
    return CheckFaction(ids);
  };
  switch (id) {
    case 292:
      return 0;
    case 293:
      return group({1, 2});
    case 294:
      return group({0, 1}) == 1 ? 1 : group({2, 3});
    case 295:
      return group({0, 1}) == 1 ? 1 : group({2, 3, 4});
    case 296:
      return group({0, 1, 2}) == 1 ? 1 : group({3, 4, 5});
    default:
      return RatingRules::TalkTally(wrestlers).TopShared(wrestlerMax) ? 1 : 0;
  }
}

void SkitBaseCard::CopyPrintedFrom(const SkitBaseCard& printed) {
  BaseCard::CopyPrintedFrom(printed);
  icon = printed.icon;
  year = printed.year;
  limit = printed.limit;
  wrestlerMin = printed.wrestlerMin;
  wrestlerMax = printed.wrestlerMax;
  wrestlerType = printed.wrestlerType;
  passCheck = printed.passCheck;
  syncEffect = printed.syncEffect;
  result = printed.result;
  firstActiveYear = printed.firstActiveYear;
  lastActiveYear = printed.lastActiveYear;
  costToPlay = printed.costToPlay;
  block = printed.block;
}

}  // namespace tuvex
