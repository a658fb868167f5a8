// The collection: the rebuild of a stored collection against the catalogue, cards joining and
// leaving, the load-time grants, favourites, stable locks and injuries.
#include <algorithm>
#include <functional>
#include <typeinfo>

#include "data/cards/MatchBaseCard.h"
#include "data/cards/MicSpotBaseCard.h"
#include "data/cards/SkitBaseCard.h"
#include "data/cards/XFactorBaseCard.h"
#include "data/session/RivalWorld.h"
#include "data/session/GameEvents.h"
#include "data/session/TutorialState.h"
#include "platform/codecs/Base64.h"
#include "player/SavedCardList.h"
#include "player/player_support.h"

namespace {

using namespace tuvex;
using test::PlayerTest;

// Tests put a saved collection into the store first and then call StartedPlayer, whose load
// rebuilds it. Cards stored after that call are not seen until another player is started.
class PlayerCollectionTest : public PlayerTest {
 protected:
  // Replaces the whole saved collection under the key the load reads, so a second call in one test
  // leaves nothing of the first.
  void StoreCards(std::vector<std::shared_ptr<BaseCard>> cards) {
    Store().SetString("MyVantorCards", Helper::Serialize(SavedCardList{std::move(cards)}));
  }

  // Carries an id and defaults, as a save does for printed values. Whatever a test finds beyond
  // that after the load was filled in by the rebuild.
  static std::shared_ptr<WrestlerBaseCard> StoredWrestler(int32_t id) {
    auto card = std::make_shared<WrestlerBaseCard>();
    card->id = id;
    return card;
  }

  // The kind is passed in because one card class serves several kinds, such as TAG_TEAM,
  // FACTION_FEUD and FLAVOR.
  static std::shared_ptr<FlavorBaseCard> StoredFlavor(int32_t id, CardType type) {
    auto card = std::make_shared<FlavorBaseCard>();
    card->id = id;
    card->cardType = type;
    return card;
  }

  // Two versions of one character, owned as a load leaves them (own objects, healthy).
  std::pair<std::shared_ptr<WrestlerBaseCard>, std::shared_ptr<WrestlerBaseCard>> OwnTwoVersions(PlayerController& p) {
    // Ids 1 and 1001 are different cards with the same character number. Injuries go by character,
    // so tests need such a pair to see which cards an injury reaches.
    auto a = OwnCopy(1);
    auto b = OwnCopy(1001);
    EXPECT_TRUE(a && b);
    EXPECT_EQ(a->characterNumber, b->characterNumber);
    p.AddCard(a, true);
    p.AddCard(b, true);
    return {a, b};
  }
};

TEST_F(PlayerCollectionTest, ADuplicatedIdKeepsTheFirstCopy) {
  auto first = StoredWrestler(571);
  first->injureCount = 2;
  auto second = StoredWrestler(571);
  second->injureCount = 5;
  // The null entry must vanish without disturbing its neighbours, leaving 571 and 9995 as the two
  // wrestlers.
  StoreCards({first, second, nullptr, StoredWrestler(9995)});
  auto player = StartedPlayer();
  EXPECT_EQ(player->GetWrestlers().size(), 2u);
  EXPECT_EQ(player->GetWrestlerCard(571)->injureCount, 2);
  // 288 was never stored here; it is the venue the load grants.
  EXPECT_EQ(player->MyOwnedCards(), (std::set<int32_t>{288, 571, 9995}));
}

TEST_F(PlayerCollectionTest, TheRebuildCopiesThePrintedValuesAndKeepsThePlayersOwn) {
  auto stored = StoredWrestler(1);
  // These four numbers are the player's progress, with SkillBase first. They must survive the
  // rebuild, while the maxima in stats, which are not set here, come from the catalogue.
  stored->currentStats = {30, 25, 20, 6, 0, 0, 0};
  stored->currentCharacterStatus = WrestlerBaseCard::Status::Main_Eventer;
  stored->hardcore = true;
  StoreCards({stored});
  auto player = StartedPlayer();
  const auto owned = player->GetWrestlerCard(1);
  const auto printed = CatalogueWrestler(1);
  ASSERT_TRUE(owned && printed);
  // The owned card must be its own object. If it were the catalogue's, a player's progress would
  // change the printed card.
  EXPECT_NE(owned, printed);
  EXPECT_EQ(owned->name, printed->name);
  EXPECT_EQ(owned->characterNumber, printed->characterNumber);
  EXPECT_EQ(owned->stats.SkillMax, printed->stats.SkillMax);
  EXPECT_EQ(owned->currentStats.SkillBase, 30);
  EXPECT_EQ(owned->currentCharacterStatus, WrestlerBaseCard::Status::Main_Eventer);
  EXPECT_TRUE(owned->hardcore);
}

TEST_F(PlayerCollectionTest, StartingLocalWrestlersLoadWithOnePointEach) {
  auto local = StoredWrestler(9995);
  // The three base values drop from 9 to 1 at load, but the fourth, Push, keeps its 3.
  local->currentStats = {9, 9, 9, 3, 0, 0, 0};
  StoreCards({local});
  auto player = StartedPlayer();
  const auto& stats = player->GetWrestlerCard(9995)->currentStats;
  EXPECT_EQ(stats.SkillBase, 1);
  EXPECT_EQ(stats.MicBase, 1);
  EXPECT_EQ(stats.PopBase, 1);
  EXPECT_EQ(stats.Push, 3);
}

TEST_F(PlayerCollectionTest, ACardTheCatalogueLacksIsKeptAsStored) {
  // With no printed card to copy from, the rebuild has to fall back on the stored one instead of
  // dropping it.
  auto lost = StoredWrestler(987654);
  lost->injureCount = 4;
  StoreCards({lost});
  auto player = StartedPlayer();
  ASSERT_TRUE(player->GetWrestlerCard(987654));
  EXPECT_EQ(player->GetWrestlerCard(987654)->injureCount, 4);
}

TEST_F(PlayerCollectionTest, StaleAngleCardsAreDropped) {
  // Saved text is set for 100000 alone. 100004 is still kept when its flag is on, so its place in
  // the collection does not depend on such text here.
  Store().SetString("Angle100000", "Dr\\. Doom Returns.TAG_TEAM.1,2.3,4.7");
  struct Case {
    bool first, second;
    bool keeps100000, keeps100004;
  };
  // Each flag governs its own card: IsAngle decides on 100000 and SECONDIsAngle on 100004. All
  // four combinations run, so a flag that also touched the other card would fail a case.
  for (const Case& c : {Case{false, false, false, false}, Case{true, false, true, false},
                        Case{false, true, false, true}, Case{true, true, true, true}}) {
    Store().SetBool("IsAngle", c.first);
    Store().SetBool("SECONDIsAngle", c.second);
    StoreCards({StoredFlavor(100000, CardType::TAG_TEAM), StoredFlavor(100004, CardType::FLAVOR)});
    auto player = StartedPlayer();
    EXPECT_EQ(player->IsOwned(100000), c.keeps100000);
    EXPECT_EQ(player->IsOwned(100004), c.keeps100004);
  }
}

TEST_F(PlayerCollectionTest, AnAngleCardIsRebuiltFromItsSavedText) {
  Store().SetBool("IsAngle", true);
  // Dots separate name, kind, card A, card B and version, and a backslash keeps a dot inside the
  // name. This text gives "Dr. Doom Returns", the tag team kind in lower case, "1,2", "3,4" and 7.
  Store().SetString("Angle100001", "Dr\\. Doom Returns.tag_team.1,2.3,4.7");
  Store().SetString("Angle100002", "Grudge.FACTION_FEUD.5.6.2");
  StoreCards({StoredFlavor(100001, CardType::TAG_TEAM), StoredFlavor(100002, CardType::FACTION_FEUD)});
  auto player = StartedPlayer();
  const auto tag = std::dynamic_pointer_cast<FlavorBaseCard>(player->GetCard(100001));
  ASSERT_TRUE(tag);
  EXPECT_EQ(tag->name, "Dr. Doom Returns");
  EXPECT_EQ(tag->stringID, "100001");
  EXPECT_EQ(tag->unlockRequirements.CardA, "1,2");
  EXPECT_EQ(tag->unlockRequirements.CardB, "3,4");
  EXPECT_EQ(tag->regVersion, 7);
  // The bonuses are not part of the saved text; they follow from the kind. A tag team gets Push 4
  // and Skill 2 with no Match bonus, while the faction feud below gets Match 1 and no Push.
  EXPECT_EQ(tag->bonuses.Push, 4);
  EXPECT_EQ(tag->bonuses.Skill, 2);
  EXPECT_FLOAT_EQ(tag->bonuses.Match, 0.0f);
  const auto feud = std::dynamic_pointer_cast<FlavorBaseCard>(player->GetCard(100002));
  ASSERT_TRUE(feud);
  EXPECT_EQ(feud->bonuses.Push, 0);
  EXPECT_FLOAT_EQ(feud->bonuses.Match, 1.0f);
}

TEST_F(PlayerCollectionTest, AVenueGrowsToItsPrintedSize) {
  auto printed = CatalogueVenue(288);
  ASSERT_TRUE(printed);
  // The printed card is changed before the player starts, because the rebuild reads its size and
  // capacities during the load.
  printed->size = VenueBaseCard::VenueSize::Large;
  printed->capacity = {500, 800, 1250, 2000};
  auto stored = std::make_shared<VenueBaseCard>();
  stored->id = 288;
  // Smaller than the printed size, so the load must raise it to Large. The capacity then comes
  // from the third entry, 1250, and the stored progress of 17 stays.
  stored->currentSize = VenueBaseCard::VenueSize::Medium;
  stored->currentProgress = 17;
  StoreCards({stored});
  auto player = StartedPlayer();
  const auto venue = player->GetVenueCard(288);
  ASSERT_TRUE(venue);
  EXPECT_EQ(venue->currentSize, VenueBaseCard::VenueSize::Large);
  EXPECT_EQ(venue->currentCapacity, 1250);
  EXPECT_EQ(venue->costToPlay, 62);
  EXPECT_EQ(venue->currentProgress, 17);
  // The standard venue is one of the free ones: no regional heat from it.
  EXPECT_FALSE(player->IsVenueHeat());
}

TEST_F(PlayerCollectionTest, OwningABoughtVenueSwitchesOnVenueHeat) {
  int32_t bought = 0;
  for (const auto& [id, venue] : DataLoader::Instance().venues)
    if (!DataLoader::CheckVenue(id)) bought = id;
  // A 0 means the catalogue has no venue outside the free ones, and the rest of the test would
  // then prove nothing.
  ASSERT_NE(bought, 0);
  auto stored = std::make_shared<VenueBaseCard>();
  stored->id = bought;
  StoreCards({stored});
  auto player = StartedPlayer();
  EXPECT_TRUE(player->IsVenueHeat());
}

TEST_F(PlayerCollectionTest, AStoredInjuryWithoutAKindGetsOne) {
  auto injured = StoredWrestler(1);
  // The stored card is injured but its injureType is still 0, the value of a healthy card. The
  // load must pick a kind from 1 to 16 for it and leave the healthy wrestler at 0.
  injured->injured = true;
  injured->injureDuration = 3;
  auto healthy = StoredWrestler(2);
  StoreCards({injured, healthy});
  auto player = StartedPlayer();
  const int32_t type = player->GetWrestlerCard(1)->injureType;
  EXPECT_GE(type, 1);
  EXPECT_LE(type, 16);
  EXPECT_EQ(player->GetWrestlerCard(2)->injureType, 0);
}

TEST_F(PlayerCollectionTest, AddCardStartsTheProgressionAndOwesTheDebut) {
  auto player = StartedPlayer();
  FedComItem commissioner;
  // POP is listed twice to show that bonuses of one type add up: 2 + 1 = 3. CASH is in the list as
  // a type that none of the three stats takes up.
  commissioner.bonuses = {
      {BonusType::POP, 2}, {BonusType::MIC, 1}, {BonusType::SKILL, 3}, {BonusType::CASH, 500}, {BonusType::POP, 1}};
  // The commissioner is chosen by index, so an empty entry fills place 0 and the one with bonuses
  // sits at 1.
  DataLoader::Instance().commisioners = {FedComItem{}, commissioner};
  player->SetCommissioner(1);
  int32_t pop = 0, mic = 0, skill = 0;
  for (const auto& bonus : DataLoader::Instance().commisioners[1].bonuses) {
    if (bonus.bonusType == BonusType::POP) pop += bonus.value;
    if (bonus.bonusType == BonusType::MIC) mic += bonus.value;
    if (bonus.bonusType == BonusType::SKILL) skill += bonus.value;
  }
  int changed = 0;
  // The handler holds a reference to a local counter while the event object outlives the test, so
  // the token is kept for removing it at the end.
  const auto changedToken = GameEvents::Instance().collectionChanged.Add([&] { ++changed; });
  // Set beforehand so that the reset made by AddCard can be seen.
  RivalWorld::Instance().isFedGenerated = true;

  auto card = OwnCopy(1);
  // A card joins healthy whatever state it arrives in, so the injury set here must be gone after
  // the call.
  card->injured = true;
  card->injureDuration = 4;
  player->AddCard(card);
  EXPECT_FALSE(card->injured);
  // Progress starts at the printed base plus the commissioner's share, here 3 points of POP.
  EXPECT_EQ(card->currentStats.PopBase, card->stats.PopBase + pop);
  EXPECT_EQ(card->currentStats.MicBase, card->stats.MicBase + mic);
  EXPECT_EQ(card->currentStats.SkillBase, card->stats.SkillBase + skill);
  EXPECT_EQ(card->maxCharacterStatus, card->characterStatus);
  EXPECT_TRUE(player->DebutBonus().count(1));
  // The debt is saved as part of AddCard, not left for some later save.
  EXPECT_TRUE(Helper::Deserialize<PlayerController::IntSetRecord>(Store().GetString("DebutBonus"))->value.count(1));
  EXPECT_EQ(changed, 1);
  EXPECT_FALSE(RivalWorld::Instance().isFedGenerated) << "a new card redraws the rivals";

  // Adding it again changes nothing; a skipped card owes no debut.
  player->AddCard(OwnCopy(1));
  // Two wrestlers come from the load and one from this test. The repeated id added no fourth.
  EXPECT_EQ(player->GetWrestlers().size(), 3u);
  EXPECT_EQ(pop, 3);
  // The second argument marks the card as skipped, which keeps it out of the debut bonus.
  player->AddCard(OwnCopy(2), true);
  EXPECT_FALSE(player->DebutBonus().count(2));
  // Inside the tutorial: no commissioner bonus and no debut owed.
  TutorialState::Instance().running = true;
  auto tutorialCard = OwnCopy(3);
  player->AddCard(tutorialCard);
  EXPECT_EQ(tutorialCard->currentStats.PopBase, tutorialCard->stats.PopBase);
  EXPECT_FALSE(player->DebutBonus().count(3));
  // A null card must be ignored without a crash.
  player->AddCard(nullptr);
  GameEvents::Instance().collectionChanged.Remove(changedToken);
}

// The starting collection of a first career, against the shipped catalogue (which prints every
// starter) and the small one (which lacks some): each printed starter joins once, in the
// starters' order after what the load granted, owing no debut, and the collection is saved.
TEST_F(PlayerCollectionTest, TheStarterCardsJoinOnceAndAreSaved) {
  for (const bool shipped : {true, false}) {
    SCOPED_TRACE(shipped ? "shipped catalogue" : "small catalogue");
    // The second pass must start as a first career too, so nothing saved by the first may remain.
    Store().DeleteAll();
    if (shipped) test::LoadShippedCatalogue();
    if (!shipped) test::LoadSmallCatalogue();
    platform::SetLogRingSize(4000);
    // Clearing the ring before the start keeps older lines out of the search for the missing
    // starter below.
    platform::ClearLogRing();
    auto player = StartedPlayer();
    // A copy taken before the gift, since the owned set grows with it. The cards in this copy are
    // left out of the order check and of the expected count.
    const std::vector<int32_t> granted(player->MyOwnedCards().begin(), player->MyOwnedCards().end());
    std::vector<int32_t> printed;
    // Walks the starter list in its own order and skips ids the catalogue lacks, which gives the
    // order the gift has to follow.
    for (const int32_t id : PlayerController::FIRST_CARDS)
      if (DataLoader::Instance().GetCard(id)) printed.push_back(id);
    if (shipped) EXPECT_EQ(printed.size(), 40u);
    if (!shipped) EXPECT_LT(printed.size(), 40u);

    const int32_t added = player->AddFirstCards();
    // The subtraction holds because the cards granted by the load are themselves starters, which
    // the next check confirms by comparing the whole owned set.
    EXPECT_EQ(added, static_cast<int32_t>(printed.size() - granted.size()));
    EXPECT_EQ(player->MyOwnedCards(), std::set<int32_t>(printed.begin(), printed.end()));
    if (shipped) EXPECT_TRUE(player->IsOwned(226));
    std::vector<int32_t> order;
    for (const auto& card : player->MyCards())
      if (std::find(granted.begin(), granted.end(), card->id) == granted.end()) order.push_back(card->id);
    std::vector<int32_t> expected;
    for (const int32_t id : printed)
      if (std::find(granted.begin(), granted.end(), id) == granted.end()) expected.push_back(id);
    EXPECT_EQ(order, expected);
    for (const int32_t id : expected) EXPECT_FALSE(player->DebutBonus().count(id)) << id;
    // The count is saved under its own key beside the collection and has to agree with the number
    // of stored cards.
    EXPECT_EQ(Store().GetInt("MyCardsCount", 0), static_cast<int32_t>(printed.size()));
    const auto stored = Helper::Deserialize<SavedCardList>(Store().GetString("MyVantorCards"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->cards.size(), printed.size());
    const std::vector<std::string> log = platform::RecentLogLines();
    // Starter 9989 is missing from the small catalogue alone, so the line must appear in that pass
    // and be absent in the shipped one.
    const bool missingLogged = std::any_of(log.begin(), log.end(), [](const std::string& line) {
      return line.find("starter card 9989 is not in the catalogue") != std::string::npos;
    });
    EXPECT_EQ(missingLogged, !shipped);

    // A second gift finds them all owned.
    EXPECT_EQ(player->AddFirstCards(), 0);
    EXPECT_EQ(player->MyCards().size(), printed.size());
  }
}

TEST_F(PlayerCollectionTest, ANewVersionSharesItsCharactersInjury) {
  auto player = StartedPlayer();
  auto a = OwnCopy(1);
  player->AddCard(a, true);
  // The injury is set after the card has joined, because AddCard heals the card it is given. The
  // second version then takes over the injury and its 3 shows from this owned card.
  a->injured = true;
  a->injureDuration = 3;
  auto b = OwnCopy(1001);
  player->AddCard(b, true);
  EXPECT_TRUE(b->injured);
  EXPECT_EQ(b->injureDuration, 3);
}

TEST_F(PlayerCollectionTest, RemoveCardAndTheTypedLists) {
  auto player = StartedPlayer();
  player->AddCard(OwnCopy(1), true);
  auto lists = player->GetCardType(CardType::WRESTLER);
  // Two wrestlers come with the load, and card 1 makes three.
  EXPECT_EQ(lists.size(), 3u);
  lists.clear();
  EXPECT_EQ(player->GetWrestlers().size(), 3u);
  EXPECT_EQ(player->GetVenues().size(), 1u);
  player->RemoveCard(1);
  // Removing an id that is not owned must change nothing and not fail.
  player->RemoveCard(424242);
  EXPECT_FALSE(player->IsOwned(1));
  EXPECT_EQ(player->GetCard(1), nullptr);
  // 288 is owned, but as a venue, so the wrestler getter has to answer null for it.
  EXPECT_EQ(player->GetWrestlerCard(288), nullptr);
  // The card list and the id set describe the same collection, so a removal has to update both.
  EXPECT_EQ(player->MyCards().size(), player->MyOwnedCards().size());
}

TEST_F(PlayerCollectionTest, AMaxedWrestlerUnlocksItsMerchandise) {
  std::shared_ptr<FlavorBaseCard> merch;
  // Looks for a card whose MaxOut names wrestler 1. The merchandise belongs to that wrestler, so
  // no other maxed wrestler would do here.
  for (const auto& [id, flavor] : DataLoader::Instance().flavors)
    if (flavor->unlockRequirements.MaxOut == 1) {
      merch = flavor;
      break;
    }
  ASSERT_TRUE(merch);
  const auto printed = CatalogueWrestler(1);
  auto maxed = StoredWrestler(1);
  // Starts from the printed stats, then lifts skill, mic and popularity to their maxima. All three
  // have to be full for the unlock.
  maxed->currentStats = printed->stats;
  maxed->currentStats.SkillBase = printed->stats.SkillMax;
  maxed->currentStats.MicBase = printed->stats.MicMax;
  maxed->currentStats.PopBase = printed->stats.PopMax;
  auto almost = StoredWrestler(2);
  StoreCards({maxed, almost});
  auto player = StartedPlayer();
  EXPECT_TRUE(player->IsOwned(merch->id));

  // One point below the maximum in a single stat is enough to withhold the merchandise.
  maxed->currentStats.PopBase -= 1;
  // Storing the list anew also discards the merchandise granted by the first load, so the next
  // start has to decide again from the stats.
  StoreCards({maxed});
  player = StartedPlayer();
  EXPECT_FALSE(player->IsOwned(merch->id));
}

TEST_F(PlayerCollectionTest, Favourites) {
  // Built without StartedPlayer: the favourites can be changed and saved without a loaded
  // collection.
  PlayerController player;
  player.AddFavorite(5);
  player.AddFavorite2(6);
  EXPECT_TRUE(player.IsFavorite(5));
  EXPECT_FALSE(player.IsFavorite(6));
  EXPECT_TRUE(player.IsFavorite2(6));
  // Adding one already there writes nothing.
  Store().DeleteKey("FavoriteCards");
  player.AddFavorite(5);
  EXPECT_FALSE(Store().HasKey("FavoriteCards"));
  // Removing one that is not there still rewrites both sets.
  Store().DeleteKey("Favorite2Cards");
  player.RemoveFavorite(77);
  EXPECT_TRUE(Store().HasKey("FavoriteCards"));
  EXPECT_TRUE(Store().HasKey("Favorite2Cards"));
  player.RemoveFavorite(5);
  // Removing the last favourite saves an empty set and keeps the key.
  EXPECT_TRUE(Helper::Deserialize<PlayerController::IntSetRecord>(Store().GetString("FavoriteCards"))->value.empty());
}

TEST_F(PlayerCollectionTest, StableLocksCountDownToZero) {
  auto player = StartedPlayer();
  // Each lock drops by one and stops at 0, so {2, 1, 0, 0, 0, 5} becomes {1, 0, 0, 0, 0, 4} with
  // no -1 in it.
  player->Stables()[0].msShows = {2, 1, 0, 0, 0, 5};
  player->UpdateMyStables();
  EXPECT_EQ(player->Stables()[0].msShows, (std::array<int32_t, 6>{1, 0, 0, 0, 0, 4}));
  // Read back from the store to show that the countdown is also saved, not just held in memory.
  const auto saved = Helper::Deserialize<PlayerController::StablesRecord>(Store().GetString("MyTeams"));
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->value[0].msShows[5], 4);
}

TEST_F(PlayerCollectionTest, InjuriesSpareIconsAndHealWithTheShows) {
  auto player = StartedPlayer();
  auto [a, b] = OwnTwoVersions(*player);
  // Set after the card has joined. Both versions share the character number, so this flag is what
  // keeps the second one healthy.
  b->isIcon = true;
  player->SetInjured(a->characterNumber);
  EXPECT_TRUE(a->injured);
  EXPECT_GE(a->injureDuration, 2);
  EXPECT_LE(a->injureDuration, 8);
  EXPECT_EQ(a->injureCount, 1);
  EXPECT_GE(a->injureType, 1);
  EXPECT_LE(a->injureType, 16);
  EXPECT_FALSE(b->injured);

  const int32_t duration = a->injureDuration;
  // Each call takes one show off, and the injury ends on the call that reaches 0. A duration of 3
  // runs 2, 1, 0, with the card still injured at 2 and 1.
  for (int32_t left = duration - 1; left >= 0; --left) {
    player->UpdateInjured();
    EXPECT_EQ(a->injureDuration, left);
    EXPECT_EQ(a->injured, left > 0);
  }
  // One call more on a healed card must leave 0 and not go to -1.
  player->UpdateInjured();
  EXPECT_EQ(a->injureDuration, 0);
}

TEST_F(PlayerCollectionTest, SkitInjuriesLastTheirDurationPlusOne) {
  auto player = StartedPlayer();
  auto [a, b] = OwnTwoVersions(*player);
  player->SetSkitInjured(a->characterNumber, 1);
  // Given a duration of 1, both versions get 2, so after one update the injury still has a show to
  // run.
  for (const auto& card : {a, b}) {
    EXPECT_TRUE(card->injured);
    EXPECT_EQ(card->injureDuration, 2);
  }
  player->UpdateInjured();
  EXPECT_TRUE(a->injured);
  EXPECT_EQ(a->injureDuration, 1);

  // Healing clears the injured flag and the duration but keeps the count and the kind as a record,
  // so the kind is remembered here for comparison.
  const int32_t type = a->injureType;
  player->HealInjured(a->characterNumber);
  EXPECT_FALSE(a->injured);
  EXPECT_FALSE(b->injured);
  EXPECT_EQ(a->injureDuration, 0);
  EXPECT_EQ(a->injureCount, 1);
  EXPECT_EQ(a->injureType, type);
  // A character without cards is left alone.
  player->SetInjured(123456);
  EXPECT_FALSE(a->injured);
}

TEST_F(PlayerCollectionTest, TheStoredFormKeepsOnlyThePlayersFields) {
  auto card = OwnCopy(1);
  card->injureCount = 3;
  card->currentStats.MicBase = 44;
  const std::string text = Helper::Serialize(SavedCardList{{card}});
  const auto back = Helper::Deserialize<SavedCardList>(text);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->cards.size(), 1u);
  const auto wrestler = std::dynamic_pointer_cast<WrestlerBaseCard>(back->cards[0]);
  ASSERT_TRUE(wrestler);
  EXPECT_EQ(wrestler->injureCount, 3);
  EXPECT_EQ(wrestler->currentStats.MicBase, 44);
  // The name and the printed stats are not stored, so they come back empty until the load copies
  // them from the catalogue. A field that belongs to the player has to be in the stored form or it
  // is lost.
  EXPECT_EQ(wrestler->name, "");
  EXPECT_EQ(wrestler->stats.SkillMax, 0);
}

TEST_F(PlayerCollectionTest, TheReaderTakesBackEveryKindTheWriterWrites) {
  // Each card class stored with every kind value: the kind comes back as written, so a card the
  // game holds in memory never turns the saved collection unreadable.
  const std::vector<std::function<std::shared_ptr<BaseCard>()>> classes{
      [] { return std::make_shared<WrestlerBaseCard>(); }, [] { return std::make_shared<VenueBaseCard>(); },
      [] { return std::make_shared<MatchBaseCard>(); },    [] { return std::make_shared<MicSpotBaseCard>(); },
      [] { return std::make_shared<SkitBaseCard>(); },     [] { return std::make_shared<XFactorBaseCard>(); },
      [] { return std::make_shared<FlavorBaseCard>(); },   [] { return std::make_shared<BaseCard>(); }};
  for (const auto& make : classes) {
    std::vector<std::shared_ptr<BaseCard>> cards;
    // Runs up to and including PLACEHOLDER, and pairs a class with kinds that do not belong to it
    // as well, such as a venue object carrying a wrestler's kind.
    for (int32_t kind = 0; kind <= static_cast<int32_t>(CardType::PLACEHOLDER); ++kind) {
      auto card = make();
      card->id = 100 + kind;
      card->cardType = static_cast<CardType>(kind);
      cards.push_back(card);
    }
    const auto back = Helper::Deserialize<SavedCardList>(Helper::Serialize(SavedCardList{cards}));
    ASSERT_TRUE(back);
    ASSERT_EQ(back->cards.size(), cards.size());
    // The reader counts the entries it passes over, so 0 here means that none was lost on the way.
    EXPECT_EQ(back->skipped, 0u);
    for (std::size_t i = 0; i < cards.size(); ++i) {
      EXPECT_EQ(back->cards[i]->cardType, cards[i]->cardType);
      // Compares the actual class behind the base pointer: the class has to come from the stored
      // record and not be guessed from the kind.
      EXPECT_EQ(typeid(*back->cards[i]), typeid(*cards[i]));
    }
  }
}

// A stable as the writer lays it out, with rows of any length and a name that may be broken.
struct StableRow {
  // The player reads these rows as its own saved stables, so this name and the order of the writes
  // below must stay in step with the stable record there.
  static constexpr std::string_view RECORD_NAME = "Stable";
  std::string name;
  // Vectors stand where the loaded stable has arrays of six, so a case can write four or eight
  // entries.
  std::vector<int32_t> members = std::vector<int32_t>(6, 0);
  std::vector<int32_t> msShows = std::vector<int32_t>(6, 0);
  bool brokenName = false;
  void Write(platform::BinaryWriter& w) const {
    for (float c : {1.0f, 1.0f, 1.0f, 0.5f, 0.5f, 0.5f}) w.Write(c);
    for (bool b : {true, false, false, false}) w.Write(b);
    // A number is written where the name belongs, which makes this one row unreadable. The
    // remaining fields still follow, so the rows after it keep their layout.
    if (brokenName)
      w.Write(int32_t{7});
    else
      w.Write(name);
    w.Write(int32_t{-1});
    w.Write(members);
    w.Write(msShows);
  }
};

// Wraps the rows as the one value of the list record, the form in which the stables are saved
// under their key.
struct StableRows {
  static constexpr std::string_view RECORD_NAME = "StableList";
  std::vector<StableRow> value;
  void Write(platform::BinaryWriter& w) const { w.Write(value); }
};

// One odd value in a saved collection or stable list: the others load untouched, and the odd
// one reads as the rules for it say, never emptying the whole list.
TEST_F(PlayerCollectionTest, OneOddSavedEntryCostsOnlyItself) {
  // A case changes these objects before they are serialized. A record name cannot be changed that
  // way, so the rename is applied to the stored bytes afterwards.
  struct Save {
    std::vector<std::shared_ptr<BaseCard>> cards;
    std::vector<StableRow> stables;
    // A record name to put in place of another of the same length in the stored cards.
    std::string renameFrom, renameTo;
  };
  struct Case {
    const char* name;
    std::function<void(Save&)> spoil;
    std::function<void(const PlayerController&)> check;
  };
  const auto venue = [](const PlayerController& p) { return p.GetVenueCard(276); };
  // The indexes follow the order in which the loop below fills the save: cards 0 to 4 are
  // wrestlers 1, 1001, 571, 2 and 3, and card 5 is venue 276. Changing that order would spoil a
  // different card from the one a case checks.
  const Case cases[] = {
      {"venue size 4",
       [](Save& save) {
         std::static_pointer_cast<VenueBaseCard>(save.cards[5])->currentSize = VenueBaseCard::VenueSize(4);
       },
       [&](const PlayerController& p) {
         ASSERT_TRUE(venue(p));
         EXPECT_EQ(static_cast<int32_t>(venue(p)->currentSize), 4);
         EXPECT_EQ(venue(p)->currentCapacity, 0);  // no capacity for a size it does not know
         EXPECT_EQ(venue(p)->currentProgress, 9);
       }},
      {"status 9",
       [](Save& save) {
         std::static_pointer_cast<WrestlerBaseCard>(save.cards[3])->currentCharacterStatus =
             WrestlerBaseCard::Status(9);
       },
       [](const PlayerController& p) {
         ASSERT_TRUE(p.GetWrestlerCard(2));
         // An unknown status falls back to Jobber, while the rest of the card, such as its injury
         // count of 4, stays as stored.
         EXPECT_EQ(p.GetWrestlerCard(2)->currentCharacterStatus, WrestlerBaseCard::Status::Jobber);
         EXPECT_EQ(p.GetWrestlerCard(2)->injureCount, 4);
       }},
      {"alignment 12",
       [](Save& save) {
         std::static_pointer_cast<WrestlerBaseCard>(save.cards[4])->currentCharacterAllignment =
             WrestlerBaseCard::Align(12);
       },
       [](const PlayerController& p) {
         ASSERT_TRUE(p.GetWrestlerCard(3));
         // The alignment has a fallback of its own: 12 is no known value, so the card loads as
         // Pure_Good.
         EXPECT_EQ(p.GetWrestlerCard(3)->currentCharacterAllignment, WrestlerBaseCard::Align::Pure_Good);
         EXPECT_EQ(p.GetWrestlerCard(3)->injureCount, 4);
       }},
      {"a kind outside its group", [](Save& save) { save.cards.push_back(StoredFlavor(555, CardType::SHOP_COMMON)); },
       [](const PlayerController& p) {
         const auto card = std::dynamic_pointer_cast<FlavorBaseCard>(p.GetCard(555));
         ASSERT_TRUE(card);
         EXPECT_EQ(card->cardType, CardType::SHOP_COMMON);  // a kind that is not refreshed
         EXPECT_TRUE(p.IsOwned(555));
       }},
      {"a kind that is no kind", [](Save& save) { save.cards[1]->cardType = CardType(42); },
       [](const PlayerController& p) {
         ASSERT_TRUE(p.GetWrestlerCard(1001));
         EXPECT_EQ(p.GetWrestlerCard(1001)->cardType, CardType::WRESTLER);
         // The name is not in the save. Finding it shows that the card was matched with the
         // catalogue in spite of its odd kind.
         EXPECT_EQ(p.GetWrestlerCard(1001)->name, "Frozen Grellley");
       }},
      {"a card of no card record", [](Save& save) { save.renameFrom = "VenueCard", save.renameTo = "GhostCard"; },
       [](const PlayerController& p) {
         EXPECT_FALSE(p.IsOwned(276));
         EXPECT_EQ(p.MyCards().size(), 7u);  // the five wrestlers and the two starter grants
       }},
      {"a short stable row",
       [](Save& save) {
         save.stables[3].members = {11, 12, 13, 14};
       },
       [](const PlayerController& p) {
         // A short row is filled up with zeros, which stand for free places. A lock row that is
         // too long, as in the next case, keeps its first six entries.
         EXPECT_EQ(p.Stables()[3].members, (std::array<int32_t, 6>{11, 12, 13, 14, 0, 0}));
         EXPECT_EQ(p.Stables()[3].name, "S3");
       }},
      {"a long lock row", [](Save& save) { save.stables[4].msShows = {1, 2, 3, 4, 5, 6, 7, 8}; },
       [](const PlayerController& p) {
         EXPECT_EQ(p.Stables()[4].msShows, (std::array<int32_t, 6>{1, 2, 3, 4, 5, 6}));
       }},
      {"a stable that does not read", [](Save& save) { save.stables[5].brokenName = true; },
       [](const PlayerController& p) {
         // Its place is kept, as a new locked stable, so the others keep their faction ids.
         EXPECT_EQ(p.Stables()[5], PlayerController::Stable{});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from an empty store, so nothing spoiled or granted in one case reaches the
    // next.
    Store().DeleteAll();
    Save save;
    for (int32_t id : {1, 1001, 571, 2, 3}) {
      auto card = StoredWrestler(id);
      // A value other than the default, so that finding 4 after the load proves the stored card
      // was read and not replaced by a fresh one.
      card->injureCount = 4;
      save.cards.push_back(card);
    }
    auto stored = std::make_shared<VenueBaseCard>();
    stored->id = 276;
    stored->currentProgress = 9;
    save.cards.push_back(stored);
    // The names S0 to S8 give away a stable that has moved to another place.
    for (int i = 0; i < 9; ++i) save.stables.push_back({.name = "S" + std::to_string(i)});
    c.spoil(save);

    // The saved form is Base64 text, so it has to be decoded before a record name can be found and
    // replaced in it.
    auto bytes = platform::Base64::Decode(Helper::Serialize(SavedCardList{save.cards})).value();
    if (!save.renameFrom.empty()) {
      auto at = std::search(bytes.begin(), bytes.end(), save.renameFrom.begin(), save.renameFrom.end());
      ASSERT_NE(at, bytes.end());
      // Overwrites the name in place. Both names have nine letters, so the lengths and positions
      // of all that follows stay valid.
      std::copy(save.renameTo.begin(), save.renameTo.end(), at);
    }
    Store().SetString("MyVantorCards", platform::Base64::Encode(bytes));
    Store().SetString("MyTeams", Helper::Serialize(StableRows{save.stables}));

    auto player = StartedPlayer();
    // Holds in each case, also for the wrestler that was spoiled: an odd field costs at most that
    // field, not the card.
    for (int32_t id : {1, 1001, 571, 2, 3}) {
      ASSERT_TRUE(player->IsOwned(id)) << id;
      EXPECT_EQ(player->GetWrestlerCard(id)->injureCount, 4) << id;
    }
    // The count stays at nine even with the unreadable row, and it must hold before the loop below
    // indexes the stables.
    ASSERT_EQ(player->StablesCount(), 9);
    for (int i = 0; i < 9; ++i)
      if (!save.stables[static_cast<std::size_t>(i)].brokenName) {
        EXPECT_EQ(player->Stables()[static_cast<std::size_t>(i)].name, "S" + std::to_string(i));
      }
    c.check(*player);
  }
}

}  // namespace
