// The match script: a match's text read into its queue of prepared moves, the ending's lines,
// the cage and count-out cuts, mirroring, the weapons' schedule and effects, blood, the
// disqualification moment, the cast and the first move after the bell; and the scripts shipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/cards/WrestlerBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "platform/anim/TimelinePlayer.h"
#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "playback/ring/WAniationManager.h"
#include "playback/ring/WAnimationItem.h"
#include "playback/ring/WCharPrefab.h"
#include "playback/ring_fixture.h"

namespace tuvex::test {
namespace {

namespace fs = std::filesystem;
using FT = FinisherType;

// The tests check what the manager prepares, mostly before a move is acted out. Play hands it a
// script for two catalogue wrestlers, cards[0] as A and cards[1] as B, and replaces what was
// prepared before, so a test may call it again and again. Items lists the result and Moves turns
// it into text such as "Pin(Clone)3 L", where 3 is the number its line was given and L is A's
// side, so a whole match compares as one list.
class RingScriptTest : public RingTest {
 protected:
  void SetUp() override {
    RingTest::SetUp();
    // Seeded before the show opens, so that whatever is drawn while it opens repeats from run to
    // run as well.
    platform::SeedRandom(111);
    ASSERT_NE(Watch(Booked({Type::MATCH})), nullptr);
    for (const auto& [id, card] : DataLoader::Instance().wrestlers)
      if (card && cards.size() < 2) cards.push_back(card.get());
    ASSERT_EQ(cards.size(), 2u);
  }
  void Play(const std::string& script, FT ending = FT::NONE, std::vector<XWeapon> weapons = {}, bool cage = false,
            bool reverse = false) {
    Manager()->PlayMatchSequence(*cards[0], *cards[1], script, cage, reverse, std::move(weapons), ending);
  }
  // The current item and the queue, in playing order.
  std::vector<WAnimationItem*> Items() const {
    std::vector<WAnimationItem*> items;
    // The current item has already left sequenceItems; without this step each list would lack its
    // first move.
    if (Manager()->CurrentAnimation()) items.push_back(Manager()->CurrentAnimation());
    for (const auto& item : Manager()->sequenceItems) items.push_back(item.Get());
    return items;
  }
  // "name L" or "name R" an item, a strike's name put as "Strike".
  std::vector<std::string> Moves() const {
    std::vector<std::string> out;
    for (WAnimationItem* item : Items()) {
      std::string name = item->GetGameObject()->Name();
      for (const char* strike : {"Punch(Clone)", "Axhandle(Clone)", "Headbutt(Clone)"})
        if (name.starts_with(strike)) name = "Strike" + name.substr(std::string(strike).size() - 7);
      out.push_back(name + (item->direction == Direction::LEFT ? " L" : " R"));
    }
    return out;
  }
  std::string Id(int i) const { return std::to_string(cards[static_cast<std::size_t>(i)]->WrestlerID()); }
  std::vector<const WrestlerBaseCard*> cards;
};

using Names = std::vector<std::string>;

// Two lines become seven items: the first line keeps number 1, the ending adds four strikes and
// the time limit as 2 to 6, and the script's last line moves to 7.
TEST_F(RingScriptTest, ATimeLimitDrawEndsWithFourStrikesAndTheTimeLimitBeforeTheLastLine) {
  Play("Strikes,A\nPunch,B", FT::TLD);
  EXPECT_EQ(Moves(), (Names{"Strike(Clone)1 L", "Strike(Clone)2 L", "Strike(Clone)3 R", "Strike(Clone)4 L",
                            "Strike(Clone)5 R", "Time Limit(Clone)6 L", "Strike(Clone)7 R"}));
  EXPECT_EQ(Items().back()->GetGameObject()->Name(), "Punch(Clone)7") << "a move named directly stays itself";
  EXPECT_EQ(Manager()->char1Name, Id(1)) << "the last line is B's: wchar1 performs it";
  EXPECT_EQ(Manager()->char2Name, Id(0));
  EXPECT_EQ(Items().back()->wChar1->GetGameObject()->Name(), Id(0));
}

TEST_F(RingScriptTest, AScriptEndingInALineFeedHasAnEmptyLastLineThatTheEndingStandsBefore) {
  Play("Punch,A\nPunch,B\n", FT::TLD);
  const Names moves = Moves();
  // Two punches, four strikes and the time limit make seven. The line feed opens a third, empty
  // line, and because the ending goes before the last line it lands after both punches.
  ASSERT_EQ(moves.size(), 7u);
  EXPECT_EQ(moves[6], "Time Limit(Clone)7 L") << "the last item: the empty line makes none";
  // The performer is still read from the last line even though it is empty, and a side other than
  // "A" counts as B.
  EXPECT_EQ(Manager()->char1Name, Id(1)) << "an empty side letter is not A";
}

// The cut drops the three lines from Toss Out to Body Slam In, leaving two strikes and the pin.
// Six count-out lines then go in before the pin as numbers 3 to 8, which makes nine items.
TEST_F(RingScriptTest, ACountOutCutsTheOutsideStretchesAndEndsOutsideAndBackIn) {
  Play("Punch,A\nToss Out,B\nPunch,B\nBody Slam In,B\nHeadbutt,A\nPin,A", FT::CO);
  const Names moves = Moves();
  ASSERT_EQ(moves.size(), 9u);
  EXPECT_EQ(moves[0], "Strike(Clone)1 L");
  EXPECT_EQ(moves[1], "Strike(Clone)2 L");
  EXPECT_EQ(moves[2], "Toss Out(Clone)3 L");
  EXPECT_EQ(moves[3], "Climb Out(Clone)4 L");
  EXPECT_EQ(moves[5].back(), 'R');
  EXPECT_EQ(moves[7], "Climb In CO(Clone)8 L");
  EXPECT_EQ(moves[8], "Pin(Clone)9 L");
  // The heavy move is drawn from a category, so the test accepts each of its entries, but only
  // with the number 7 that belongs to this place.
  const auto* outMoves = Manager()->RandomMoves("Heavy move Out");
  const std::string heavy = Items()[6]->GetGameObject()->Name();
  EXPECT_TRUE(std::any_of(outMoves->begin(), outMoves->end(),
                          [&](const std::string& m) { return heavy == m + "(Clone)7"; }))
      << heavy;
  EXPECT_EQ(Items()[6]->sequenceType, WAnimationItem::SequenceType::ATTACK_OUT) << "played outside";
}

TEST_F(RingScriptTest, InACageNothingIsPlayedFromTheTossOutToTheNextLineBackIn) {
  Play("Punch,A\nToss Out,B\nPunch,B\nBody Slam In,B\nHeadbutt,A\nPin,A", FT::NONE, {}, true);
  // Body Slam In, the line that leads back inside, is cut as well. The pin is number 3 and not 6,
  // so the numbers are given after the cut.
  EXPECT_EQ(Moves(), (Names{"Strike(Clone)1 L", "Strike(Clone)2 L", "Pin(Clone)3 L"}));
}

// Reading A as B turns the first line to R and the second to L. The third line has no letter and
// also comes out L, so it is not swapped a second time.
TEST_F(RingScriptTest, MirroredTheSidesSwapAndAnOpenSideBecomesA) {
  Play("Punch,A\nPunch,B\nPunch\nPin,A", FT::NONE, {}, false, true);
  EXPECT_EQ(Moves(), (Names{"Strike(Clone)1 R", "Strike(Clone)2 L", "Strike(Clone)3 L", "Pin(Clone)4 R"}));
  EXPECT_EQ(Items().back()->wChar1->GetGameObject()->Name(), Id(0)) << "wchar1 still performs the last line";
}

// The record is passed with a count of 0 and the manager draws a new one. For ten lines and one
// weapon the draw lies between 0 and 4, which is the first half of the match.
TEST_F(RingScriptTest, WeaponsFallDueWithinTheirShareOfTheLines) {
  std::set<int> seen;
  for (int seed = 0; seed < 40; ++seed) {
    // A new seed each round gives a new draw. Play replaces the earlier records, which is why
    // there is still exactly one weapon after forty rounds.
    platform::SeedRandom(seed);
    // 808 acts only outside: it stays due, and keeps its count.
    Play("Punch,A\nPunch,B\nPunch,A\nPunch,B\nPunch,A\nPunch,B\nPunch,A\nPunch,B\nPunch,A\nPin,B", FT::NONE,
         {{"808", "A", nullptr, 0}});
    ASSERT_EQ(Manager()->weapons.size(), 1u);
    const int count = Manager()->weapons[0].count;
    EXPECT_GE(count, 0);
    EXPECT_LT(count, 5);
    seen.insert(count);
  }
  EXPECT_GE(seen.size(), 3u) << "drawn, not fixed";
}

// The weapon adds three items to the five of the script. If it falls due on the first line, the
// order is Punch 1, the three extras, then Punch 2 at index 4.
TEST_F(RingScriptTest, A810TossesOutAndBringsBackAfterItsLineKeepingTheScriptsNumbers) {
  Play("Punch,A\nPunch,B\nPunch,A\nPunch,B\nPin,A", FT::NONE, {{"810", "A", nullptr, 0}});
  const Names moves = Moves();
  ASSERT_EQ(moves.size(), 8u);
  auto toss = std::find_if(moves.begin(), moves.end(), [](const std::string& m) { return m.starts_with("Toss Out"); });
  ASSERT_NE(toss, moves.end());
  // Index of the script line the weapon fell due on, which is the item right before the toss.
  const auto due = toss - moves.begin() - 1;
  EXPECT_TRUE(toss[1].starts_with("Flying Axhandle Outside(Clone)"));
  EXPECT_TRUE(toss[2].starts_with("Body Slam In(Clone)"));
  EXPECT_EQ(Items().back()->GetGameObject()->Name(), "Pin(Clone)5") << "the script's own numbers stay";
  EXPECT_EQ(Items()[static_cast<std::size_t>(due + 4)]->GetGameObject()->Name(),
            (due + 1 == 1 ? "Punch(Clone)2" : "Punch(Clone)3"));
  // A weapon that has been used leaves the list, unlike the 808 above, which had no place to act.
  EXPECT_TRUE(Manager()->weapons.empty());
}

TEST_F(RingScriptTest, AfterA812UsedByAEveryLaterVictimBleeds) {
  Play("Punch,A\nPunch,B\nPunch,A\nPunch,B\nPunch,A\nPunch,B\nPin,A", FT::NONE, {{"812", "A", nullptr, 0}});
  EXPECT_EQ(Manager()->BloodDirection(), Direction::RIGHT);
  const auto items = Items();
  // The line the weapon falls on is drawn, so the test looks for the first bleeding item instead
  // of expecting a fixed place.
  auto first = std::find_if(items.begin(), items.end(), [](WAnimationItem* i) { return i->wChar2->isBlood; });
  ASSERT_NE(first, items.end());
  EXPECT_NE(first, items.begin());
  for (auto it = items.begin(); it != items.end(); ++it) {
    // Comparing with the iterator checks both sides at once: no blood before the first bleeding
    // item, and no item after it that has lost the blood again.
    EXPECT_EQ((*it)->wChar2->isBlood, it >= first) << (*it)->GetGameObject()->Name();
    EXPECT_FALSE((*it)->wChar1->isBlood);
  }
}

TEST_F(RingScriptTest, TheDisqualificationFallsOnTheFirstHeavyMoveOfBInTheSecondHalf) {
  Play("Punch,A\nPunch,B\nPunch,A\nSpear,B\nPin,A", FT::DQ);
  EXPECT_EQ(Moves(), (Names{"Strike(Clone)1 L", "Strike(Clone)2 R", "Strike(Clone)3 L", "DQ R", "DQ(Clone)5 L",
                            "Pin(Clone)6 L"}));
  // Marking the moment uses the ending up: the type goes back to NONE. In the second script it
  // stays DQ because no move was marked.
  EXPECT_EQ(Manager()->finisherType, FT::NONE);
  Play("Punch,A\nSpear,B\nPunch,A\nPunch,B\nPin,A", FT::DQ);
  EXPECT_EQ(Manager()->finisherType, FT::DQ) << "no heavy move of B late in the ring: nothing marked";
  for (WAnimationItem* item : Items()) EXPECT_NE(item->GetGameObject()->Name(), "DQ");
}

TEST_F(RingScriptTest, ASmallFirstItemSitsAtTheOriginAndTheFirstMovePlaysAfterTheBell) {
  Play("Pin,A\nKickout,B\nPunch,A\nPin,A");
  const auto items = Items();
  ASSERT_EQ(items.size(), 4u);
  EXPECT_TRUE(items[0]->isSmall);
  EXPECT_EQ(platform::Transform::Of(items[0]->GetGameObject())->Position(), (platform::Vector3{0, 0, 0}));
  EXPECT_TRUE(items[1]->isKickout);
  EXPECT_TRUE(items[0]->GetGameObject()->ActiveSelf());
  // Items are made in advance but kept inactive; only the current one may be seen in the ring.
  for (std::size_t i = 1; i < items.size(); ++i) EXPECT_FALSE(items[i]->GetGameObject()->ActiveSelf());
  // The two steps bracket the wait for the bell: nothing plays at 0.4 s, and the move is running
  // at 0.6 s.
  engine->Advance(0.4);
  EXPECT_FALSE(items[0]->playableDirector->IsPlaying());
  engine->Advance(0.2);
  EXPECT_TRUE(items[0]->playableDirector->IsPlaying());
  // The first move's end hands over to the second.
  engine->Advance(8);
  EXPECT_NE(Manager()->CurrentAnimation(), items[0]);
}

TEST_F(RingScriptTest, LinesThatMakeNothingAndOddFieldsAreSkippedOrIgnored) {
  Play("strikes,A\nTag,Partner\nPunch,A,extra,fields\nNo Such Move,B\nPin,B");
  // Five lines leave two items. The pin is number 2, so a line that makes nothing uses up no
  // number, and "Partner" is the second field of the Tag line and not the name of a template.
  EXPECT_EQ(Moves(), (Names{"Partner L", "Pin(Clone)2 R"})) << "a wrong-case category is a plain name";
  EXPECT_TRUE(LogContains("no template named Animations/strikes"));
}

TEST_F(RingScriptTest, ACarriageReturnStaysInTheSideLetterAndIsSaid) {
  Play("Punch,A\r\nPin,A\r");
  ASSERT_EQ(Items().size(), 2u);
  // The reader splits at line feeds only, so a file with Windows line ends would turn each A into
  // the other side. That is why the shipped scripts are checked for carriage returns below.
  EXPECT_EQ(Manager()->char1Name, Id(1)) << "\"A\\r\" is not A";
  EXPECT_TRUE(LogContains("ends in a carriage return"));
}

TEST_F(RingScriptTest, AScriptThatMakesNoMoveEndsItsSegmentOnceOnTheNextFrame) {
  for (const auto& [script, ending] : std::vector<std::pair<std::string, FT>>{{"", FT::TLD}, {"Toss Out,A\nPin In,A", FT::CO}}) {
    int done = 0;
    // The listener refers to the local counter, so it has to be removed before the round ends; a
    // later report would write to a variable that is gone.
    const auto token = Manager()->OnSegmentDone.Add([&] { ++done; });
    Play(script, ending);
    if (ending == FT::CO) {
      // The cut leaves nothing; the count-out's own lines still come, before no line at all.
      EXPECT_TRUE(Items().empty());
    }
    // The end is not reported from inside PlayMatchSequence. Its caller gets control back first,
    // and the report follows within two frames.
    EXPECT_EQ(done, 0);
    Frames(2);
    EXPECT_EQ(done, 1) << script;
    Frames(5);
    EXPECT_EQ(done, 1);
    Manager()->OnSegmentDone.Remove(token);
  }
}

// The shipped scripts: line feeds only, no trailing line feed, a pin to end, and every move they
// name (directly or as a category) has its timeline.
TEST_F(RingScriptTest, EveryShippedScriptIsWellFormedAndNamesOnlyKnownMoves) {
  const fs::path folder = fs::path(TUVEX_SOURCE_DIR) / "content/Scripts";
  int scripts = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    // Opened in binary, because text mode on Windows would turn "\r\n" into "\n" and hide the very
    // characters looked for.
    std::ifstream file(entry.path(), std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    const std::string script = text.str();
    const std::string name = entry.path().filename().string();
    ++scripts;
    EXPECT_EQ(script.find('\r'), std::string::npos) << name;
    ASSERT_FALSE(script.empty()) << name;
    // A trailing line feed would add an empty last line, and a match ending would then be placed
    // after the pin instead of before it.
    EXPECT_NE(script.back(), '\n') << name;
    std::stringstream lines(script);
    std::string line, last;
    while (std::getline(lines, line)) {
      last = line;
      const std::string move = line.substr(0, line.find(','));
      // Takes everything after the first comma, so a line with extra fields fails the side check
      // here although the reader would accept it.
      const std::string side = line.find(',') == std::string::npos ? "" : line.substr(line.find(',') + 1);
      EXPECT_TRUE(side == "A" || side == "B" || move == "Tag") << name << ": " << line;
      // A category has no timeline of its own and is known by its list of moves. A Tag line names
      // a partner and no move.
      if (move == "Tag" || Manager()->RandomMoves(move)) continue;
      platform::GameObject* item = platform::Instantiate("Animations/" + move, Manager()->animationHolder->GetGameObject());
      EXPECT_NE(item, nullptr) << name << ": " << move;
      // Removed at once, so that the items tried out do not pile up in the ring's holder.
      if (item) platform::DestroyImmediate(item);
    }
    EXPECT_TRUE(last.starts_with("Pin")) << name;
  }
  EXPECT_EQ(scripts, 14);
  // The tag script's numbered items carry the tag playback's moments.
  std::ifstream file(folder / "tagteam.txt");
  std::vector<std::string> moves;
  for (std::string line; std::getline(file, line);) moves.push_back(line.substr(0, line.find(',')));
  const std::vector<std::pair<int, std::string>> fixed{{4, "Heavy Axhandle"}, {9, "Power Slam"}, {13, "Sidewalk Slam"},
                                                       {16, "Punch"}, {17, "Punch"}, {18, "Punch"}, {21, "Punch"},
                                                       {24, "Headbutt"}};
  // The numbers count lines from 1. Since at() throws past the end, a shortened script fails the
  // test instead of reading beyond the list.
  for (const auto& [number, move] : fixed) EXPECT_EQ(moves.at(static_cast<std::size_t>(number - 1)), move) << number;
}

}  // namespace
}  // namespace tuvex::test
