// The player state's cloud texts: the collection, the wrestler and venue progress, the champions
// lists and the finishers, written in their exact forms and read back onto a fresh player state.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "platform/system/KeyValueStore.h"
#include "player/CloudSaveTexts.h"
#include "player/player_support.h"

namespace {

using namespace tuvex;
using TitleMatchType = Segment::TitleMatchType;

class CloudPlayerTextsTest : public test::PlayerTest {
 protected:
  // Cards made by id, as the catalogue lookup of the restore would give them.
  std::map<int32_t, std::shared_ptr<BaseCard>> made;

  // A card of the kind with only its id, as the progress texts know a card.
  template <class Kind = BaseCard>
  static std::shared_ptr<Kind> Made(int32_t id, CardType type) {
    auto card = std::make_shared<Kind>();
    card->id = id;
    card->stringID = std::to_string(id);
    card->cardType = type;
    return card;
  }

  std::shared_ptr<BaseCard> Card(int32_t id) {
    auto& card = made[id];
    if (!card) card = Made(id, CardType::EVENT);
    return card;
  }

  static std::shared_ptr<WrestlerBaseCard> Wrestler(int32_t id) {
    auto card = Made<WrestlerBaseCard>(id, CardType::WRESTLER);
    card->characterNumber = id;
    return card;
  }

  static std::shared_ptr<VenueBaseCard> Venue(int32_t id) { return Made<VenueBaseCard>(id, CardType::VENUE); }

  auto Lookup() {
    return [this](int32_t id) { return id == 999 ? nullptr : Card(id); };
  }
};

TEST_F(CloudPlayerTextsTest, CardListRoundTrips) {
  PlayerController player;
  for (int32_t id : {5, 12, 40}) player.AddCard(Card(id), true);
  const std::string text = player.GetCardsString();
  EXPECT_EQ(text, "5,12,40");

  PlayerController restored;
  ASSERT_TRUE(restored.SetCardsString(text, Lookup()));
  EXPECT_EQ(restored.GetCardsString(), "5,12,40");
  // Empty entries are passed over, an id without a card and one already owned add nothing.
  ASSERT_TRUE(restored.SetCardsString(",12,,999,41,", Lookup()));
  EXPECT_EQ(restored.GetCardsString(), "5,12,40,41");
  EXPECT_EQ(PlayerController().GetCardsString(), "");

  for (const char* broken : {"5,x", "5,12.0", "5, 6"}) {
    EXPECT_FALSE(restored.SetCardsString(broken, Lookup())) << broken;
    EXPECT_EQ(restored.GetCardsString(), "5,12,40,41") << broken;
  }
}

// A restored list gives each wrestler it adds its debut bonus as earning them one by one does,
// and stores the same set to the byte.
TEST_F(CloudPlayerTextsTest, ACardListStoresTheDebutBonusOfEveryWrestlerItAdds) {
  auto& store = platform::KeyValueStore::Instance();
  const auto lookup = [this](int32_t id) -> std::shared_ptr<BaseCard> {
    return id % 2 == 1 ? std::shared_ptr<BaseCard>(Wrestler(id)) : Card(id);
  };
  PlayerController earned;
  for (int32_t id : {7, 4, 9, 11}) earned.AddCard(lookup(id));
  const std::string stored = store.GetString("DebutBonus");
  ASSERT_FALSE(stored.empty());
  store.DeleteKey("DebutBonus");

  PlayerController restored;
  ASSERT_TRUE(restored.SetCardsString("7,4,9,11", lookup));
  EXPECT_EQ(restored.DebutBonus(), (std::set<int32_t>{7, 9, 11}));
  EXPECT_EQ(store.GetString("DebutBonus"), stored);

  // A list without a wrestler leaves the set unwritten, as adding its cards alone does.
  store.DeleteKey("DebutBonus");
  ASSERT_TRUE(PlayerController().SetCardsString("4,6", lookup));
  EXPECT_FALSE(store.HasKey("DebutBonus"));
}

TEST_F(CloudPlayerTextsTest, ProgressEntriesHaveTheirExactForms) {
  PlayerController player;
  auto w = Wrestler(7);
  player.AddCard(w, true);
  w->currentStats = {60, 55, 70, 2};
  w->injureDuration = 3;
  w->injured = true;
  w->currentCharacterAllignment = WrestlerBaseCard::Align::Dirty;
  w->currentCharacterStatus = WrestlerBaseCard::Status::Midcard;
  w->maxCharacterStatus = WrestlerBaseCard::Status::Upper_Midcard;
  w->injureCount = 1;
  w->injureType = 1;
  w->hardcore = true;
  auto v = Venue(288);
  player.AddCard(v, true);
  v->currentProgress = 3;
  v->currentSize = VenueBaseCard::VenueSize::Medium;
  EXPECT_EQ(player.GetStatsString(), "7 60 55 70 2 3 4 2 3 1 1 True");
  EXPECT_EQ(player.GetVenueString(), "288 3 1");

  // Onto fresh cards of the same ids.
  PlayerController restored;
  auto w2 = Wrestler(7);
  auto v2 = Venue(288);
  restored.AddCard(w2, true);
  restored.AddCard(v2, true);
  const std::string stats = player.GetStatsString() + "," + player.GetVenueString();
  ASSERT_TRUE(restored.SetStatsString(stats));
  EXPECT_TRUE(w2->injured);
  EXPECT_EQ(restored.GetStatsString() + "," + restored.GetVenueString(), stats);

  // Healed: injured follows the weeks left.
  w->injureDuration = 0;
  ASSERT_TRUE(restored.SetStatsString(player.GetStatsString() + ","));
  EXPECT_FALSE(w2->injured);
}

TEST_F(CloudPlayerTextsTest, ProgressWithoutWrestlersOrVenuesLeavesEmptyEnds) {
  PlayerController venuesOnly;
  auto v = Venue(276);
  venuesOnly.AddCard(v, true);
  v->currentProgress = 9;
  const std::string text = venuesOnly.GetStatsString() + "," + venuesOnly.GetVenueString();
  EXPECT_EQ(text, ",276 9 0");

  PlayerController restored;
  auto v2 = Venue(276);
  restored.AddCard(v2, true);
  ASSERT_TRUE(restored.SetStatsString(text));
  EXPECT_EQ(v2->currentProgress, 9);
  // Entries of cards not owned are passed over; a wrestler entry whose id only a venue has
  // gives the venue its fields 1 and 2.
  ASSERT_TRUE(restored.SetStatsString("5 1 1 1 1 0 0 0 0 0 0 False,276 4 2 1 1 0 0 0 0 0 0 true,"));
  EXPECT_EQ(v2->currentProgress, 4);
  EXPECT_EQ(v2->currentSize, VenueBaseCard::VenueSize::Large);
}

TEST_F(CloudPlayerTextsTest, BrokenProgressListsChangeNothing) {
  PlayerController player;
  auto w = Wrestler(7);
  auto v = Venue(288);
  player.AddCard(w, true);
  player.AddCard(v, true);
  w->currentStats.SkillBase = 11;
  v->currentProgress = 2;
  const char* const broken[] = {
      "7 60 55 70 2 3 4 2 3 1 1",         // eleven fields
      "7 60 55 70 2 3 4 2 3 1 1 True 0",  // thirteen
      "7 60 55 70 2 3 4 2 3 1 1 Yes",     // no truth value
      "7 60 55 x 2 3 4 2 3 1 1 True",     // no number
      "7 60 55 70 2 3 10 2 3 1 1 True",   // an alignment past Bad
      "7 60 55 70 2 3 4 7 3 1 1 True",    // a status past All
      "7  60 55 70 2 3 4 2 3 1 1 True",   // a double space
      "288 3",                            // two venue fields
      "288 3 4",                          // a venue size past Max
      "7 99 55 70 2 3 4 2 3 1 1 True,288 x 1",
  };
  for (const char* text : broken) {
    EXPECT_FALSE(player.SetStatsString(text)) << text;
    EXPECT_EQ(w->currentStats.SkillBase, 11) << text;
    EXPECT_EQ(v->currentProgress, 2) << text;
  }
}

TEST_F(CloudPlayerTextsTest, ChampionsListsFollowTheHoldersAndTheStore) {
  auto player = StartedPlayer();
  player->SetChampOneType(TitleMatchType::HARDCORE);
  player->SetChampTwoType(TitleMatchType::TAGTV);
  const std::pair<const char*, int32_t> holders[] = {
      {"CHAMPIONWORLD", 1},   {"CHAMPIONCONTINENTAL", 2}, {"CHAMPIONLADIES", 3},    {"CHAMPIONTAG0", 571},
      {"CHAMPIONTAG1", 9995}, {"CHAMPIONHARDCORE", 1001}, {"CHAMPIONTAGTV0", 2001}, {"CHAMPIONTAGTV1", 4242}};
  for (const auto& [key, id] : holders) Store().SetInt(key, id);
  for (int32_t id : {1, 2, 3, 571, 9995, 1001, 2001}) player->AddCard(OwnCopy(id), true);
  player->LoadChampions();
  // Card 4242 is not owned: its slot sends the stored holder, keeping the places.
  const std::string text = player->GetChampionsString();
  EXPECT_EQ(text, "1,2,3,571,9995,1001,2001,4242");
  EXPECT_EQ(player->GetFedChampionsString(true), text);
  // The second brand stored nothing: one 0 per holder place, and one for each unchosen belt.
  EXPECT_EQ(player->GetFedChampionsString(false), "0,0,0,0,0,0,0");

  Store().DeleteAll();
  ASSERT_TRUE(CloudSaveTexts::ReadChampions(text, "", TitleMatchType::HARDCORE, TitleMatchType::TAGTV));
  for (const auto& [key, id] : holders) EXPECT_EQ(Store().GetInt(key), id) << key;
}

TEST_F(CloudPlayerTextsTest, FinisherLevelsGoAsTheirList) {
  PlayerController player;
  EXPECT_EQ(player.GetFinishersString(), "");
  player.MyFinishers()["Quarry Slam1"] = {5, 2};
  player.MyFinishers()["Lantern Dive2"] = {0, 1};
  EXPECT_EQ(player.GetFinishersString(), "Lantern Dive2,1,0.Quarry Slam1,2,5.");
  EXPECT_EQ(CloudSaveTexts::ReadFinishers(player.GetFinishersString()), player.MyFinishers());
}

}  // namespace
