// The collection: the rebuild of a stored collection against the catalogue, cards joining and
// leaving, the load-time grants, favourites, stable locks and injuries.
#include "data/seams/UIActivitySeam.h"
#include "data/seams/UISegmentSetupSeam.h"
#include "data/seams/UITutorialSeam.h"
#include "data/cards/MatchBaseCard.h"
#include "player/SavedCardList.h"
#include "player/player_support.h"

namespace {

using namespace tuvex;
using test::PlayerTest;

class PlayerCollectionTest : public PlayerTest {
 protected:
  void StoreCards(std::vector<std::shared_ptr<BaseCard>> cards) {
    Store().SetString("MyVantorCards", Helper::Serialize(SavedCardList{std::move(cards)}));
  }

  static std::shared_ptr<WrestlerBaseCard> StoredWrestler(int32_t id) {
    auto card = std::make_shared<WrestlerBaseCard>();
    card->id = id;
    return card;
  }

  static std::shared_ptr<FlavorBaseCard> StoredFlavor(int32_t id, CardType type) {
    auto card = std::make_shared<FlavorBaseCard>();
    card->id = id;
    card->cardType = type;
    return card;
  }

  // Two versions of one character, owned as a load leaves them (own objects, healthy).
  std::pair<std::shared_ptr<WrestlerBaseCard>, std::shared_ptr<WrestlerBaseCard>> OwnTwoVersions(PlayerController& p) {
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
  StoreCards({first, second, nullptr, StoredWrestler(9995)});
  auto player = StartedPlayer();
  EXPECT_EQ(player->GetWrestlers().size(), 2u);
  EXPECT_EQ(player->GetWrestlerCard(571)->injureCount, 2);
  EXPECT_EQ(player->MyOwnedCards(), (std::set<int32_t>{288, 571, 9995}));
}

TEST_F(PlayerCollectionTest, TheRebuildCopiesThePrintedValuesAndKeepsThePlayersOwn) {
  auto stored = StoredWrestler(1);
  stored->currentStats = {30, 25, 20, 6, 0, 0, 0};
  stored->currentCharacterStatus = WrestlerBaseCard::Status::Main_Eventer;
  stored->hardcore = true;
  StoreCards({stored});
  auto player = StartedPlayer();
  const auto owned = player->GetWrestlerCard(1);
  const auto printed = CatalogueWrestler(1);
  ASSERT_TRUE(owned && printed);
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
  auto lost = StoredWrestler(987654);
  lost->injureCount = 4;
  StoreCards({lost});
  auto player = StartedPlayer();
  ASSERT_TRUE(player->GetWrestlerCard(987654));
  EXPECT_EQ(player->GetWrestlerCard(987654)->injureCount, 4);
}

TEST_F(PlayerCollectionTest, StaleAngleCardsAreDropped) {
  Store().SetString("Angle100000", "Dr\\. Doom Returns.TAG_TEAM.1,2.3,4.7");
  struct Case {
    bool first, second;
    bool keeps100000, keeps100004;
  };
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
  printed->size = VenueBaseCard::VenueSize::Large;
  printed->capacity = {500, 800, 1250, 2000};
  auto stored = std::make_shared<VenueBaseCard>();
  stored->id = 288;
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
  ASSERT_NE(bought, 0);
  auto stored = std::make_shared<VenueBaseCard>();
  stored->id = bought;
  StoreCards({stored});
  auto player = StartedPlayer();
  EXPECT_TRUE(player->IsVenueHeat());
}

TEST_F(PlayerCollectionTest, AStoredInjuryWithoutAKindGetsOne) {
  auto injured = StoredWrestler(1);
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
  commissioner.bonuses = {{BonusType::POP, 2}, {BonusType::MIC, 1}, {BonusType::SKILL, 3},
                          {BonusType::CASH, 500}, {BonusType::POP, 1}};
  DataLoader::Instance().commisioners = {FedComItem{}, commissioner};
  player->SetCommissioner(1);
  int32_t pop = 0, mic = 0, skill = 0;
  for (const auto& bonus : DataLoader::Instance().commisioners[1].bonuses) {
    if (bonus.bonusType == BonusType::POP) pop += bonus.value;
    if (bonus.bonusType == BonusType::MIC) mic += bonus.value;
    if (bonus.bonusType == BonusType::SKILL) skill += bonus.value;
  }
  int changed = 0, fedCleared = 0;
  UISegmentSetupSeam::setDataChanged.Register([&] { ++changed; });
  UIActivitySeam::clearFedGenerated.Register([&] { ++fedCleared; });

  auto card = OwnCopy(1);
  card->injured = true;
  card->injureDuration = 4;
  player->AddCard(card);
  EXPECT_FALSE(card->injured);
  EXPECT_EQ(card->currentStats.PopBase, card->stats.PopBase + pop);
  EXPECT_EQ(card->currentStats.MicBase, card->stats.MicBase + mic);
  EXPECT_EQ(card->currentStats.SkillBase, card->stats.SkillBase + skill);
  EXPECT_EQ(card->maxCharacterStatus, card->characterStatus);
  EXPECT_TRUE(player->DebutBonus().count(1));
  EXPECT_TRUE(Helper::Deserialize<PlayerController::IntSetRecord>(Store().GetString("DebutBonus"))->value.count(1));
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(fedCleared, 1);

  // Adding it again changes nothing; a skipped card owes no debut.
  player->AddCard(OwnCopy(1));
  EXPECT_EQ(player->GetWrestlers().size(), 3u);
  EXPECT_EQ(pop, 3);
  player->AddCard(OwnCopy(2), true);
  EXPECT_FALSE(player->DebutBonus().count(2));
  // Inside the tutorial: no commissioner bonus and no debut owed.
  UITutorialSeam::isTutorial.Register([] { return true; });
  auto tutorialCard = OwnCopy(3);
  player->AddCard(tutorialCard);
  EXPECT_EQ(tutorialCard->currentStats.PopBase, tutorialCard->stats.PopBase);
  EXPECT_FALSE(player->DebutBonus().count(3));
  player->AddCard(nullptr);
  UISegmentSetupSeam::setDataChanged.Unregister();
  UIActivitySeam::clearFedGenerated.Unregister();
}

TEST_F(PlayerCollectionTest, ANewVersionSharesItsCharactersInjury) {
  auto player = StartedPlayer();
  auto a = OwnCopy(1);
  player->AddCard(a, true);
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
  EXPECT_EQ(lists.size(), 3u);
  lists.clear();
  EXPECT_EQ(player->GetWrestlers().size(), 3u);
  EXPECT_EQ(player->GetVenues().size(), 1u);
  player->RemoveCard(1);
  player->RemoveCard(424242);
  EXPECT_FALSE(player->IsOwned(1));
  EXPECT_EQ(player->GetCard(1), nullptr);
  EXPECT_EQ(player->GetWrestlerCard(288), nullptr);
  EXPECT_EQ(player->MyCards().size(), player->MyOwnedCards().size());
}

TEST_F(PlayerCollectionTest, AMaxedWrestlerUnlocksItsMerchandise) {
  std::shared_ptr<FlavorBaseCard> merch;
  for (const auto& [id, flavor] : DataLoader::Instance().flavors)
    if (flavor->unlockRequirements.MaxOut == 1) {
      merch = flavor;
      break;
    }
  ASSERT_TRUE(merch);
  const auto printed = CatalogueWrestler(1);
  auto maxed = StoredWrestler(1);
  maxed->currentStats = printed->stats;
  maxed->currentStats.SkillBase = printed->stats.SkillMax;
  maxed->currentStats.MicBase = printed->stats.MicMax;
  maxed->currentStats.PopBase = printed->stats.PopMax;
  auto almost = StoredWrestler(2);
  StoreCards({maxed, almost});
  auto player = StartedPlayer();
  EXPECT_TRUE(player->IsOwned(merch->id));

  maxed->currentStats.PopBase -= 1;
  StoreCards({maxed});
  player = StartedPlayer();
  EXPECT_FALSE(player->IsOwned(merch->id));
}

TEST_F(PlayerCollectionTest, Favourites) {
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
  EXPECT_TRUE(Helper::Deserialize<PlayerController::IntSetRecord>(Store().GetString("FavoriteCards"))->value.empty());
}

TEST_F(PlayerCollectionTest, StableLocksCountDownToZero) {
  auto player = StartedPlayer();
  player->Stables()[0].msShows = {2, 1, 0, 0, 0, 5};
  player->UpdateMyStables();
  EXPECT_EQ(player->Stables()[0].msShows, (std::array<int32_t, 6>{1, 0, 0, 0, 0, 4}));
  const auto saved = Helper::Deserialize<PlayerController::StablesRecord>(Store().GetString("MyTeams"));
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->value[0].msShows[5], 4);
}

TEST_F(PlayerCollectionTest, InjuriesSpareIconsAndHealWithTheShows) {
  auto player = StartedPlayer();
  auto [a, b] = OwnTwoVersions(*player);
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
  for (int32_t left = duration - 1; left >= 0; --left) {
    player->UpdateInjured();
    EXPECT_EQ(a->injureDuration, left);
    EXPECT_EQ(a->injured, left > 0);
  }
  player->UpdateInjured();
  EXPECT_EQ(a->injureDuration, 0);
}

TEST_F(PlayerCollectionTest, SkitInjuriesLastTheirDurationPlusOne) {
  auto player = StartedPlayer();
  auto [a, b] = OwnTwoVersions(*player);
  player->SetSkitInjured(a->characterNumber, 1);
  for (const auto& card : {a, b}) {
    EXPECT_TRUE(card->injured);
    EXPECT_EQ(card->injureDuration, 2);
  }
  player->UpdateInjured();
  EXPECT_TRUE(a->injured);
  EXPECT_EQ(a->injureDuration, 1);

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
  EXPECT_EQ(wrestler->name, "");
  EXPECT_EQ(wrestler->stats.SkillMax, 0);
}

TEST_F(PlayerCollectionTest, AStoredCardWhoseKindDoesNotMatchItsRecordIsRefused) {
  auto wrong = StoredWrestler(1);
  wrong->cardType = CardType::VENUE;
  EXPECT_FALSE(Helper::Deserialize<SavedCardList>(Helper::Serialize(SavedCardList{{wrong}})));
  auto match = std::make_shared<MatchBaseCard>();
  match->cardType = CardType::SKIT;
  EXPECT_FALSE(Helper::Deserialize<SavedCardList>(Helper::Serialize(SavedCardList{{match}})));
}

}  // namespace
