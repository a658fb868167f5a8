// The rivals' world: the dealing of the catalogue's characters, the drawing of each rival's
// holders and headline items, and the show list the News screen reads.
#include <algorithm>
#include <map>

#include "data/cards/FlavorBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "data/show/Show.h"
#include "data/util/Helper.h"
#include "data/util/StringZipExtensions.h"
#include "federations/UIActivity.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/system/KeyValueStore.h"
#include "player/PlayerController.h"
#include "shell/UIController.h"

namespace tuvex {

namespace {

using Status = WrestlerBaseCard::Status;

// Both chances are compared with a random fraction in FillerFor, where a roll above the number
// means a made-up name instead of a real wrestler.
constexpr float REAL_HOLDER = 0.98f;
constexpr float FEW_CANDIDATES_REAL = 0.5f;
constexpr std::size_t FEW_CANDIDATES = 5;
// The lists for champions, mic and skit are sorted best first, so this cap limits a draw to the
// ten strongest candidates.
constexpr int32_t PICK_AMONG = 10;
// The limit itself is not light: 205 counts as light, 206 does not. Both the dealing buckets and
// the candidates of title 3 use it.
constexpr int32_t LIGHT_WEIGHT = 206;

// The filler index range of each champion index, both ends included.
constexpr std::array<std::pair<int32_t, int32_t>, 8> FILLER_RANGE{
    {{0, 14}, {0, 7}, {8, 14}, {0, 14}, {0, 14}, {0, 4}, {0, 1}, {2, 4}}};

bool Woman(const WrestlerBaseCard& w) { return !w.gender; }

int32_t NextSlot(int32_t counter) { return (counter + 1) % RivalWorld::RIVALS; }

// The bucket of gender x weight x status a character is dealt from; a status outside the six
// shares the Legendary counter.
int32_t Bucket(const WrestlerBaseCard& w) {
  // The result indexes the 24 counters in GetData. A man of 230 with status 2 lands in (1 * 2 + 1)
  // * 6 + 2 = 20, and the highest bucket is 3 * 6 + 5 = 23. Without the clamp, an odd status would
  // spill into another bucket or past the array.
  int32_t status = static_cast<int32_t>(w.characterStatus);
  if (status < 0 || status > static_cast<int32_t>(Status::Legendary)) status = static_cast<int32_t>(Status::Legendary);
  return ((w.gender ? 1 : 0) * 2 + (w.characterWeight < LIGHT_WEIGHT ? 0 : 1)) * 6 + status;
}

bool InAnySet(int32_t character) {
  for (const OtherFed& fed : RivalWorld::Instance().otherFeds)
    if (fed.charNumbers.count(character)) return true;
  return false;
}

// An id that the catalogue does not hold gives null, so callers test the result before using it.
std::shared_ptr<WrestlerBaseCard> CatalogueWrestler(int32_t id) {
  const auto* found = DataLoader::Instance().wrestlers.Find(id);
  return found ? *found : nullptr;
}

// Matching goes by character, so all versions of one person leave together; with keepId, that one
// version stays. The order of the rest is kept, which the sorted lists depend on.
void RemoveCharacter(UIActivity::WrestlerList& list, int32_t character, int32_t keepId = -1) {
  std::erase_if(list, [&](const auto& w) { return w->characterNumber == character && w->id != keepId; });
}

// An empty list is answered first, so a caller that gets false may index the list. With more than
// five candidates a filler comes up about 2% of the time; with one to five the second roll raises
// this to about 0.02 + 0.98 * 0.5 = 51%.
bool FillerFor(std::size_t candidates) {
  if (candidates == 0) return true;
  if (platform::RandomFraction() > REAL_HOLDER) return true;
  return candidates <= FEW_CANDIDATES && platform::RandomFraction() > FEW_CANDIDATES_REAL;
}

// The upper bound of RandomInt is exclusive: a list of 4 gives 0 to 3, a list of 40 gives 0 to 9.
// The list must not be empty.
int32_t PickPosition(std::size_t size) {
  return platform::RandomInt(0, std::min(static_cast<int32_t>(size), PICK_AMONG));
}

// The spelling is part of the saved data: rival 1 is stored under FedChams1, and another prefix
// would lose the holders already saved.
std::string ChampionsKey(int32_t fed) { return "FedChams" + std::to_string(fed); }

}  // namespace

const std::array<std::string_view, 7> UIActivity::SHOP_KEYS{"StoreIDs0", "StoreIDs1", "StoreIDs2", "StoreIDs3",
                                                             "StoreIDs4", "StoreExclusiveIDs0", "StoreExclusiveIDs1"};

PlayerController* UIActivity::Player() { return UIController::Player(); }

// Deals the whole catalogue afresh. Each bucket has its own counter that goes round the rivals, so
// every kind of wrestler is spread evenly rather than by catalogue order alone. Tag teams and
// feuds are gathered first, because their members should end up with the same rival.
void UIActivity::GetData() {
  RivalWorld& world = RivalWorld::Instance();
  for (OtherFed& fed : world.otherFeds) fed.charNumbers.clear();
  const DataLoader& loader = DataLoader::Instance();
  std::vector<std::vector<int32_t>> groups;
  for (const auto& [id, flavor] : loader.flavors) {
    if (flavor->cardType != CardType::TAG_TEAM && flavor->cardType != CardType::BLOOD_FEUD) continue;
    std::vector<int32_t> group = flavor->CardsA();
    group.insert(group.end(), flavor->CardsB().begin(), flavor->CardsB().end());
    groups.push_back(std::move(group));
  }
  const PlayerController* player = Player();
  // When the player runs a second federation, its rival slot gets no characters. The activity
  // number counts from 1 and the slots from 0, hence the subtraction; -1 equals no counter, so
  // then nobody is skipped.
  const int32_t skipped = player && player->IsSecondActive() && player->SFed() ? player->SFed()->activity - 1 : -1;
  std::array<int32_t, 24> counters{};
  for (const auto& [id, wrestler] : loader.wrestlers) {
    // A character can have several cards but is dealt once. Later versions, and partners already
    // placed with someone, are passed over without moving a counter.
    if (InAnySet(wrestler->characterNumber)) continue;
    int32_t& counter = counters[static_cast<std::size_t>(Bucket(*wrestler))];
    // One step is enough, as at most one slot is skipped. With three rivals and slot 1 skipped, a
    // bucket deals 0, 2, 0, 2.
    if (counter == skipped) counter = NextSlot(counter);
    std::set<int32_t>& set = world.otherFeds[static_cast<std::size_t>(counter)].charNumbers;
    set.insert(wrestler->characterNumber);
    for (const auto& group : groups) {
      if (std::find(group.begin(), group.end(), id) == group.end()) continue;
      for (int32_t member : group) {
        // Zero marks an empty place in a group, and the wrestler's own id needs no second entry.
        if (member == 0 || member == id) continue;
        const auto partner = CatalogueWrestler(member);
        if (!partner) {
          platform::Log("UIActivity.GetData: partner {} of wrestler {} is not in the catalogue: left out", member, id);
          continue;
        }
        // The partner joins this rival whatever its own bucket, and that bucket's counter does not
        // move. A partner dealt earlier stays where it is. The partner's own further groups are
        // not followed, since it will be passed over when its turn comes.
        if (!InAnySet(partner->characterNumber)) set.insert(partner->characterNumber);
      }
    }
    counter = NextSlot(counter);
  }
}

void UIActivity::GenerateOtherFeds() {
  RivalWorld& world = RivalWorld::Instance();
  const PlayerController* player = Player();
  // Characters the player owns leave all rivals before any pool is built, so they cannot be drawn
  // as holders. This needs the sets filled by GetData beforehand.
  if (player)
    for (const auto& owned : player->GetWrestlers())
      for (OtherFed& fed : world.otherFeds) fed.charNumbers.erase(owned->characterNumber);
  for (int32_t j = 0; j < RivalWorld::RIVALS; ++j) {
    WrestlerList pool = Pool(j);
    // Couple and feud come first because they thin the shared pool: of each person in a qualifying
    // pair, just the version named by that pair remains. The three sorted copies are taken
    // afterwards and so carry the same choice.
    GenerateCouple(j, pool);
    GenerateFeud(j, pool);
    auto byPush = pool;
    std::stable_sort(byPush.begin(), byPush.end(), [](const auto& a, const auto& b) { return a->stats.Push > b->stats.Push; });
    // The list is passed by value, so champions taken out there are still in the pool for the mic
    // and skit draws; one wrestler can fill several items.
    GenerateChampions(j, byPush);
    auto byMic = pool;
    std::stable_sort(byMic.begin(), byMic.end(), [](const auto& a, const auto& b) { return a->stats.MicBase > b->stats.MicBase; });
    GenerateMic(j, byMic);
    auto byPop = pool;
    std::stable_sort(byPop.begin(), byPop.end(), [](const auto& a, const auto& b) { return a->stats.PopBase > b->stats.PopBase; });
    GenerateSkit(j, byPop);
    GenerateLeave(j);
  }
  world.isFedGenerated = true;
}

UIActivity::WrestlerList UIActivity::Pool(int32_t fed) {
  const DataLoader& loader = DataLoader::Instance();
  const PlayerController* player = Player();
  std::set<int32_t> onSale;
  // A key that was never stored yields -1, which matches no card, so empty shop places rule
  // nothing out.
  for (std::string_view key : SHOP_KEYS) onSale.insert(platform::KeyValueStore::Instance().GetInt(key, -1));
  WrestlerList pool;
  for (int32_t character : RivalWorld::Instance().otherFeds[static_cast<std::size_t>(fed)].charNumbers) {
    const auto* versions = loader.gimmicks.Find(character);
    if (!versions) continue;
    for (int32_t id : *versions) {
      // The first version on sale ends this character's list: with versions 11, 12 and 13 and 12
      // on sale, 11 goes into the pool while 12 and 13 do not.
      if (onSale.count(id)) break;
      if (auto card = CatalogueWrestler(id)) pool.push_back(card);
    }
  }
  if (!player) return pool;
  const std::set<int32_t>& drafted =
      fed == 0 ? player->Fed1DraftCards() : fed == 1 ? player->Fed2DraftCards() : player->Fed3DraftCards();
  for (int32_t entry : drafted) {
    std::shared_ptr<WrestlerBaseCard> card;
    // Draft entries come in two forms: with a new draft they are card ids, otherwise character
    // numbers, for which the first listed version stands in. They are added without a check
    // against the shop or against cards already in the pool.
    if (player->IsNewDraft()) {
      card = CatalogueWrestler(entry);
    } else if (const auto* versions = loader.gimmicks.Find(entry); versions && !versions->empty()) {
      card = CatalogueWrestler(versions->front());
    }
    if (card) pool.push_back(card);
  }
  return pool;
}

void UIActivity::GenerateCouple(int32_t fed, WrestlerList& notOwned) {
  std::vector<int32_t> candidates;
  for (const auto& [id, flavor] : DataLoader::Instance().flavors) {
    if (flavor->cardType != CardType::TAG_TEAM || flavor->regVersion != 0) continue;
    const std::string& a = flavor->unlockRequirements.CardA;
    const std::string& b = flavor->unlockRequirements.CardB;
    // Exactly two matches are wanted, one for each required card, so a pair with a missing half is
    // turned down.
    const auto matches = std::count_if(notOwned.begin(), notOwned.end(),
                                       [&](const auto& w) { return w->stringID == a || w->stringID == b; });
    if (matches != 2 || flavor->CardsA().empty() || flavor->CardsB().empty()) continue;
    const auto first = CatalogueWrestler(flavor->CardsA().front());
    const auto second = CatalogueWrestler(flavor->CardsB().front());
    if (!first || !second || first->gender == second->gender) continue;
    // The pool is thinned for each pair that qualifies, not just for the one drawn in the end, so
    // pairs later in the loop are tested against the reduced pool.
    RemoveCharacter(notOwned, first->characterNumber, first->id);
    RemoveCharacter(notOwned, second->characterNumber, second->id);
    candidates.push_back(id);
  }
  // With no candidate the rival's previous couple stays as it was; GenerateFeud does the same for
  // the feud.
  if (!candidates.empty())
    RivalWorld::Instance().otherFeds[static_cast<std::size_t>(fed)].couple =
        candidates[static_cast<std::size_t>(platform::RandomInt(0, static_cast<int32_t>(candidates.size())))];
}

void UIActivity::GenerateFeud(int32_t fed, WrestlerList& notOwned) {
  std::vector<int32_t> candidates;
  for (const auto& [id, flavor] : DataLoader::Instance().flavors) {
    if (flavor->cardType != CardType::BLOOD_FEUD || flavor->regVersion != 0) continue;
    std::vector<int32_t> members = flavor->CardsA();
    members.insert(members.end(), flavor->CardsB().begin(), flavor->CardsB().end());
    const auto inPool = [&](int32_t member) {
      return std::any_of(notOwned.begin(), notOwned.end(), [&](const auto& w) { return w->id == member; });
    };
    if (!std::all_of(members.begin(), members.end(), inPool)) continue;
    for (int32_t member : members) {
      // The search is repeated for each member because the pool shrinks during this loop: if two
      // members are versions of one character, handling the first has already removed the second.
      const auto it = std::find_if(notOwned.begin(), notOwned.end(), [&](const auto& w) { return w->id == member; });
      if (it != notOwned.end()) RemoveCharacter(notOwned, (*it)->characterNumber, member);
    }
    candidates.push_back(id);
  }
  if (!candidates.empty())
    RivalWorld::Instance().otherFeds[static_cast<std::size_t>(fed)].feud =
        candidates[static_cast<std::size_t>(platform::RandomInt(0, static_cast<int32_t>(candidates.size())))];
}

namespace {

// The holder rule of one champion index over its candidates. `removeFrom` is where a real pick's
// character leaves (the candidates themselves unless the title says otherwise; none for the TV
// title).
void HolderRule(ActivityWrestler::Champions& champs, int32_t index, int32_t partner, UIActivity::WrestlerList& list,
                UIActivity::WrestlerList* removeFrom) {
  ActivityWrestler& holder = champs[static_cast<std::size_t>(index)];
  // A filler keeps the title without a new draw. A real holder keeps it as long as that card is
  // still among the candidates, and drops out once it has left the pool, for instance because the
  // player now owns it.
  if (holder.isNoName) return;
  if (std::any_of(list.begin(), list.end(), [&](const auto& w) { return w->id == holder.id; })) return;
  if (FillerFor(list.size())) {
    const auto [low, high] = FILLER_RANGE[static_cast<std::size_t>(index)];
    // The table includes both ends while RandomInt excludes the upper one, hence the 1 added: for
    // index 6 the call is RandomInt(0, 2), giving 0 or 1.
    holder = {platform::RandomInt(low, high + 1), true};
    return;
  }
  // For the titles held in pairs, the other holder's character leaves the list first, so one
  // person cannot hold both halves.
  if (partner >= 0) {
    const int32_t partnerId = champs[static_cast<std::size_t>(partner)].id;
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& w) { return w->id == partnerId; });
    if (it != list.end()) RemoveCharacter(list, (*it)->characterNumber);
  }
  // Removing the partner can empty the list, for example when the partner was the sole candidate.
  // The draw below needs at least one entry, so a filler takes the title.
  if (list.empty()) {
    const auto [low, high] = FILLER_RANGE[static_cast<std::size_t>(index)];
    holder = {platform::RandomInt(low, high + 1), true};
    return;
  }
  // The pointer is copied, not referenced, so the card stays valid while the removal below erases
  // its entry from the list.
  const auto pick = list[static_cast<std::size_t>(PickPosition(list.size()))];
  holder = {pick->id, false};
  if (removeFrom) RemoveCharacter(*removeFrom, pick->characterNumber);
}

}  // namespace

void UIActivity::GenerateChampions(int32_t fed, WrestlerList notOwned) {
  platform::KeyValueStore& store = platform::KeyValueStore::Instance();
  const std::string key = ChampionsKey(fed);
  const std::string stored = store.GetString(key, "");
  ActivityWrestler::Champions champs{};
  // Stored holders are the starting point, so reigns carry over from one run to the next. An empty
  // string just means nothing was saved yet and is not logged.
  if (auto loaded = ActivityWrestler::LoadChampions(stored)) {
    champs = *loaded;
  } else if (!stored.empty()) {
    platform::Log("UIActivity.GenerateChampions: {} does not hold eight holders: fresh holders drawn", key);
  }
  // A stored filler outside its name range would read past the table: it is drawn anew.
  for (std::size_t i = 0; i < champs.size(); ++i)
    if (champs[i].isNoName && (champs[i].id < FILLER_RANGE[i].first || champs[i].id > FILLER_RANGE[i].second)) {
      platform::Log("UIActivity.GenerateChampions: filler {} of title {} in {} is out of range: drawn anew",
                    champs[i].id, i, key);
      champs[i] = {};
    }
  WrestlerList women;
  std::copy_if(notOwned.begin(), notOwned.end(), std::back_inserter(women), [](const auto& w) { return Woman(*w); });
  // The women's titles are drawn before the women are removed from the list. Index 6 is checked
  // against the stored holder of 7, then 7 against the holder of 6 just settled, so the pair stays
  // distinct; 1 and 2 work the same way.
  HolderRule(champs, 5, -1, women, &women);
  HolderRule(champs, 6, 7, women, &women);
  HolderRule(champs, 7, 6, women, &women);
  std::erase_if(notOwned, [](const auto& w) { return Woman(*w); });
  HolderRule(champs, 0, -1, notOwned, &notOwned);
  HolderRule(champs, 1, 2, notOwned, &notOwned);
  HolderRule(champs, 2, 1, notOwned, &notOwned);
  WrestlerList light;
  std::copy_if(notOwned.begin(), notOwned.end(), std::back_inserter(light),
               [](const auto& w) { return w->characterWeight < LIGHT_WEIGHT; });
  // The light list is a copy made after titles 0 to 2, so their freshly drawn holders are not in
  // it. The winner is removed from notOwned instead, which keeps that character out of the TV list
  // built next.
  HolderRule(champs, 3, -1, light, &notOwned);
  WrestlerList tv;
  std::copy_if(notOwned.begin(), notOwned.end(), std::back_inserter(tv), [](const auto& w) {
    return w->characterStatus != Status::Main_Eventer && w->characterStatus != Status::Legendary;
  });
  HolderRule(champs, 4, -1, tv, nullptr);
  RivalWorld::Instance().otherFeds[static_cast<std::size_t>(fed)].champs = champs;
  // The result is saved even when nothing changed, so the stored text matches what the rival's
  // record holds.
  store.SetString(key, ActivityWrestler::SaveChampions(champs));
}

void UIActivity::GenerateMic(int32_t fed, const WrestlerList& notOwned) {
  OtherFed& record = RivalWorld::Instance().otherFeds[static_cast<std::size_t>(fed)];
  if (FillerFor(notOwned.size()))
    record.mic = {platform::RandomInt(0, 15), true};
  else
    record.mic = {notOwned[static_cast<std::size_t>(PickPosition(notOwned.size()))]->id, false};
  record.micLabel = platform::RandomInt(0, 6);
}

void UIActivity::GenerateSkit(int32_t fed, const WrestlerList& notOwned) {
  OtherFed& record = RivalWorld::Instance().otherFeds[static_cast<std::size_t>(fed)];
  if (FillerFor(notOwned.size()))
    record.skit = {platform::RandomInt(0, 5), true};
  else
    record.skit = {notOwned[static_cast<std::size_t>(PickPosition(notOwned.size()))]->id, false};
  const float v = platform::RandomFraction();
  // The last label is kept rare: 0 to 4 are drawn four times in five, and otherwise 0 to 5, so
  // label 5 appears in about 0.2 / 6, or 3%, of the draws.
  record.skitLabel = v > 0.8f ? platform::RandomInt(0, 6) : platform::RandomInt(0, 5);
}

void UIActivity::GenerateLeave(int32_t fed) {
  OtherFed& record = RivalWorld::Instance().otherFeds[static_cast<std::size_t>(fed)];
  // Zero stands for no shop item. If several of the five places hold this rival's wrestlers, the
  // last one wins; cards that are not wrestlers fail the cast and are passed over.
  record.shop = 0;
  for (int32_t i = 0; i < 5; ++i) {
    const int32_t id = platform::KeyValueStore::Instance().GetInt("StoreIDs" + std::to_string(i), -1);
    if (id <= 0) continue;
    const auto wrestler = std::dynamic_pointer_cast<WrestlerBaseCard>(DataLoader::Instance().GetCard(id));
    if (wrestler && record.charNumbers.count(wrestler->characterNumber)) record.shop = id;
  }
}

ShowList UIActivity::ShowsOf(int32_t slot) {
  const PlayerController* player = Player();
  if (!player) return {};
  if (!player->IsSecondActive() || !player->SFed()) return player->MyShows();
  // The player object holds the shows of the federation now being played, and the other's come
  // from storage. With activity 2 and the first federation in play, slot 2 reads the stored second
  // list, while any other slot returns MyShows.
  const bool second = slot == player->SFed()->activity;
  if (second == player->IsSecondFed()) return player->MyShows();
  const std::string stored =
      platform::KeyValueStore::Instance().GetString(second ? "SECONDMyVantorShows" : "MyVantorShows", "");
  if (stored.empty()) return {};
  // Damaged text can make the decompressing or parsing throw; the caller then gets an empty list,
  // just as when nothing is stored.
  try {
    const auto shows = Helper::TryFromJson<Show>(StringZipExtensions::DecompressToString(stored));
    if (!shows) return {};
    ShowList list;
    for (const Show& show : *shows) list.push_back(std::make_shared<Show>(show));
    return list;
  } catch (...) {
    return {};
  }
}

}  // namespace tuvex
