/*
 * Checks where Show::AddSegment places a new segment in the running order, what id and cards it
 * receives, and which bought slots it marks as used. Card() supplies a four-segment show and Ids()
 * reads the order back after each insertion. Purchases come from the shared key-value store under
 * keys built from brand, slot and week, so the fixture empties that store around each test. The
 * last test covers CleanChampions, which deletes keys from the same store.
 */
#include <gtest/gtest.h>

#include "data/show/Show.h"
#include "platform/system/KeyValueStore.h"
#include "support/fake_player.h"
#include "support/fake_screens.h"

namespace {

using namespace tuvex;
using SegmentType = Segment::SegmentType;
using TitleMatchType = Segment::TitleMatchType;

Segment Make(int32_t id, SegmentType type, bool title = false, TitleMatchType belt = TitleMatchType::TAG) {
  Segment seg;
  seg.id = id;
  seg.segmentType = type;
  seg.isTitleMatch = title;
  seg.titleMatchType = belt;
  return seg;
}

// Running order: a match, the LADIES title, a tag match, the WORLD title.
Show Card() {
  Show show;
  show.segments = {Make(0, SegmentType::MATCH), Make(1, SegmentType::MATCH, true, TitleMatchType::LADIES),
                   Make(2, SegmentType::TAG_MATCH), Make(3, SegmentType::MATCH, true, TitleMatchType::WORLD)};
  return show;
}

// In Card() the ids equal the positions, 0 to 3. The sequence read back therefore shows both where
// the new segment went and that the older ones kept their ids.
std::vector<int32_t> Ids(const Show& show) {
  std::vector<int32_t> ids;
  for (const Segment& seg : show.segments) ids.push_back(seg.id);
  return ids;
}

class ShowAddSegment : public ::testing::Test {
 protected:
  // Purchase flags left by another test would mark slots here, so the store is emptied before as
  // well as after.
  void SetUp() override { platform::KeyValueStore::Instance().DeleteAll(); }
  void TearDown() override { platform::KeyValueStore::Instance().DeleteAll(); }
  test::FakePlayer player;
  test::FakeScreens screens;
};

TEST_F(ShowAddSegment, MicSpotOpensTheShowWithTheNextId) {
  Show show = Card();
  // The id 99 and the three card ids are there to be thrown away: the show assigns id 4, the next
  // after 0 to 3, and empties the card list.
  Segment mic = Make(99, SegmentType::MIC_SPOT);
  mic.cardIDs = {297, 1, 2};
  show.AddSegment(mic);
  ASSERT_EQ(show.segments.size(), 5u);
  EXPECT_EQ(show.segments[0].segmentType, SegmentType::MIC_SPOT);
  EXPECT_EQ(show.segments[0].id, 4);
  EXPECT_TRUE(show.segments[0].cardIDs.empty());
  EXPECT_TRUE(show.segments[0].isPendingSetup);
  EXPECT_EQ(Ids(show), (std::vector<int32_t>{4, 0, 1, 2, 3}));
}

TEST_F(ShowAddSegment, NonTitleMatchAlsoOpensTheShow) {
  Show show = Card();
  show.AddSegment(Make(0, SegmentType::BATTLE_ROYAL_10));
  EXPECT_EQ(show.segments[0].segmentType, SegmentType::BATTLE_ROYAL_10);
  // Here the new segment does get a card id, unlike the mic spot above, whose list stays empty.
  EXPECT_EQ(show.segments[0].cardIDs, std::vector<int32_t>{226});
}

TEST_F(ShowAddSegment, TitleMatchGoesJustBeforeTheWorldTitle) {
  Show show = Card();
  show.AddSegment(Make(0, SegmentType::MATCH, true, TitleMatchType::CONTINENTAL));
  ASSERT_EQ(show.segments.size(), 5u);
  EXPECT_EQ(show.segments[3].titleMatchType, TitleMatchType::CONTINENTAL);
  EXPECT_EQ(show.segments[3].id, 4);
  EXPECT_EQ(show.segments[4].titleMatchType, TitleMatchType::WORLD);
  // The new segment takes index 3 and pushes the WORLD title to index 4. Nothing is renumbered, so
  // id 4 now stands before id 3, and an id must not be used as a position.
  EXPECT_EQ(Ids(show), (std::vector<int32_t>{0, 1, 2, 4, 3}));
}

// Only a title other than WORLD goes in front of an existing WORLD title. A second WORLD title is
// appended, and so is a title match when the show has no WORLD title to stand before.
TEST_F(ShowAddSegment, SecondWorldTitleAndShowsWithoutOneGoLast) {
  Show show = Card();
  show.AddSegment(Make(0, SegmentType::MATCH, true, TitleMatchType::WORLD));
  EXPECT_EQ(Ids(show), (std::vector<int32_t>{0, 1, 2, 3, 4}));

  Show noWorld;
  noWorld.segments = {Make(0, SegmentType::MATCH), Make(1, SegmentType::MATCH, true, TitleMatchType::LADIES)};
  noWorld.AddSegment(Make(0, SegmentType::TAG_MATCH, true, TitleMatchType::TAG));
  EXPECT_EQ(Ids(noWorld), (std::vector<int32_t>{0, 1, 2}));
  EXPECT_EQ(noWorld.segments[2].titleMatchType, TitleMatchType::TAG);
}

TEST_F(ShowAddSegment, EmptyShowTakesTheSegment) {
  Show show;
  show.AddSegment(Make(7, SegmentType::MATCH, true, TitleMatchType::CONTINENTAL));
  ASSERT_EQ(show.segments.size(), 1u);
  // The id passed in, 7, is replaced here too: with no segments yet, numbering starts at 0.
  EXPECT_EQ(show.segments[0].id, 0);
}

TEST_F(ShowAddSegment, MarksBoughtSlotsInOrder) {
  auto& store = platform::KeyValueStore::Instance();
  screens.bookedWeek = Week(2, 10);
  // The first digit is the slot, the second the week number plus one: week 2 reads keys ending in
  // 3, so "AddSegment23" is slot 2. Each added segment marks one bought slot that is not yet
  // marked, lowest first: slot 0, then slot 2. The third finds none left and changes no mark, yet
  // is still added, giving 4 + 3 = 7 segments.
  store.SetBool("AddSegment03", true);
  store.SetBool("AddSegment23", true);
  store.SetBool("AddSegment02", true);  // another week's purchase
  Show show = Card();
  show.AddSegment(Make(0, SegmentType::SKIT));
  EXPECT_EQ(show.bonusesAdded, (std::vector<bool>{true, false, false, false}));
  show.AddSegment(Make(0, SegmentType::SKIT));
  EXPECT_EQ(show.bonusesAdded, (std::vector<bool>{true, false, true, false}));
  show.AddSegment(Make(0, SegmentType::SKIT));
  EXPECT_EQ(show.bonusesAdded, (std::vector<bool>{true, false, true, false}));
  EXPECT_EQ(show.segments.size(), 7u);
}

TEST_F(ShowAddSegment, SecondBrandReadsItsOwnPurchases) {
  auto& store = platform::KeyValueStore::Instance();
  screens.bookedWeek = Week(0, 0);
  player.secondFedKey = "SECOND";
  store.SetBool("AddSegment01", true);
  Show show = Card();
  show.AddSegment(Make(0, SegmentType::SKIT));
  EXPECT_EQ(show.bonusesAdded, std::vector<bool>(4, false));
  // The second brand's key goes in front of the usual name, so the purchase without it is ignored.
  // This one is stored after the first AddSegment and still found by the next, so the store is
  // read again on each call.
  store.SetBool("SECONDAddSegment11", true);
  show.AddSegment(Make(0, SegmentType::SKIT));
  EXPECT_EQ(show.bonusesAdded, (std::vector<bool>{false, true, false, false}));
}

TEST_F(ShowAddSegment, NoBookedWeekMarksNothing) {
  // This is the key for slot 0 of week 0. It must stay unused, which shows that a missing week is
  // not treated as week 0.
  platform::KeyValueStore::Instance().SetBool("AddSegment01", true);
  Show show = Card();
  show.AddSegment(Make(0, SegmentType::SKIT));
  EXPECT_EQ(show.segments.size(), 5u);
  EXPECT_EQ(show.bonusesAdded, std::vector<bool>(4, false));
}

TEST_F(ShowAddSegment, CleanChampionsDeletesThePendingKeysOfTheMappedBelts) {
  auto& store = platform::KeyValueStore::Instance();
  for (const char* key : {"NEWWORLD", "NEWTAG0", "NEWTAG1", "NEWTAGTRIOS2", "NEWTAG", "NEWLADIES", "CHAMPIONWORLD"})
    store.SetInt(key, 5);
  // A single belt has one key without an index, while the tag belts have one key per partner,
  // counted from 0. The places are seated with nullptr, so the keys go even when no holder is
  // there. "NEWTAG" stays because only exact names are deleted, and "NEWLADIES" because that belt
  // is seated with no places.
  player.Seat(TitleMatchType::WORLD, {nullptr});
  player.Seat(TitleMatchType::TAG, {nullptr, nullptr});
  player.Seat(TitleMatchType::TAGTRIOS, {nullptr, nullptr, nullptr});
  player.Seat(TitleMatchType::LADIES, {});
  Card().CleanChampions();
  for (const char* gone : {"NEWWORLD", "NEWTAG0", "NEWTAG1", "NEWTAGTRIOS2"}) EXPECT_FALSE(store.HasKey(gone)) << gone;
  for (const char* kept : {"NEWTAG", "NEWLADIES", "CHAMPIONWORLD"}) EXPECT_TRUE(store.HasKey(kept)) << kept;
}

}  // namespace
