// The rival show generator: the pools, the title, team and filling passes, the simulation's
// after-effects and the result ids.
#include <algorithm>
#include <string>

#include "data/catalogue/DataLoader.h"
#include "data/catalogue/ShowTemplates.h"
#include "data/cards/MatchBaseCard.h"
#include "data/cards/MicSpotBaseCard.h"
#include "data/cards/SkitBaseCard.h"
#include "data/cards/VenueBaseCard.h"
#include "data/session/ActivityWrestler.h"
#include "data/session/RivalWorld.h"
#include "federations/UIFedResult.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/system/KeyValueStore.h"
#include "player/PlayerController.h"
#include "shell/UIController.h"

namespace tuvex {
namespace {

using SegmentType = Segment::SegmentType;
using TitleType = Segment::TitleMatchType;
using Pool = std::vector<std::shared_ptr<WrestlerBaseCard>>;

// Used as a strict bound: a weight of 205 gets in, 206 does not.
constexpr int32_t CRUISER_BELOW = 206;

// How many card slots a segment of this kind gets. 0 means the generator cannot seat the kind, and
// Autofill drops such segments. The sizes must stay above the highest slot the placing passes
// write, which is 9 for the team card of a tag match.
int32_t SlotsOf(SegmentType type) {
  switch (type) {
    case SegmentType::MATCH:
    case SegmentType::MATCH3: return 15;
    case SegmentType::TAG_MATCH:
    case SegmentType::TAG2_MATCH:
    case SegmentType::TAG3_MATCH: return 13;
    case SegmentType::MIC_SPOT: return 7;
    case SegmentType::SKIT: return 8;
    default: return 0;
  }
}

// The slots that take a wrestler; FillSegment leaves the others empty, apart from slot 0. In a tag
// match 2 and 3 are one side and 6 and 7 the other; a singles match sets 2 against 4. PlaceTitle
// and PlaceTeams write the same numbers directly, so a change here has to be made there too.
std::vector<int32_t> WrestlerSlots(SegmentType type) {
  switch (type) {
    case SegmentType::MATCH: return {2, 4};
    case SegmentType::MATCH3: return {2, 4, 6};
    case SegmentType::TAG_MATCH: return {2, 3, 6, 7};
    case SegmentType::TAG2_MATCH: return {2, 3, 6};
    case SegmentType::TAG3_MATCH: return {2, 3, 4, 6, 7, 8};
    case SegmentType::MIC_SPOT: return {1, 2, 3, 4, 5};
    case SegmentType::SKIT: return {1, 2, 3, 4, 5, 6};
    default: return {};
  }
}

// The upper end of RandomInt is left out, so the result is a valid index as long as the list is
// not empty; callers check that first.
template <class T>
std::size_t RandomPosition(const std::vector<T>& list) {
  return static_cast<std::size_t>(platform::RandomInt(0, static_cast<int32_t>(list.size())));
}

// Random a..b with both ends included.
int32_t RandomBetween(int32_t a, int32_t b) { return platform::RandomInt(a, b + 1); }

// Goes by character and not by card id, so all versions of a wrestler leave the pool together and
// he cannot be drawn again from it in another guise.
void RemoveCharacter(Pool& pool, int32_t character) {
  std::erase_if(pool, [&](const auto& card) {
    return card->cardType == CardType::WRESTLER && card->characterNumber == character;
  });
}

// A belowWeight of 0 means no limit.
Pool Men(const Pool& pool, int32_t belowWeight = 0) {
  Pool out;
  for (const auto& card : pool)
    if (card->gender && (belowWeight == 0 || card->characterWeight < belowWeight)) out.push_back(card);
  return out;
}

Pool Women(const Pool& pool) {
  Pool out;
  for (const auto& card : pool)
    if (!card->gender) out.push_back(card);
  return out;
}

// Counts the free cards with either id over both pools. Callers read less than 2 as a partner
// missing, for instance because he was seated in an earlier segment.
int32_t CountIds(const Pool& a, const Pool& b, int32_t x, int32_t y) {
  int32_t n = 0;
  for (const Pool* pool : {&a, &b})
    for (const auto& card : *pool)
      if (card->id == x || card->id == y) ++n;
  return n;
}

bool HoldsMan(const Pool& a, const Pool& b, int32_t id) {
  for (const Pool* pool : {&a, &b})
    for (const auto& card : *pool)
      if (card->id == id && card->gender) return true;
  return false;
}

// CopyWrestler leaves currentStats at its defaults, so the four values are set from the printed
// ones here. The simulation then works on a card of its own and not on the catalogue's.
std::shared_ptr<WrestlerBaseCard> Fresh(const WrestlerBaseCard& printed) {
  auto copy = std::make_shared<WrestlerBaseCard>(UIFedResult::CopyWrestler(printed));
  copy->currentStats.SkillBase = copy->stats.SkillBase;
  copy->currentStats.MicBase = copy->stats.MicBase;
  copy->currentStats.PopBase = copy->stats.PopBase;
  copy->currentStats.Push = copy->stats.Push;
  return copy;
}

// Hands out the catalogue's shared record, not a copy; it goes through Fresh before it is seated.
std::shared_ptr<WrestlerBaseCard> CatalogueWrestler(int32_t id) {
  const auto* found = DataLoader::Instance().wrestlers.Find(id);
  return found && *found ? *found : nullptr;
}

bool OnSale(int32_t id) {
  platform::KeyValueStore& store = platform::KeyValueStore::Instance();
  for (int32_t i = 0; i < 5; ++i)
    if (store.GetInt("StoreIDs" + std::to_string(i), -1) == id) return true;
  return store.GetInt("StoreExclusiveIDs0", -1) == id || store.GetInt("StoreExclusiveIDs1", -1) == id;
}

std::vector<int32_t> Members(const FlavorBaseCard& card) {
  std::vector<int32_t> ids = card.CardsA();
  ids.insert(ids.end(), card.CardsB().begin(), card.CardsB().end());
  return ids;
}

bool HasMember(const FlavorBaseCard& card, int32_t id) {
  const auto ids = Members(card);
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The two who stand for a team or feud: the first of each side. An empty side gives 0, so the pair
// normally fails the CountIds test and is not placed.
std::pair<int32_t, int32_t> FirstMembers(const FlavorBaseCard& card) {
  const int32_t a = card.CardsA().empty() ? 0 : card.CardsA().front();
  const int32_t b = card.CardsB().empty() ? 0 : card.CardsB().front();
  return {a, b};
}

std::shared_ptr<WrestlerBaseCard> AsWrestler(const std::shared_ptr<BaseCard>& card) {
  if (!card || card->cardType != CardType::WRESTLER) return nullptr;
  return std::dynamic_pointer_cast<WrestlerBaseCard>(card);
}

// The filler indexes of a gender still free in one segment.
struct FillerPools {
  std::vector<int32_t> men;
  std::vector<int32_t> women;

  explicit FillerPools(const Segment& seg) {
    for (int32_t i = 0; i < UIFedResult::MALE_FILLERS; ++i) men.push_back(i);
    for (int32_t i = 0; i < UIFedResult::FEMALE_FILLERS; ++i) women.push_back(i);
    for (const auto& card : seg.cards) {
      if (!card) continue;
      // The women's range has to be tested first, because it lies above the men's and its ids
      // would pass the second test as well. Taking the base off an id gives back the filler's
      // index.
      if (card->id >= DataLoader::FENAME_ID)
        std::erase(women, card->id - DataLoader::FENAME_ID);
      else if (card->id >= DataLoader::NONAME_ID)
        std::erase(men, card->id - DataLoader::NONAME_ID);
    }
  }

  int32_t Next(bool male) {
    std::vector<int32_t>& free = male ? men : women;
    // Once all indexes are used, names repeat: with five female fillers, a sixth one in the same
    // segment gets any index from 0 to 4 again.
    if (free.empty()) return RandomBetween(0, male ? UIFedResult::MALE_FILLERS - 1 : UIFedResult::FEMALE_FILLERS - 1);
    const std::size_t at = RandomPosition(free);
    const int32_t index = free[at];
    free.erase(free.begin() + static_cast<std::ptrdiff_t>(at));
    return index;
  }
};

int32_t SlotOfRival() { return RivalWorld::Instance().currentFed; }

}  // namespace

// ZEV uses its one template for any week. Weeks 1 to 3 take the month's templates 0 to 2, and week
// 0 draws one of the pay-per-views and marks it as such. A template that cannot be found gives an
// empty show, which the later steps pass through without seating anyone.
Show UIFedResult::GetShow(int32_t week) const {
  const ShowTemplates& templates = ShowTemplates::Instance();
  if (IsZEV) return templates.zev.Clone(week);
  const PlayerController* player = UIController::Player();
  if (week >= 1 && week <= 3) {
    const int32_t month = player ? player->Month() : 0;
    const ShowSO* weekly = templates.Find(month, week - 1);
    if (weekly) return weekly->Clone(week);
    return {};
  }
  if (templates.otherFedsMonths.empty()) {
    platform::LogWarning("UIFedResult: no pay-per-view templates of the rivals; the show is empty");
    return {};
  }
  const auto at = static_cast<std::size_t>(RandomBetween(0, static_cast<int32_t>(templates.otherFedsMonths.size()) - 1));
  Show show = templates.otherFedsMonths[at].Clone(0);
  show.isP4V = true;
  return show;
}

// Copies field by field and sets the current status and alignment back to the printed ones, so
// changes made during play do not come along. A field added to the card has to be added here as
// well, or the copies will lack it.
WrestlerBaseCard UIFedResult::CopyWrestler(const WrestlerBaseCard& wrestler) {
  WrestlerBaseCard copy;
  copy.id = wrestler.id;
  copy.stringID = wrestler.stringID;
  copy.name = wrestler.name;
  copy.flavorText = wrestler.flavorText;
  copy.cardType = wrestler.cardType;
  copy.characterNumber = wrestler.characterNumber;
  copy.characterStatus = wrestler.characterStatus;
  copy.currentCharacterStatus = wrestler.characterStatus;
  copy.characterAllignment = wrestler.characterAllignment;
  copy.currentCharacterAllignment = wrestler.characterAllignment;
  copy.wrestlerType = wrestler.wrestlerType;
  copy.gender = wrestler.gender;
  copy.stats = wrestler.stats;
  copy.characterHeight = wrestler.characterHeight;
  copy.characterWeight = wrestler.characterWeight;
  copy.characterHome = wrestler.characterHome;
  copy.characterFinisher = wrestler.characterFinisher;
  copy.victoryLine = wrestler.victoryLine;
  copy.isIcon = wrestler.isIcon;
  copy.faction = wrestler.faction;
  copy.bio = wrestler.bio;
  return copy;
}

// The id is the gender's base plus the index, and the name follows from slot, gender and index. A
// filler can therefore be stored as its bare index and made again later, as HolderOf and GetChamp
// do.
std::shared_ptr<WrestlerBaseCard> UIFedResult::Filler(bool male, int32_t index) {
  auto card = std::make_shared<WrestlerBaseCard>();
  card->id = (male ? DataLoader::NONAME_ID : DataLoader::FENAME_ID) + index;
  card->stringID = std::to_string(card->id);
  card->name = RivalWorld::GenericName(male, SlotOfRival(), index);
  card->characterNumber = DataLoader::NONAME_ID;
  card->wrestlerType = "All";
  card->currentCharacterAllignment = WrestlerBaseCard::Align::Tweener;
  card->faction = "0";
  // Rival pages show male fillers as men; a clear flag would let them fill the ladies' slots.
  card->gender = male;
  return card;
}

// For a nameless holder the stored id is a filler index, and champion index 5, the ladies' title,
// makes it a woman. An index out of range or an id of 0 or less gives nullptr, and the slot is
// then left to FillSegment.
std::shared_ptr<BaseCard> UIFedResult::GetChamp(int32_t index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= ActivityWrestler::CHAMPIONS) return nullptr;
  const ActivityWrestler holder = RivalWorld::Instance().SelectedFed().champs[static_cast<std::size_t>(index)];
  if (holder.isNoName) return Filler(index != 5, holder.id);
  if (holder.id <= 0) return nullptr;
  auto printed = CatalogueWrestler(holder.id);
  if (printed) return Fresh(*printed);
  return DataLoader::Instance().GetCard(holder.id);
}

// With even draws one winner stays in 48 of 100 cases, two in 40 and three in 12; a draw of 0.6,
// for example, keeps two.
int32_t UIFedResult::EliminationKeep(float v) {
  if (v <= 0.48f) return 1;
  if (v <= 0.88f) return 2;
  return 3;
}

// Collects who may appear. For ZEV that is the rosters of the three rivals, all in main_. For a
// rival, main_ takes the versions on sale and the drafted cards, and reserve_ takes other versions
// of its characters. Teams and feuds come last, because they are kept only if their members are in
// these two pools.
void UIFedResult::FillPools() {
  main_.clear();
  reserve_.clear();
  tags_.clear();
  feuds_.clear();
  const DataLoader& loader = DataLoader::Instance();
  if (loader.venues.size() > 0) {
    auto it = loader.venues.begin() + static_cast<std::ptrdiff_t>(RandomBetween(0, static_cast<int32_t>(loader.venues.size()) - 1));
    showData.venueCard = it->first;
  }
  PlayerController* player = UIController::Player();
  if (IsZEV) {
    if (!player) return;
    for (const auto* list : {&player->Fed1RosterCards(), &player->Fed2RosterCards(), &player->Fed3RosterCards()})
      for (const auto& entry : *list)
        if (entry)
          if (auto printed = CatalogueWrestler(entry->id)) main_.push_back(Fresh(*printed));
  } else {
    const OtherFed fed = RivalWorld::Instance().SelectedFed();
    for (int32_t character : fed.charNumbers) {
      for (const auto& [id, w] : loader.wrestlers) {
        if (!w || w->characterNumber != character) continue;
        // Copies only: a catalogue record may be a card the player trained.
        auto copy = Fresh(*w);
        if (OnSale(w->id)) {
          main_.push_back(copy);
        } else if (std::none_of(main_.begin(), main_.end(), [&](const auto& c) { return c->characterNumber == character; })) {
          reserve_.push_back(copy);
        }
      }
    }
    if (player) {
      const int32_t slot = SlotOfRival();
      const std::set<int32_t>& draft = slot == 1 ? player->Fed1DraftCards()
                                       : slot == 2 ? player->Fed2DraftCards()
                                                   : player->Fed3DraftCards();
      for (int32_t entry : draft) {
        std::shared_ptr<WrestlerBaseCard> printed;
        // A new draft lists card ids; otherwise the entry is a key into the gimmicks table, and
        // the first version found there is used.
        if (player->IsNewDraft()) {
          printed = CatalogueWrestler(entry);
        } else if (const auto* versions = loader.gimmicks.Find(entry); versions && !versions->empty()) {
          printed = CatalogueWrestler(versions->front());
        }
        if (printed) main_.push_back(Fresh(*printed));
      }
    }
  }
  for (const auto& [id, flavor] : loader.flavors) {
    if (!flavor || (flavor->cardType != CardType::TAG_TEAM && flavor->cardType != CardType::BLOOD_FEUD)) continue;
    if (flavor->regVersion != 0 || flavor->icon > 0) continue;
    const auto members = Members(*flavor);
    // Without this a team with no members would pass the next test, since all_of is true for an
    // empty list.
    if (members.empty()) continue;
    if (!std::all_of(members.begin(), members.end(), [&](int32_t m) { return HoldsMan(main_, reserve_, m); })) continue;
    // Drops the other versions of each member, so the version the team names is the one left to
    // seat. It also decides between teams: a later one that names a dropped version fails the test
    // above and is not listed.
    for (int32_t m : members) {
      auto printed = CatalogueWrestler(m);
      if (!printed) continue;
      for (Pool* pool : {&main_, &reserve_})
        std::erase_if(*pool, [&](const auto& c) { return c->id != printed->id && c->characterNumber == printed->characterNumber; });
    }
    (flavor->cardType == CardType::BLOOD_FEUD ? feuds_ : tags_).push_back(flavor);
  }
}

// Seats the champion in slot 2, or the tag champions in 2 and 3, then a challenger in 4 or a team
// in 6 and 7. Whoever is seated leaves main_, so the next title match cannot draw him from it.
// Slots that stay empty here, for want of a holder or challenger, are filled by FillSegment.
void UIFedResult::PlaceTitle(Segment& seg) {
  auto setHolder = [&](std::size_t slot, int32_t index) { seg.cards[slot] = GetChamp(index); };
  switch (seg.titleMatchType) {
    case TitleType::TAG: setHolder(2, 1); setHolder(3, 2); break;
    case TitleType::CONTINENTAL: setHolder(2, 4); break;
    case TitleType::WORLD: setHolder(2, 0); break;
    case TitleType::CRUISERWEIGHT: setHolder(2, 3); break;
    case TitleType::LADIES: setHolder(2, 5); break;
    default: break;
  }
  for (std::size_t slot : {std::size_t{2}, std::size_t{3}}) {
    auto holder = AsWrestler(seg.cards[slot]);
    if (!holder) continue;
    RemoveCharacter(main_, holder->characterNumber);
    RemoveCharacter(reserve_, holder->characterNumber);
    for (TeamPool* pool : {&feuds_, &tags_})
      std::erase_if(*pool, [&](const auto& team) { return HasMember(*team, holder->id); });
  }
  // Best rank first, then the higher status. The pass below keeps the first card of each
  // character, so this order decides which version stays, and it puts the strongest at the front
  // for the draw of the challenger.
  std::stable_sort(main_.begin(), main_.end(), [](const auto& a, const auto& b) {
    if (a->GetLatestRank() != b->GetLatestRank()) return a->GetLatestRank() > b->GetLatestRank();
    return a->characterStatus > b->characterStatus;
  });
  Pool unique;
  for (const auto& card : main_)
    if (std::none_of(unique.begin(), unique.end(), [&](const auto& c) { return c->characterNumber == card->characterNumber; }))
      unique.push_back(card);
  main_ = std::move(unique);

  Pool candidates;
  switch (seg.titleMatchType) {
    case TitleType::CONTINENTAL:
    case TitleType::WORLD: candidates = Men(main_); break;
    case TitleType::CRUISERWEIGHT: candidates = Men(main_, CRUISER_BELOW); break;
    case TitleType::LADIES: candidates = Women(main_); break;
    default: break;
  }
  if (!candidates.empty()) {
    // Draws among the five best at most; with three candidates the index runs from 0 to 2.
    const int32_t top = std::min<int32_t>(static_cast<int32_t>(candidates.size()), 5);
    auto challenger = candidates[static_cast<std::size_t>(RandomBetween(0, top - 1))];
    seg.cards[4] = challenger;
    RemoveCharacter(main_, challenger->characterNumber);
  }
  if (seg.titleMatchType != TitleType::TAG || tags_.empty()) return;
  const std::size_t at = RandomPosition(tags_);
  const auto [a, b] = FirstMembers(*tags_[at]);
  if (CountIds(main_, reserve_, a, b) < 2) return;
  auto first = AsWrestler(DataLoader::Instance().GetCard(a));
  auto second = AsWrestler(DataLoader::Instance().GetCard(b));
  if (!first || !second) return;
  seg.cards[6] = Fresh(*first);
  seg.cards[7] = Fresh(*second);
  RemoveCharacter(main_, first->characterNumber);
  RemoveCharacter(main_, second->characterNumber);
  tags_.erase(tags_.begin() + static_cast<std::ptrdiff_t>(at));
}

// In about half of the calls seats a ready pair: a tag team on one side of a tag match, or the two
// of a feud against each other in a singles match. Other kinds are left alone. If one of the two
// is no longer free nothing is placed, and the team stays in its pool for a later segment.
void UIFedResult::PlaceTeams(Segment& seg) {
  const bool tag = seg.segmentType == SegmentType::TAG_MATCH;
  const bool singles = seg.segmentType == SegmentType::MATCH || seg.segmentType == SegmentType::MATCH3;
  TeamPool& pool = tag ? tags_ : feuds_;
  if ((!tag && !singles) || pool.empty() || platform::RandomFraction() > 0.5f) return;
  const std::size_t at = RandomPosition(pool);
  const float v = tag ? platform::RandomFraction() : 0.f;
  const auto team = pool[at];
  const auto [a, b] = FirstMembers(*team);
  if (CountIds(main_, reserve_, a, b) < 2) return;
  auto first = CatalogueWrestler(a);
  auto second = CatalogueWrestler(b);
  if (!first || !second) return;
  if (tag) {
    // The team card goes with its side: members in 2 and 3 have it in slot 5, members in 6 and 7
    // have it in slot 9.
    const bool side1 = v > 0.5f;
    seg.cards[side1 ? 2 : 6] = Fresh(*first);
    seg.cards[side1 ? 3 : 7] = Fresh(*second);
    seg.cards[side1 ? 5 : 9] = team;
  } else {
    seg.cards[1] = team;
    seg.cards[2] = Fresh(*first);
    seg.cards[4] = Fresh(*second);
  }
  for (const auto& placed : {first, second}) {
    RemoveCharacter(main_, placed->characterNumber);
    RemoveCharacter(reserve_, placed->characterNumber);
  }
  pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
}

void UIFedResult::FillSegment(Segment& seg) {
  const DataLoader& loader = DataLoader::Instance();
  // Made after the title and team passes, so a nameless champion already seated here is not met
  // again as his own opponent.
  FillerPools fillers(seg);
  const auto wrestlerSlots = WrestlerSlots(seg.segmentType);
  const bool talk = Segment::IsMicOrSkit(seg.segmentType);
  auto take = [&](Pool& from, const Pool& candidates, std::size_t slot, bool both) {
    auto card = candidates[RandomPosition(candidates)];
    seg.cards[slot] = card;
    if (both) {
      RemoveCharacter(main_, card->characterNumber);
      RemoveCharacter(reserve_, card->characterNumber);
    } else {
      RemoveCharacter(from, card->characterNumber);
    }
  };
  for (std::size_t slot = 0; slot < seg.cards.size(); ++slot) {
    if (seg.cards[slot]) continue;
    // Slot 0 comes first for a reason: the skit or mic card put here decides below how many of the
    // following slots are used.
    if (slot == 0) {
      if (seg.segmentType == SegmentType::MIC_SPOT) {
        seg.cards[0] = loader.GetCard(MIC_IDS[static_cast<std::size_t>(RandomBetween(0, MIC_IDS.size() - 1))]);
      } else if (seg.segmentType == SegmentType::SKIT) {
        seg.cards[0] = loader.GetCard(SKIT_IDS[static_cast<std::size_t>(RandomBetween(0, SKIT_IDS.size() - 1))]);
      } else if (platform::RandomFraction() > 0.9f && loader.matches.size() > 0) {
        auto it = loader.matches.begin() + static_cast<std::ptrdiff_t>(RandomBetween(0, static_cast<int32_t>(loader.matches.size()) - 1));
        seg.cards[0] = it->second;
      } else {
        seg.cards[0] = loader.GetCard(DEFAULT_MATCH);
      }
      if (!seg.cards[0]) platform::Log("UIFedResult: segment {} has no catalogue card for its slot 0", seg.id);
      continue;
    }
    const auto s = static_cast<int32_t>(slot);
    if (std::find(wrestlerSlots.begin(), wrestlerSlots.end(), s) == wrestlerSlots.end()) continue;
    if (seg.segmentType == SegmentType::SKIT) {
      const auto skit = std::dynamic_pointer_cast<SkitBaseCard>(seg.cards[0]);
      // Wrestlers sit from slot 1 up to this count. A minimum of 2 fills slots 1 and 2; if
      // CheckMinMaxIDs accepts the card and its wrestlerMax is 1, slot 3 is filled too. Without a
      // skit card nobody is seated.
      const int32_t count = skit ? skit->wrestlerMin + (DataLoader::CheckMinMaxIDs(skit->id) ? skit->wrestlerMax : 0) : 0;
      if (s > count) continue;
    }
    if (seg.segmentType == SegmentType::MIC_SPOT) {
      const auto mic = std::dynamic_pointer_cast<MicSpotBaseCard>(seg.cards[0]);
      if (mic && s > mic->wrestlerMin) continue;
    }
    const bool cruiser = seg.isTitleMatch && seg.titleMatchType == TitleType::CRUISERWEIGHT;
    // A ladies' segment looks in main_, then in reserve_, then makes a female filler; men are not
    // considered. The cruiserweight branch below goes the same way with its weight limit.
    if (seg.segmentFilter == CardFilter::WRESTLERS_LADIES) {
      Pool candidates = Women(main_);
      if (candidates.empty()) candidates = Women(reserve_);
      if (!candidates.empty())
        take(main_, candidates, slot, true);
      else
        seg.cards[slot] = Filler(false, fillers.Next(false));
      continue;
    }
    if (cruiser) {
      Pool candidates = Men(main_, CRUISER_BELOW);
      if (candidates.empty()) candidates = Men(reserve_, CRUISER_BELOW);
      if (!candidates.empty())
        take(main_, candidates, slot, true);
      else
        seg.cards[slot] = Filler(true, fillers.Next(true));
      continue;
    }
    const bool everyone = talk || seg.segmentFilter == CardFilter::WRESTLERS_ALL;
    // With five or more left main_ is used for certain, with one to four in about half of the
    // cases, and otherwise reserve_ has its turn. ZEV draws from main_ alone, as its reserve_ is
    // empty.
    if (IsZEV || (platform::RandomFraction() > 0.5f && !main_.empty()) || main_.size() >= 5) {
      const std::size_t size = main_.size();
      // ZEV stops drawing when few are left: with three in main_, a mic spot or skit gets fillers,
      // and so does slot 4 of an open singles match. The three stay free for other seats.
      const bool leaveToFiller = IsZEV && ((talk && size < 4) ||
                                           (seg.segmentType == SegmentType::TAG_MATCH && (s == 6 || s == 7) && size < 2) ||
                                           (seg.segmentType == SegmentType::MATCH && seg.segmentFilter == CardFilter::ALL && s == 4 && size < 4));
      Pool candidates = everyone ? main_ : Men(main_);
      if (!leaveToFiller && !candidates.empty()) take(main_, candidates, slot, false);
    } else {
      Pool candidates = everyone ? reserve_ : Men(reserve_);
      if (!candidates.empty()) take(reserve_, candidates, slot, false);
    }
    if (seg.cards[slot]) continue;
    // Outside mic spots and skits the filler is a man, since the women's matches were dealt with
    // above.
    const bool female = platform::RandomFraction() > 0.5f && talk;
    seg.cards[slot] = Filler(!female, fillers.Next(!female));
  }
  seg.isFedSegment = true;
}

// Runs the passes over the whole show one after another, not segment by segment: all champions are
// seated before any team, and all teams before the free slots. Otherwise an early segment could
// use up someone a later title match needs. The simulation follows once the seats are filled, and
// the pools are emptied at the end because they serve one show only.
void UIFedResult::Autofill() {
  FillPools();
  std::erase_if(showData.segments, [](const Segment& seg) {
    if (SlotsOf(seg.segmentType) > 0) return false;
    platform::Log("UIFedResult: a rival show cannot seat a segment of kind {}; left out",
                  static_cast<int32_t>(seg.segmentType));
    return true;
  });
  for (Segment& seg : showData.segments) {
    seg.cards.assign(static_cast<std::size_t>(SlotsOf(seg.segmentType)), nullptr);
    if (seg.isTitleMatch) PlaceTitle(seg);
  }
  for (Segment& seg : showData.segments)
    if (!seg.isTitleMatch) PlaceTeams(seg);
  for (Segment& seg : showData.segments) FillSegment(seg);
  showData.GenerateShowResults();
  ApplyResults();
  main_.clear();
  reserve_.clear();
  tags_.clear();
  feuds_.clear();
}

// The reverse of GetChamp. A winner with the id NONAME_ID + 7 at index 0 is stored as nameless
// with id 7, from which GetChamp makes the same filler again. This relies on the filler ids lying
// above 999999 and on index 5 being the women's title.
ActivityWrestler UIFedResult::HolderOf(int32_t winnerID, int32_t championIndex) {
  ActivityWrestler holder;
  holder.isNoName = winnerID > 999999;
  holder.id = !holder.isNoName ? winnerID
                               : winnerID - (championIndex == 5 ? DataLoader::FENAME_ID : DataLoader::NONAME_ID);
  return holder;
}

// Writes new title holders into RivalWorld's own list, so that the next show starts with them, and
// saves the list once at the end. For ZEV or a slot outside the rivals champs is null and no title
// changes. It runs before SetUpSegmentID thins out winners.
void UIFedResult::ApplyResults() {
  const int32_t slot = SlotOfRival();
  const bool rival = !IsZEV && slot >= 1 && slot <= RivalWorld::RIVALS;
  ActivityWrestler::Champions* champs =
      rival ? &RivalWorld::Instance().otherFeds[static_cast<std::size_t>(slot - 1)].champs : nullptr;
  for (Segment& seg : showData.segments) {
    if (champs && seg.isTitleMatch) {
      auto winner = [&](std::size_t i) { return i < seg.winners.size() && seg.winners[i] ? seg.winners[i]->id : 0; };
      auto crown = [&](int32_t index, std::size_t i) {
        // Too few winners keep the holder the simulation gave none for.
        if (winner(i) != 0) (*champs)[static_cast<std::size_t>(index)] = HolderOf(winner(i), index);
      };
      switch (seg.titleMatchType) {
        case TitleType::TAG: crown(1, 0); crown(2, 1); break;
        case TitleType::CONTINENTAL: crown(4, 0); break;
        case TitleType::WORLD: crown(0, 0); break;
        case TitleType::CRUISERWEIGHT: crown(3, 0); break;
        case TitleType::LADIES: crown(5, 0); break;
        default: break;
      }
    }
    std::fill(seg.teamSkillChange.begin(), seg.teamSkillChange.end(), 0);
    std::fill(seg.teamInjured.begin(), seg.teamInjured.end(), false);
    // Replaces the segment's rating with a whole number from 3 to 14, both included.
    seg.segmentRating = static_cast<float>(RandomBetween(3, 14));
  }
  // The key counts from 0: the champions of slot 1 are saved under FedChams0.
  if (champs)
    platform::KeyValueStore::Instance().SetString("FedChams" + std::to_string(slot - 1),
                                                  ActivityWrestler::SaveChampions(*champs));
}

// Turns the simulated cards into plain ids. It needs the winners from Autofill, and it thins them
// before reading them, so the ids match the winners that are left.
void UIFedResult::SetUpSegmentID() {
  PlayerController* player = UIController::Player();
  for (Segment& seg : showData.segments) {
    if (seg.isEliminationMatch && !seg.isEliminated) {
      const auto keep = static_cast<std::size_t>(EliminationKeep(platform::RandomFraction()));
      while (seg.winners.size() > keep) {
        // Has to be a copy: erase shifts the vector while it compares, and a reference into it
        // would change along the way.
        const auto gone = seg.winners[RandomPosition(seg.winners)];
        std::erase(seg.winners, gone);
      }
      if (seg.winners.empty() && seg.DisQualify == 0) seg.DisQualify = 1;
    }
    auto ids = [](const auto& team) {
      // An empty place becomes 0 and is not skipped, so the positions in the list stay those of
      // the team.
      std::vector<int32_t> out;
      for (const auto& card : team) out.push_back(card ? card->id : 0);
      return out;
    };
    // Ordinary matches write the winners and team two, and three-way ones team three as well. A
    // battle royal has its winners only. MATCH4 comes into neither branch and gets just the card
    // and team one ids below.
    if (Segment::IsMatchKind(seg.segmentType) && !Segment::IsBattleRoyal(seg.segmentType) &&
        seg.segmentType != SegmentType::MATCH4) {
      seg.winnerIDs = ids(seg.winners);
      seg.team2IDs = ids(seg.team2);
      if (seg.segmentType == SegmentType::MATCH3) seg.team3IDs = ids(seg.team3);
    } else if (Segment::IsBattleRoyal(seg.segmentType)) {
      seg.winnerIDs = ids(seg.winners);
    }
    // One id for each slot, so an index into cardIDs is the slot's number.
    seg.cardIDs.clear();
    for (const auto& card : seg.cards) {
      seg.cardIDs.push_back(card ? card->id : 0);
      // Someone who just wrestled on a rival's card cannot be lying injured in the player's.
      if (auto w = AsWrestler(card); w && player) player->HealInjured(w->characterNumber);
    }
    seg.team1IDs = ids(seg.team1);
  }
}

}  // namespace tuvex
