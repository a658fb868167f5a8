// The champion map: its belts and slots, where each holder is stored for either brand, how a
// holder never stored is found again in the finished shows, and the membership questions.
#include <map>

#include "data/show/Show.h"
#include "player/ShowListText.h"
#include "player/player_support.h"

namespace {

using namespace tuvex;
using test::PlayerTest;
using TMT = Segment::TitleMatchType;

// Each test fills the store, the owned collection or the recorded shows, then lets LoadChampions
// or one lookup decide who holds a belt, and checks both the holder and the stored key. A slot's
// holder comes from its stored id, else from the latest finished title match, else from the card
// with this id. The order of calls matters: cards must be owned, and belt types, brand key and
// stored ids set, before LoadChampions builds the map. MakeShow turns short Match values into the
// shows that the restore and default lookups search.
constexpr int32_t FALLBACK = 10000;

// One title match in the few fields the champion lookups depend on. MakeShow copies it into a
// Segment, so a field left at its default here reaches the lookup as an empty list or a 0.
struct Match {
  TMT type = TMT::WORLD;
  std::vector<int32_t> winners;
  std::vector<int32_t> team1;
  // The booked row. Holders start at index 2, so {226, 0, 51, 52, 53} gives 51, 52 and 53 for
  // slots 0, 1 and 2.
  std::vector<int32_t> cardIDs;
  // With 0 the winners hold the belt afterwards; with 2 it stays with team1.
  int32_t disQualify = 0;
};

Match Won(TMT type, std::vector<int32_t> winners) { return {type, std::move(winners), {}, {}, 0}; }
// A finish without a clean winner (disqualification, count-out ...).
Match Finish(TMT type, std::vector<int32_t> winners, std::vector<int32_t> team1, int32_t code) {
  return {type, std::move(winners), std::move(team1), {}, code};
}
// Leaves winners empty, so only the default-champion lookup finds a holder in such a match. A
// restore from it finds no entry for the slot and ends at the fallback.
Match Booked(TMT type, std::vector<int32_t> cardIDs) { return {type, {}, {}, std::move(cardIDs), 0}; }

// Every segment is marked as a title match, and an empty list gives a show without segments. Pass
// finished as false for a show that the lookups must skip.
std::shared_ptr<Show> MakeShow(int32_t id, std::vector<Match> matches, bool finished = true) {
  auto show = std::make_shared<Show>();
  show->id = id;
  show->showFinished = finished;
  for (const Match& m : matches) {
    Segment seg;
    seg.isTitleMatch = true;
    seg.titleMatchType = m.type;
    seg.winnerIDs = m.winners;
    seg.team1IDs = m.team1;
    seg.cardIDs = m.cardIDs;
    seg.DisQualify = m.disQualify;
    show->segments.push_back(seg);
  }
  return show;
}

class ChampsTest : public PlayerTest {
 protected:
  void SetUp() override {
    // The base set-up has to come before StartedPlayer. The champions map is still empty
    // afterwards, so a test can prepare the store and the collection before its first
    // LoadChampions.
    PlayerTest::SetUp();
    player = StartedPlayer();
  }

  // Owns catalogue wrestlers as a load leaves them.
  void Own(std::initializer_list<int32_t> ids) {
    for (int32_t id : ids) {
      auto card = OwnCopy(id);
      // A fatal assertion returns from this helper only. The ids after the missing one are not
      // added, and the calling test runs on with the failure recorded.
      ASSERT_TRUE(card) << "catalogue wrestler " << id;
      player->AddCard(card, true);
    }
  }

  // Catalogue wrestler ids other than the locals, for use as holders.
  std::vector<int32_t> SomeWrestlers(std::size_t n) {
    std::vector<int32_t> out;
    for (const auto& [id, card] : DataLoader::Instance().wrestlers) {
      // The null test comes first because the other conditions read through the pointer. 571 is
      // left out by its id.
      if (!card || card->IsLocal() || card->IsJobber() || id == 571) continue;
      out.push_back(id);
      // The size is compared after the push, so n must be at least 1. With 0 the loop would
      // collect the whole catalogue.
      if (out.size() == n) break;
    }
    // A fatal assertion cannot stand in a function that returns a value, so a catalogue with too
    // few wrestlers is reported here and the shorter list is still returned.
    EXPECT_EQ(out.size(), n);
    return out;
  }

  // Flattens the map in its own order, with 0 for an empty slot. One comparison then covers the
  // order of belts, the number of slots and every holder.
  std::vector<std::pair<TMT, std::vector<int32_t>>> MapIds() const {
    std::vector<std::pair<TMT, std::vector<int32_t>>> out;
    for (const auto& [belt, holders] : player->champions) {
      std::vector<int32_t> ids;
      for (const auto& h : holders) ids.push_back(h ? h->id : 0);
      out.emplace_back(belt, ids);
    }
    return out;
  }

  std::unique_ptr<PlayerController> player;
};

// Needs no fixture, because the key builders are static and touch neither store nor player. A belt
// with several holders carries the slot number even for slot 0, as in CHAMPIONPOWER0, while a belt
// with one holder has no number.
TEST(ChampKeys, KeysAreBuiltFromPrefixBeltNameAndSlotIndex) {
  struct Case {
    std::string_view prefix;
    TMT belt;
    int32_t slot;
    // Only the champion key takes the brand prefix. NewChampionKey is not given one, so the SECOND
    // cruiserweight case still expects NEWCRUISERWEIGHT.
    std::string champion, pending;
  };
  const std::vector<Case> cases{
      {"", TMT::WORLD, 0, "CHAMPIONWORLD", "NEWWORLD"},
      {"SECOND", TMT::CRUISERWEIGHT, 0, "SECONDCHAMPIONCRUISERWEIGHT", "NEWCRUISERWEIGHT"},
      {"", TMT::TAG, 1, "CHAMPIONTAG1", "NEWTAG1"},
      {"", TMT::TAGTRIOS, 2, "CHAMPIONTAGTRIOS2", "NEWTAGTRIOS2"},
      {"SECOND", TMT::TAGLADIES, 1, "SECONDCHAMPIONTAGLADIES1", "NEWTAGLADIES1"},
      {"", TMT::POWER, 0, "CHAMPIONPOWER0", "NEWPOWER0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlayerController::ChampionKey(c.prefix, c.belt, c.slot), c.champion);
    EXPECT_EQ(PlayerController::NewChampionKey(c.belt, c.slot), c.pending);
  }
  EXPECT_EQ(PlayerController::ChangedChampionKey(TMT::UNISEX), "CHANGEDCHAMPIONUNISEX");
  // ChampSlotOf splits a slot identifier into its belt and a slot counted from 0, so the
  // identifier ending in 3 becomes slot 2. A belt's own identifier is slot 0.
  EXPECT_EQ(PlayerController::ChampSlotOf(TMT::TAGLADIESTRIOS3), std::make_pair(TMT::TAGLADIESTRIOS, 2));
  EXPECT_EQ(PlayerController::ChampSlotOf(TMT::TAGTVLADIES2), std::make_pair(TMT::TAGTVLADIES, 1));
  EXPECT_EQ(PlayerController::ChampSlotOf(TMT::HARDCORE), std::make_pair(TMT::HARDCORE, 0));
}

// The other tests take this card through Own, which fails when the catalogue lacks it. A failure
// here explains theirs.
TEST_F(ChampsTest, TheFallbackCardIsACatalogueWrestler) {
  const auto card = CatalogueWrestler(FALLBACK);
  ASSERT_TRUE(card);
  EXPECT_EQ(card->cardType, CardType::WRESTLER);
}

TEST_F(ChampsTest, WithNothingStoredAndNoTitleMatchEveryBeltGoesToTheFallbackAndIsStored) {
  Own({FALLBACK});
  player->LoadChampions();
  // The four fixed belts in map order. The tag belt has two slots, and the same card may fill
  // both.
  const std::vector<std::pair<TMT, std::vector<int32_t>>> expected{{TMT::WORLD, {FALLBACK}},
                                                                   {TMT::CONTINENTAL, {FALLBACK}},
                                                                   {TMT::LADIES, {FALLBACK}},
                                                                   {TMT::TAG, {FALLBACK, FALLBACK}}};
  EXPECT_EQ(MapIds(), expected);
  for (const char* key : {"CHAMPIONWORLD", "CHAMPIONCONTINENTAL", "CHAMPIONLADIES", "CHAMPIONTAG0", "CHAMPIONTAG1"})
    EXPECT_EQ(Store().GetInt(key, 0), FALLBACK) << key;
  // A tag belt is stored under its numbered keys alone, and without a brand key nothing is written
  // under the second brand's prefix.
  EXPECT_FALSE(Store().HasKey("CHAMPIONTAG"));
  EXPECT_FALSE(Store().HasKey("SECONDCHAMPIONWORLD"));
}

TEST_F(ChampsTest, OptionalBeltsFollowTheFixedOnesWithTheirSlotCounts) {
  Own({FALLBACK});
  // The belt types have to be set before the load, which reads them to decide which belts follow
  // the fixed four.
  player->SetChampOneType(TMT::UNISEX);
  player->SetChampTwoType(TMT::POWER);
  player->LoadChampions();
  const auto ids = MapIds();
  // Fatal, because the loop below indexes ids by the expected length: four fixed belts and two
  // optional ones.
  ASSERT_EQ(ids.size(), 6u);
  const std::vector<std::pair<TMT, std::size_t>> expected{{TMT::WORLD, 1}, {TMT::CONTINENTAL, 1}, {TMT::LADIES, 1},
                                                          {TMT::TAG, 2},   {TMT::UNISEX, 1},      {TMT::POWER, 2}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(ids[i].first, expected[i].first) << i;
    EXPECT_EQ(ids[i].second.size(), expected[i].second) << i;
  }
  EXPECT_EQ(Store().GetInt("CHAMPIONUNISEX", 0), FALLBACK);
  EXPECT_EQ(Store().GetInt("CHAMPIONPOWER0", 0), FALLBACK);
  EXPECT_EQ(Store().GetInt("CHAMPIONPOWER1", 0), FALLBACK);
}

// A type that is NONE, already a fixed belt, or the same as the first optional one adds nothing.
// HARDCORE chosen twice therefore gives 4 + 1 entries, and WORLD with TAG gives 4.
TEST_F(ChampsTest, OptionalBeltSlotCountsAndRepeatsAddNoEntry) {
  struct Case {
    TMT one, two;
    std::vector<std::pair<TMT, std::size_t>> extra;
  };
  const std::vector<Case> cases{
      {TMT::TAGTRIOS, TMT::TAGLADIESTRIOS, {{TMT::TAGTRIOS, 3}, {TMT::TAGLADIESTRIOS, 3}}},
      {TMT::TAGTV, TMT::TAGTVLADIES, {{TMT::TAGTV, 2}, {TMT::TAGTVLADIES, 2}}},
      {TMT::WORLD, TMT::TAG, {}},
      {TMT::HARDCORE, TMT::HARDCORE, {{TMT::HARDCORE, 1}}},
      {TMT::NONE, TMT::TAGLADIES, {{TMT::TAGLADIES, 2}}},
      {TMT::NONE, TMT::NONE, {}},
  };
  // The same player is loaded again for each case, so each load must rebuild the map; belts kept
  // from the trios case would raise the later counts. No fallback card is owned here, and the
  // slots are counted even when they hold nobody.
  for (const Case& c : cases) {
    player->SetChampOneType(c.one);
    player->SetChampTwoType(c.two);
    player->LoadChampions();
    const auto ids = MapIds();
    ASSERT_EQ(ids.size(), 4 + c.extra.size()) << static_cast<int>(c.one);
    for (std::size_t i = 0; i < c.extra.size(); ++i) {
      // Optional belts start at index 4, the first chosen type before the second.
      EXPECT_EQ(ids[4 + i].first, c.extra[i].first);
      EXPECT_EQ(ids[4 + i].second.size(), c.extra[i].second);
    }
  }
}

TEST_F(ChampsTest, TheSecondBrandReadsAndWritesItsPrefixedKeys) {
  const auto ids = SomeWrestlers(2);
  Own({FALLBACK, ids[0], ids[1]});
  Store().SetInt("SECONDCHAMPIONWORLD", ids[0]);
  Store().SetInt("SECONDCHAMPIONTAG1", ids[1]);
  // A different holder under the unprefixed key. If the load ignored the prefix, WORLD would come
  // out as ids[1] instead of ids[0].
  Store().SetInt("CHAMPIONWORLD", ids[1]);
  player->SetSecondFedKey("SECOND");
  player->LoadChampions();
  EXPECT_EQ(player->GetChamp(TMT::WORLD)->id, ids[0]);
  EXPECT_EQ(player->GetChamp(TMT::TAG)->id, FALLBACK);
  EXPECT_EQ(player->GetChamp(TMT::TAG2)->id, ids[1]);
  // The slot with nothing stored goes to the fallback and is written under the prefix, while the
  // first brand's keys keep their value or stay absent.
  EXPECT_EQ(Store().GetInt("SECONDCHAMPIONTAG0", 0), FALLBACK);
  EXPECT_EQ(Store().GetInt("CHAMPIONWORLD", 0), ids[1]);
  EXPECT_FALSE(Store().HasKey("CHAMPIONTAG0"));
}

// A stored id counts as an answer even when no wrestler can be found for it. The slot stays empty,
// and neither the shows nor the fallback replace it.
TEST_F(ChampsTest, AStoredIdThatIsNoOwnedWrestlerLeavesTheSlotEmptyAndTheKeyAsItIs) {
  Own({FALLBACK});
  Store().SetInt("CHAMPIONWORLD", 288);          // the standard venue, owned but not a wrestler
  Store().SetInt("CHAMPIONCONTINENTAL", 99999);  // no such card
  Store().SetInt("CHAMPIONLADIES", -4);
  player->LoadChampions();
  EXPECT_EQ(player->GetChamp(TMT::WORLD), nullptr);
  EXPECT_EQ(player->GetChamp(TMT::CONTINENTAL), nullptr);
  EXPECT_EQ(player->GetChamp(TMT::LADIES), nullptr);
  EXPECT_EQ(Store().GetInt("CHAMPIONWORLD", 0), 288);
  EXPECT_EQ(Store().GetInt("CHAMPIONCONTINENTAL", 0), 99999);
  // Membership is answered from the loaded holders, not from the store, so the id in CHAMPIONWORLD
  // does not count as a champion.
  EXPECT_EQ(player->ChampName(288), TMT::NONE);
  EXPECT_EQ(player->MaxChampTitles(), 2);  // both tag slots
  // With no recorded show the default is the current holder, and an empty slot gives 0.
  EXPECT_EQ(player->GetDefaultChamp(TMT::WORLD), 0);
}

// An id is written only when its card was found. The keys stay absent, so a later load still
// treats these slots as having nothing stored.
TEST_F(ChampsTest, WithoutTheFallbackCardInTheCollectionNothingIsWritten) {
  player->LoadChampions();
  for (const auto& [belt, holders] : player->champions)
    for (const auto& h : holders) EXPECT_EQ(h, nullptr);
  EXPECT_FALSE(Store().HasKey("CHAMPIONWORLD"));
  EXPECT_FALSE(Store().HasKey("CHAMPIONTAG0"));
  // Empty slots must not be counted together as one holder of five places.
  EXPECT_EQ(player->MaxChampTitles(), 0);
}

// The search goes from the newest show back. Show 4 is unfinished, the null entry is passed over
// and show 2 has no segments, so show 1 decides with its first WORLD match, giving ids[1]. Show 0
// is never needed.
TEST_F(ChampsTest, TheMostRecentFinishedShowDecidesAndWithinItTheEarliestSegment) {
  const auto ids = SomeWrestlers(4);
  Own({FALLBACK, ids[0], ids[1], ids[2], ids[3]});
  auto& shows = player->MyShows();
  shows.push_back(MakeShow(0, {Won(TMT::WORLD, {ids[0]})}));
  shows.push_back(MakeShow(1, {Won(TMT::WORLD, {ids[1]}), Won(TMT::WORLD, {ids[2]})}));
  shows.push_back(MakeShow(2, {}));                                  // no segments
  shows.push_back(nullptr);                                          // an empty entry
  shows.push_back(MakeShow(4, {Won(TMT::WORLD, {ids[3]})}, false));  // not finished
  // The restore reads the shows directly and works before any map is loaded.
  EXPECT_EQ(player->RestoreChamp(TMT::WORLD, 0)->id, ids[1]);
  player->LoadChampions();
  EXPECT_EQ(player->GetChamp(TMT::WORLD)->id, ids[1]);
  EXPECT_EQ(Store().GetInt("CHAMPIONWORLD", 0), ids[1]);
  // No show has a match for this belt, so it goes on to the fallback.
  EXPECT_EQ(player->GetChamp(TMT::CONTINENTAL)->id, FALLBACK);
}

TEST_F(ChampsTest, ADisqualificationLeavesTheBeltWithTeamOne) {
  const auto ids = SomeWrestlers(4);
  Own({FALLBACK, ids[0], ids[1], ids[2], ids[3]});
  player->MyShows().push_back(MakeShow(
      0, {Finish(TMT::TAG, {ids[2], ids[3]}, {ids[0], ids[1]}, 2), Finish(TMT::WORLD, {ids[2]}, {ids[0]}, 0)}));
  // Code 2 keeps the belt with team1, each slot taking the member at its own index. The WORLD
  // match has code 0, so its winner ids[2] holds the belt although team1 is filled as well.
  EXPECT_EQ(player->RestoreChamp(TMT::TAG, 0)->id, ids[0]);
  EXPECT_EQ(player->RestoreChamp(TMT::TAG, 1)->id, ids[1]);
  EXPECT_EQ(player->RestoreChamp(TMT::WORLD, 0)->id, ids[2]);
}

TEST_F(ChampsTest, ARecordedHolderArrayShorterThanTheSlotGivesTheFallback) {
  const auto ids = SomeWrestlers(1);
  Own({FALLBACK, ids[0]});
  player->MyShows().push_back(MakeShow(0, {Won(TMT::TAG, {ids[0]}), Finish(TMT::LADIES, {}, {}, 1)}));
  EXPECT_EQ(player->RestoreChamp(TMT::TAG, 0)->id, ids[0]);
  // The single recorded winner fills slot 0, and slot 1 lies past the end of the list. The match
  // is still the deciding one, but it names nobody for that slot.
  EXPECT_EQ(player->RestoreChamp(TMT::TAG, 1)->id, FALLBACK);
  EXPECT_EQ(player->RestoreChamp(TMT::LADIES, 0)->id, FALLBACK);
  // A recorded winner that is not in the collection restores nobody.
  player->MyShows().push_back(MakeShow(1, {Won(TMT::WORLD, {99999})}));
  // Here an id is recorded but its card is not owned. That gives null and not the fallback, unlike
  // a list that is too short.
  EXPECT_EQ(player->RestoreChamp(TMT::WORLD, 0), nullptr);
}

TEST_F(ChampsTest, AHolderOfWorldAndATagSlotAnswersEveryMembershipQuestion) {
  const auto ids = SomeWrestlers(3);
  Own({FALLBACK, ids[0], ids[1], ids[2]});
  Store().SetInt("CHAMPIONWORLD", ids[0]);
  Store().SetInt("CHAMPIONTAG1", ids[0]);
  Store().SetInt("CHAMPIONTAG0", ids[1]);
  player->LoadChampions();
  EXPECT_TRUE(player->IsChamp(ids[0]));
  EXPECT_TRUE(player->IsSingleChamp(ids[0]));
  EXPECT_TRUE(player->IsTagChamp(ids[0]));
  // This wrestler also holds a tag slot. WORLD comes first in the map, and the first belt found is
  // the answer.
  EXPECT_EQ(player->ChampName(ids[0]), TMT::WORLD);
  // The highest number of slots held by one card: ids[0] has WORLD and TAG slot 1, and the
  // fallback has CONTINENTAL and LADIES.
  EXPECT_EQ(player->MaxChampTitles(), 2);
  EXPECT_TRUE(player->IsTitleChamp(ids[0], TMT::TAG));
  EXPECT_FALSE(player->IsTitleChamp(ids[0], TMT::LADIES));
  // POWER was not chosen as an optional belt, so nobody holds it and the answer is false.
  EXPECT_FALSE(player->IsTitleChamp(ids[0], TMT::POWER));

  EXPECT_TRUE(player->IsTagChamp(ids[1]));
  EXPECT_FALSE(player->IsSingleChamp(ids[1]));
  EXPECT_EQ(player->ChampName(ids[1]), TMT::TAG);

  EXPECT_FALSE(player->IsChamp(ids[2]));
  EXPECT_EQ(player->ChampName(ids[2]), TMT::NONE);
  // The fallback holds CONTINENTAL and LADIES.
  EXPECT_TRUE(player->IsSingleChamp(FALLBACK));
  // Both tag slots had stored ids, so the fallback was used for the two single belts only.
  EXPECT_FALSE(player->IsTagChamp(FALLBACK));
}

TEST_F(ChampsTest, TwoVersionsOfOneCharacterHoldingTwoBeltsCountForAThird) {
  // A character with three catalogue versions.
  std::vector<int32_t> versions;
  for (const auto& [character, cards] : DataLoader::Instance().gimmicks) {
    if (cards.size() < 3) continue;
    bool all = true;
    // Each version must be found as a wrestler in the catalogue, or owning it and loading it as a
    // holder would fail for a reason this test is not about.
    for (int32_t id : cards) all = all && CatalogueWrestler(id) != nullptr;
    if (all) {
      versions = cards;
      break;
    }
  }
  ASSERT_GE(versions.size(), 3u) << "the catalogue needs a character with three versions";
  // The third version is left out of the collection on purpose. The questions about a character
  // must find its other versions without it being owned.
  Own({FALLBACK, versions[0], versions[1]});
  Store().SetInt("CHAMPIONWORLD", versions[0]);
  Store().SetInt("CHAMPIONTAG0", versions[1]);
  player->LoadChampions();
  EXPECT_TRUE(player->IsChampChar(versions[2]));
  // Counts the slots held by any version of the character, here WORLD and TAG slot 0. IsChamp
  // compares the id itself and stays false for the third version.
  EXPECT_EQ(player->AllChampChar(versions[2]), 2);
  EXPECT_FALSE(player->IsChamp(versions[2]));
  // An id without a card has no character, so the answers are false and 0.
  EXPECT_FALSE(player->IsChampChar(99999));
  EXPECT_EQ(player->AllChampChar(99999), 0);
  // Asked through the interface the data rules use.
  EXPECT_TRUE(IPlayerController::Instance().IsChampChar(versions[2]));
}

TEST_F(ChampsTest, SlotIdentifiersNameTheFurtherHolders) {
  const auto ids = SomeWrestlers(3);
  Own({FALLBACK, ids[0], ids[1], ids[2]});
  player->SetChampOneType(TMT::TAGTRIOS);
  Store().SetInt("CHAMPIONTAG0", ids[0]);
  Store().SetInt("CHAMPIONTAG1", ids[1]);
  Store().SetInt("CHAMPIONTAGTRIOS2", ids[2]);
  player->LoadChampions();
  EXPECT_EQ(player->GetChamp(TMT::TAG)->id, ids[0]);
  EXPECT_EQ(player->GetChamp(TMT::TAG2)->id, ids[1]);
  EXPECT_EQ(player->GetChamp(TMT::TAGTRIOS3)->id, ids[2]);
  // Nothing was stored for the middle slot, so it holds the fallback while its neighbour keeps
  // ids[2].
  EXPECT_EQ(player->GetChamp(TMT::TAGTRIOS2)->id, FALLBACK);
  // A belt that is not loaded gives null and adds no error, and so does NONE.
  EXPECT_EQ(player->GetChamp(TMT::POWER), nullptr);
  EXPECT_EQ(player->GetChamp(TMT::NONE), nullptr);
}

TEST_F(ChampsTest, DefaultChampionsComeFromTheFirstFinishedTitleMatch) {
  const auto ids = SomeWrestlers(3);
  Own({FALLBACK, ids[0], ids[1], ids[2]});
  player->SetChampOneType(TMT::TAGTRIOS);
  auto& shows = player->MyShows();
  shows.push_back(MakeShow(0, {Booked(TMT::TAG, {226, 0, 41, 42, 0})}, false));  // unfinished: skipped
  shows.push_back(MakeShow(1, {Booked(TMT::TAGTRIOS, {226, 0, 51, 52, 53}), Booked(TMT::TAG, {226, 0, 61, 62})}));
  // A later tag match that must be ignored. Defaults come from the oldest finished match, while a
  // restore takes the newest.
  shows.push_back(MakeShow(2, {Booked(TMT::TAG, {226, 0, 71, 72})}));
  player->LoadChampions();

  // Slot 2 is read at index 2 + 2 of the booked row {226, 0, 51, 52, 53}, which is 53.
  EXPECT_EQ(player->GetDefaultChamp(TMT::TAGTRIOS3), 53);
  EXPECT_EQ(player->GetDefaultChamp(TMT::TAGTRIOS), 51);
  EXPECT_EQ(player->GetDefaultChamp(TMT::TAG2), 62);
  // No world title match: the current holder.
  EXPECT_EQ(player->GetDefaultChamp(TMT::WORLD), FALLBACK);

  // The question covers every slot of the belt, so both 61 and 62 pass. 71 is from a later show,
  // 41 from an unfinished one, and 226 stands before the holders in the row.
  EXPECT_TRUE(player->IsDefaultChamp(TMT::TAG, 61));
  EXPECT_TRUE(player->IsDefaultChamp(TMT::TAG, 62));
  EXPECT_FALSE(player->IsDefaultChamp(TMT::TAG, 71));
  EXPECT_FALSE(player->IsDefaultChamp(TMT::TAG, 41));
  EXPECT_FALSE(player->IsDefaultChamp(TMT::TAG, 226));
  EXPECT_TRUE(player->IsDefaultChamp(TMT::TAGTRIOS, 53));
  // GetDefaultChamp falls back to the current holder, but IsDefaultChamp accepts only holders from
  // a booked match.
  EXPECT_FALSE(player->IsDefaultChamp(TMT::WORLD, FALLBACK));
}

TEST_F(ChampsTest, ABookedRowTooShortForTheSlotFallsBackToTheCurrentHolder) {
  Own({FALLBACK});
  player->MyShows().push_back(MakeShow(0, {Booked(TMT::TAG, {226, 0, 81})}));
  player->LoadChampions();
  EXPECT_EQ(player->GetDefaultChamp(TMT::TAG), 81);
  // Slot 1 would be index 3 of a row with three entries, so the current holder is given instead.
  EXPECT_EQ(player->GetDefaultChamp(TMT::TAG2), FALLBACK);
  EXPECT_TRUE(player->IsDefaultChamp(TMT::TAG, 81));
  // The 0 at index 1 of the row comes before the holders and must not match.
  EXPECT_FALSE(player->IsDefaultChamp(TMT::TAG, 0));
}

// The ids come straight from the store, one for each slot of the belt and 0 where no key exists.
// No card has to be owned, and the champions map stays unloaded. True reads the unprefixed keys
// and false those of the second brand.
TEST_F(ChampsTest, FedChampionReadsEitherBrandsStoredHolders) {
  Store().SetInt("CHAMPIONTAG0", 5);
  Store().SetInt("CHAMPIONTAG1", 6);
  Store().SetInt("SECONDCHAMPIONWORLD", 7);
  Store().SetInt("SECONDCHAMPIONTAGLADIES1", 8);
  EXPECT_EQ(player->GetFedChampion(TMT::TAG, true), (std::vector<int32_t>{5, 6}));
  EXPECT_EQ(player->GetFedChampion(TMT::TAG, false), (std::vector<int32_t>{0, 0}));
  EXPECT_EQ(player->GetFedChampion(TMT::WORLD, false), (std::vector<int32_t>{7}));
  EXPECT_EQ(player->GetFedChampion(TMT::TAGLADIES, false), (std::vector<int32_t>{0, 8}));
  EXPECT_EQ(player->GetFedChampion(TMT::TAGTRIOS, false), (std::vector<int32_t>{0, 0, 0}));
  EXPECT_TRUE(player->champions.empty());
}

TEST_F(ChampsTest, FactionWrestlersMatchWholeCommaSeparatedElements) {
  // Taken by reference so that the faction texts set below reach the cards that
  // GetFactionWrestlers searches.
  auto& wrestlers = DataLoader::Instance().wrestlers;
  std::vector<int32_t> ids;
  for (const auto& [id, card] : wrestlers) {
    if (card && card->cardType == CardType::WRESTLER) ids.push_back(id);
    // The ids are kept in catalogue order, which is also the order the results are expected in.
    if (ids.size() == 3) break;
  }
  ASSERT_EQ(ids.size(), 3u);
  // Only these three belong to any faction for this test.
  for (auto& [id, card] : wrestlers)
    if (card) card->faction.clear();
  (*wrestlers.Find(ids[0]))->faction = "12,3";
  (*wrestlers.Find(ids[1]))->faction = "12, 3";
  (*wrestlers.Find(ids[2]))->faction = "3";

  const auto idsOf = [](const std::vector<std::shared_ptr<WrestlerBaseCard>>& cards) {
    std::vector<int32_t> out;
    for (const auto& c : cards) out.push_back(c->id);
    return out;
  };
  EXPECT_EQ(idsOf(player->GetFactionWrestlers("12")), (std::vector<int32_t>{ids[0], ids[1]}));
  // The second card has the element " 3" with its space, since elements are not trimmed, so it
  // answers to " 3" and not to "3".
  EXPECT_EQ(idsOf(player->GetFactionWrestlers("3")), (std::vector<int32_t>{ids[0], ids[2]}));
  EXPECT_EQ(idsOf(player->GetFactionWrestlers(" 3")), (std::vector<int32_t>{ids[1]}));
  // "1" is only a part of "12", and parts of an element do not match.
  EXPECT_TRUE(player->GetFactionWrestlers("1").empty());
}

TEST_F(ChampsTest, ShowCleanChampionsDropsThePendingKeysOfTheLoadedBelts) {
  Own({FALLBACK});
  player->SetChampOneType(TMT::TAGTRIOS);
  player->SetChampTwoType(TMT::HARDCORE);
  player->LoadChampions();
  // One key for each slot of the loaded belts: three single belts, two tag slots, three trios
  // slots and HARDCORE, nine in all.
  const std::vector<std::string> pending{"NEWWORLD",     "NEWCONTINENTAL", "NEWLADIES",    "NEWTAG0",    "NEWTAG1",
                                         "NEWTAGTRIOS0", "NEWTAGTRIOS1",   "NEWTAGTRIOS2", "NEWHARDCORE"};
  for (const auto& key : pending) Store().SetInt(key, 5);
  // POWER is not loaded, so its pending key must survive.
  Store().SetInt("NEWPOWER0", 5);
  Store().SetBool("CHANGEDCHAMPIONWORLD", true);
  // An empty Show is enough, because the keys to drop follow from the loaded belts and not from
  // the show's segments.
  Show().CleanChampions();
  for (const auto& key : pending) EXPECT_FALSE(Store().HasKey(key)) << key;
  EXPECT_TRUE(Store().HasKey("NEWPOWER0"));
  EXPECT_TRUE(Store().GetBool("CHANGEDCHAMPIONWORLD", false));
  EXPECT_EQ(Store().GetInt("CHAMPIONWORLD", 0), FALLBACK);
}

}  // namespace
