/*
 * Checks the saved text of shows: what is written, what comes back and how damaged input is
 * treated. Lists travel inside an object with an "Items" array, which Helper writes and reads; the
 * stored form then compresses that text, so reading has to decompress before it parses. Show and
 * Segment have fields that are deliberately not saved, and the tests expect those at their
 * defaults after reading. CloudShow and CloudSegment carry similar data under short keys, whose
 * exact text is fixed here.
 */
#include <gtest/gtest.h>

#include "data/show/CloudShow.h"
#include "data/show/Show.h"
#include "data/util/Helper.h"
#include "data/util/StringZipExtensions.h"

namespace {

using namespace tuvex;
using SegmentType = Segment::SegmentType;
using TitleMatchType = Segment::TitleMatchType;

// Nearly every field gets a value other than its default, so that one lost in saving is noticed.
// This includes fields that are not saved, such as currentWeek and the segment's cards, whose
// reset the round trip checks.
Show FinishedShow() {
  Show show;
  show.isP4V = true;
  show.id = 27;
  show.autofill = true;
  show.rearrange = true;
  show.venueCard = 301;
  show.showFinished = true;
  show.showAttendance.aModifier = 0.87f;
  show.showAttendance.aString = "Sold out";
  show.showAttendance.cashGross = 5000;
  show.showEarnings = -120;
  show.totalDraw = 88;
  show.merchEarnings = 400;
  show.xfactorEarnings = 35;
  show.ticketCost = 5000;
  show.venueCost = 700;
  show.sponsorCost = 250;
  show.matchesCost = 900;
  show.showRating = 31.5f;
  show.currentWeek = 3;
  show.Duplicate = true;
  show.bonusesAdded = {false, true, false, true};

  Segment seg;
  seg.segmentType = SegmentType::TAG3_MATCH;
  seg.segmentFilter = CardFilter::WRESTLERS_LADIES;
  seg.isTournamentMatch = true;
  seg.isEliminationMatch = true;
  seg.segmentTournament = Segment::Tournament::ABFINAL;
  seg.isTitleMatch = true;
  seg.titleMatchType = TitleMatchType::TAGLADIESTRIOS;
  seg.id = 4;
  seg.cardIDs = {226, 0, 130, 131, 132, 0, 140, 141, 142};
  seg.team1IDs = {130, 131, 132};
  seg.team2IDs = {140, 141, 142};
  seg.winnerIDs = {140, 141, 142};
  seg.segmentRating = 27.25f;
  seg.segmentPassed = true;
  seg.teamSkillChange = {1, 0, -1, 2, 2, 2};
  seg.teamInjured = {false, true, false, false, false, false};
  seg.DisQualify = 5;
  seg.isPendingSetup = true;
  seg.cards.resize(13);
  seg.segmentFinished = true;
  seg.matchTarget = 9;
  Segment mic;
  mic.segmentType = SegmentType::MIC_SPOT;
  mic.id = 0;
  show.segments = {mic, seg};
  return show;
}

// Covers the saved fields only. A field added to the saved form needs a line here, or its loss
// goes unnoticed by the round trip.
void ExpectSavedFieldsEqual(const Segment& a, const Segment& b) {
  EXPECT_EQ(a.segmentType, b.segmentType);
  EXPECT_EQ(a.segmentFilter, b.segmentFilter);
  EXPECT_EQ(a.isTournamentMatch, b.isTournamentMatch);
  EXPECT_EQ(a.isEliminationMatch, b.isEliminationMatch);
  EXPECT_EQ(a.segmentTournament, b.segmentTournament);
  EXPECT_EQ(a.isTitleMatch, b.isTitleMatch);
  EXPECT_EQ(a.titleMatchType, b.titleMatchType);
  EXPECT_EQ(a.id, b.id);
  EXPECT_EQ(a.cardIDs, b.cardIDs);
  EXPECT_EQ(a.team1IDs, b.team1IDs);
  EXPECT_EQ(a.team2IDs, b.team2IDs);
  EXPECT_EQ(a.team3IDs, b.team3IDs);
  EXPECT_EQ(a.team4IDs, b.team4IDs);
  EXPECT_EQ(a.winnerIDs, b.winnerIDs);
  EXPECT_EQ(a.segmentRating, b.segmentRating);
  EXPECT_EQ(a.segmentPassed, b.segmentPassed);
  EXPECT_EQ(a.teamSkillChange, b.teamSkillChange);
  EXPECT_EQ(a.teamInjured, b.teamInjured);
  EXPECT_EQ(a.DisQualify, b.DisQualify);
}

TEST(ShowJson, ShowListRoundTripsThroughTheWrapper) {
  const std::vector<Show> shows = {FinishedShow(), Show()};
  const std::string text = Helper::ToJson(shows);
  // rfind with position 0 tests for a prefix. It pins the wrapper, the order of the first keys and
  // enums written as numbers: the first segment is the mic spot, hence 2.
  ASSERT_EQ(text.rfind("{\"Items\":[{\"isP4V\":true,\"segments\":[{\"segmentType\":2,", 0), 0u) << text.substr(0, 80);
  const auto back = Helper::TryFromJson<Show>(text);
  ASSERT_TRUE(back);
  // The size is asserted before the elements are used, because a short list would make the
  // indexing below undefined.
  ASSERT_EQ(back->size(), 2u);
  const Show& a = shows[0];
  const Show& b = (*back)[0];
  EXPECT_EQ(b.isP4V, a.isP4V);
  EXPECT_EQ(b.id, a.id);
  EXPECT_EQ(b.autofill, a.autofill);
  EXPECT_EQ(b.rearrange, a.rearrange);
  EXPECT_EQ(b.autofillmerch, a.autofillmerch);
  EXPECT_EQ(b.venueCard, a.venueCard);
  EXPECT_EQ(b.showFinished, a.showFinished);
  EXPECT_EQ(b.showAttendance.aModifier, a.showAttendance.aModifier);
  EXPECT_EQ(b.showAttendance.aString, a.showAttendance.aString);
  EXPECT_EQ(b.showEarnings, a.showEarnings);
  EXPECT_EQ(b.totalDraw, a.totalDraw);
  EXPECT_EQ(b.merchEarnings, a.merchEarnings);
  EXPECT_EQ(b.xfactorEarnings, a.xfactorEarnings);
  EXPECT_EQ(b.ticketCost, a.ticketCost);
  EXPECT_EQ(b.venueCost, a.venueCost);
  EXPECT_EQ(b.sponsorCost, a.sponsorCost);
  EXPECT_EQ(b.matchesCost, a.matchesCost);
  EXPECT_EQ(b.showRating, a.showRating);
  EXPECT_EQ(b.Duplicate, a.Duplicate);
  EXPECT_EQ(b.bonusesAdded, a.bonusesAdded);
  ASSERT_EQ(b.segments.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) ExpectSavedFieldsEqual(b.segments[i], a.segments[i]);

  // What is not saved comes back at its default.
  EXPECT_EQ(b.currentWeek, 0);
  EXPECT_EQ(b.showAttendance.cashGross, 0);
  EXPECT_FALSE(b.segments[1].isPendingSetup);
  EXPECT_TRUE(b.segments[1].cards.empty());
  EXPECT_FALSE(b.segments[1].segmentFinished);
  EXPECT_EQ(b.segments[1].matchTarget, 0);
  // A default show has four flags that are all false, and they come back as four, not as an empty
  // list.
  EXPECT_EQ((*back)[1].bonusesAdded, std::vector<bool>(4, false));

  // Writing what was read gives the same text.
  EXPECT_EQ(Helper::ToJson(*back), text);
}

TEST(ShowJson, SurvivesTheCompressedStoreForm) {
  const std::string stored = StringZipExtensions::Compress(Helper::ToJson(std::vector<Show>{FinishedShow()}));
  const auto text = StringZipExtensions::TryDecompressToString(stored);
  // Decompressing and parsing can each yield nothing, so both results are asserted before they are
  // dereferenced.
  ASSERT_TRUE(text);
  const auto back = Helper::TryFromJson<Show>(*text);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->size(), 1u);
  EXPECT_EQ((*back)[0].segments[1].winnerIDs, (std::vector<int32_t>{140, 141, 142}));
}

TEST(ShowJson, UnusableTextGivesNoListAndOddEntriesGiveDefaults) {
  // Three ways to lose the whole list: text that breaks off, a top level that is an array instead
  // of an object, and "Items" that is not an array.
  EXPECT_FALSE(Helper::TryFromJson<Show>("{\"Items\": [ {"));
  EXPECT_FALSE(Helper::TryFromJson<Show>("[1, 2]"));
  EXPECT_FALSE(Helper::TryFromJson<Show>("{\"Items\": 5}"));
  // Inside a valid list a bad entry costs only itself. The null and the 7 become default shows and
  // keep their places, so the real show is still third.
  const auto odd = Helper::TryFromJson<Show>(
      R"({"Items":[null, 7, {"segments":[null, {"segmentType":42,"cardIDs":[1,"x",2.5,3e12,4]}],"id":"nine",)"
      R"("bonusesAdded":[true,1]}]})");
  ASSERT_TRUE(odd);
  ASSERT_EQ(odd->size(), 3u);
  EXPECT_TRUE((*odd)[0].segments.empty());
  EXPECT_TRUE((*odd)[1].segments.empty());
  const Show& show = (*odd)[2];
  // "nine" is not a number, so the id falls back to its default of 0.
  EXPECT_EQ(show.id, 0);
  // The 1 is not accepted as true. The list also keeps its length of two: reading doesn't pad it
  // to four flags, as Clone does.
  EXPECT_EQ(show.bonusesAdded, (std::vector<bool>{true, false}));
  ASSERT_EQ(show.segments.size(), 2u);
  // The text, the fraction and 3e12, which exceeds the int32 maximum of 2147483647, turn into 0
  // instead of being dropped. Dropping them would move the 4 from slot 4 to slot 1.
  EXPECT_EQ(show.segments[1].cardIDs, (std::vector<int32_t>{1, 0, 0, 0, 4}));
  // An unknown kind is kept as read and simply has no card slots.
  EXPECT_EQ(static_cast<int32_t>(show.segments[1].segmentType), 42);
  // A copy, because show is a const reference and ProcessCardIDs changes the segment.
  Segment seg = show.segments[1];
  seg.ProcessCardIDs();
  EXPECT_TRUE(seg.cards.empty());
}

TEST(ShowJson, CloudRecordsUseTheirShortKeys) {
  CloudShow show;
  show.id = 14;
  show.vCard = 288;
  show.sA.aModifier = 1.25f;
  show.sA.aString = "Packed";
  show.sE = 1000;
  show.tD = 80;
  show.tC = 3000;
  show.vC = 200;
  show.sC = 50;
  show.mC = 600;
  show.mE = 90;
  show.shR = 3.8;
  CloudSegment seg;
  seg.id = 2;
  seg.iTM = true;
  seg.tT = TitleMatchType::WORLD;
  seg.cF = CardFilter::WRESTLERS_MEN;
  seg.iT = Segment::Tournament::FINAL;
  seg.c = {226, 0, 2, 0, 46};
  seg.sTp = SegmentType::MATCH;
  seg.iE = true;
  seg.w = {2};
  seg.sR = 33;
  seg.sP = true;
  seg.ts = {1, -1};
  seg.ti = {false, true};
  seg.dq = 2;
  show.s = {seg};
  const std::string text = Helper::ToJson(std::vector<CloudShow>{show});
  // Compared as a whole, so renaming a key, reordering fields or renumbering an enum fails here.
  // In this text WORLD is 2, WRESTLERS_MEN is 37 and FINAL is 6.
  EXPECT_EQ(
      text,
      R"({"Items":[{"id":14,"vCard":288,"sA":{"aModifier":1.25,"aString":"Packed"},"sE":1000,"tD":80,"tC":3000,)"
      R"("vC":200,"sC":50,"mC":600,"mE":90,"shR":3.8,"s":[{"id":2,"iTM":true,"tT":2,"cF":37,"iT":6,)"
      R"("c":[226,0,2,0,46],"sTp":0,"iE":true,"w":[2],"sR":33,"sP":true,"ts":[1,-1],"ti":[false,true],"dq":2}]}]})");
  const auto back = Helper::TryFromJson<CloudShow>(text);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->size(), 1u);
  // Writing the records again and comparing the text checks the reading side without going through
  // the fields one by one; a value lost in reading would change the text.
  EXPECT_EQ(Helper::ToJson(*back), text);
}

}  // namespace
