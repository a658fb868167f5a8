/*
 * Rates a skit through TalkSegmentRating::Rate, with a policy built on pop, the styles named in
 * the card's text and an even chance of passing. The faction bonus is the special part:
 * FactionBonus picks a rule by card id, and for certain skits it splits the wrestlers by slot and
 * sends each group to CheckFaction. Slot order therefore affects the result, and callers must keep
 * it. CheckFaction works from card ids and looks the wrestlers up in the DataLoader, so the
 * catalogue has to be loaded by then.
 */
#include "data/cards/SkitBaseCard.h"

#include <initializer_list>

#include "data/cards/FlavorBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "data/rules/RatingRules.h"
#include "data/rules/TalkSegmentRating.h"
#include "data/seams/IPlayerController.h"
#include "platform/codecs/XmlObjectReader.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace tuvex {
namespace {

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
    // An id the catalogue does not know is still tallied, but with an empty faction.
    RatingRules::AddTalkFactions(tally, cardId, wrestler ? std::string_view{wrestler->faction} : std::string_view{});
  }
  // The whole list has to share the faction: for three ids, TopShared is asked for three.
  return tally.TopShared(static_cast<int32_t>(ids.size())) ? 1 : 0;
}

int32_t SkitBaseCard::RateSkit(const std::vector<std::shared_ptr<WrestlerBaseCard>>& wrestlers,
                               const FlavorBaseCard* flavorCard, std::vector<int32_t>& wrestlerRatings,
                               std::vector<Segment::ResultBonus>& bonusList) {
  const std::set<int32_t>& debuts = IPlayerController::Instance().DebutBonus();
  TalkSegmentRating::Policy policy;
  policy.current = &WrestlerBaseCard::CurrentPop;
  policy.max = &WrestlerBaseCard::MaxPop;
  policy.grow = &WrestlerBaseCard::IncreasePopRating;
  policy.flavorBonus = [this, &wrestlers](const FlavorBaseCard& flavor) {
    return flavor.bonuses.Pop + BonusManager(wrestlers, &flavor);
  };
  // This is a substring search, so one card text can name several styles.
  policy.suits = [this](const WrestlerBaseCard& w) { return wrestlerType.find(w.WrestlerType()) != std::string::npos; };
  policy.factionBonus = [this, &wrestlers] { return FactionBonus(wrestlers); };
  // A skit has no difficulty: it passes one time in two.
  policy.passes = [] { return !(platform::RandomFraction() > 0.5f); };
  policy.failPenalty = FAIL_PENALTY;
  const auto outcome =
      TalkSegmentRating::Rate(*this, wrestlers, flavorCard, debuts, policy, wrestlerRatings, bonusList);
  lastCheckPassed = outcome.passed;
  return outcome.rating;
}

int32_t SkitBaseCard::FactionBonus(const std::vector<std::shared_ptr<WrestlerBaseCard>>& wrestlers) const {
  // The injury skits stage a beat-down: the attackers (the first wrestlers) and the victims (the
  // rest) are judged as groups of their own.
  const auto group = [this, &wrestlers](std::initializer_list<std::size_t> positions) -> int32_t {
    // Ids are gathered in slot order; an empty or missing slot ends this group with 0, yet the
    // caller may still try the other group.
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
  // These ids are tied to the catalogue's card numbers, so renumbering a skit there would drop it
  // to the default rule.
  switch (id) {
    case 292: return 0;
    // Only slots 1 and 2 are compared here; slot 0 stands alone and has no one to share a faction
    // with.
    case 293: return group({1, 2});
    case 294: return group({0, 1}) == 1 ? 1 : group({2, 3});
    // The second group is judged only when the first earns nothing, so two matching groups still
    // give 1, not 2. With slots 0 and 1 in different factions and slots 2 and 3 in the same one,
    // the result is 1.
    case 295: return group({0, 1}) == 1 ? 1 : group({2, 3, 4});
    case 296: return group({0, 1, 2}) == 1 ? 1 : group({3, 4, 5});
    default: return RatingRules::TalkTally(wrestlers).TopShared(wrestlerMax) ? 1 : 0;
  }
}

// The outcome of the last check is not touched, so refreshing the printed text keeps it.
void SkitBaseCard::CopyPrintedFrom(const SkitBaseCard& printed) {
  TalkBaseCard::CopyPrintedFrom(printed);
  year = printed.year;
  wrestlerType = printed.wrestlerType;
}

}  // namespace tuvex
