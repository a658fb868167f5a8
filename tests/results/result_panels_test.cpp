// The segment result panels: what each kind of panel writes for the outcomes a segment can have,
// the finisher progress a just-played clean win grants (once), and how faulty segments are shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/cards/MatchBaseCard.h"
#include "data/cards/MicSpotBaseCard.h"
#include "data/cards/WrestlerBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "data/session/ResultsSession.h"
#include "data/seams/UIResultDisplaySeam.h"
#include "data/seams/UISegmentRerollSeam.h"
#include "data/session/ScreenState.h"
#include "platform/assets/Sprite.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "results/ResultPanelTemplates.h"
#include "results/ResultsTypeDisplay.h"
#include "results/UIBattleRoyalResultDisplay.h"
#include "results/UIMatchResultDisplay.h"
#include "results/UIMicSpotResultDisplay.h"
#include "results_fixture.h"
#include "shell/screens/UIPopUp.h"

namespace tuvex::test {
namespace {

using SegmentType = Segment::SegmentType;

// Ids of the cards that SetUp adds. CLAPPER is different: it is looked up among the catalogue's
// own X-factors, so its text comes from the loaded data.
constexpr int32_t ACE = 90001;
constexpr int32_t BO = 90002;
constexpr int32_t CY = 90003;
constexpr int32_t DEE = 90004;
constexpr int32_t PLAIN_MATCH = 90100;
constexpr int32_t LINED_MATCH = 90101;
constexpr int32_t CLAPPER = 811;
// The line break belongs to the label, because a skill gain is written on the line below it.
constexpr const char* COUNTOUT = "Countout!\n";
constexpr const char* WINNER = "Winner!\n";

// Adds four wrestlers and two matches to the shared catalogue and builds the panel templates. A
// test then describes a segment with Match or CleanWin, places its panel with Show and reads the
// labels with Text.
class ResultPanelsTest : public ResultsTest {
 protected:
  void SetUp() override {
    ResultsTest::SetUp();
    DataLoader& data = DataLoader::Instance();
    int number = 0;
    for (const auto& [id, name, male] : std::vector<std::tuple<int32_t, std::string, bool>>{
             {ACE, "Ace", true}, {BO, "Bo", true}, {CY, "Cy", false}, {DEE, "Dee", true}}) {
      auto card = std::make_shared<WrestlerBaseCard>();
      card->id = id;
      card->name = name;
      card->gender = male;
      // Numbers run from 7000 in list order, so Ace is 7000 and his finisher record is kept under
      // "Ace Driver7000". AceRecord builds the same key from the catalogue card.
      card->characterNumber = 7000 + number++;
      card->characterFinisher = name + " Driver";
      // WRESTLER is the marker that the panel replaces with the winner's name. The line is the
      // fallback for a clean win whose match card has no line of its own.
      card->victoryLine = "WRESTLER wins it all!";
      data.wrestlers.Add(id, card);
    }
    AddMatch(PLAIN_MATCH, "Plain Match", "", "");
    AddMatch(LINED_MATCH, "Lined Match", "(WINNING WRESTLER) pins (LOSING WRESTLER)!",
             "(WINNING WRESTLER) rolls up (LOSING WRESTLER)!");
    // Of the four finishers made above, Ace's alone gets an icon number. Bo's is left out, which
    // the test of faulty segments relies on for the first-icon fallback.
    data.finishers["Ace Driver"] = 7;
    // The session and the screen state are singletons that outlive a test, so they are put back to
    // a known state before a panel is filled.
    ResultsSession::Instance() = {};
    ScreenState::Instance().isCurrentOtherFed = false;
    holder = platform::RectTransform::Create("Holder", engine->FindPath("Canvas/SafeArea"))->GetGameObject();
    displays = ResultPanelTemplates::Build(holder);
  }
  void TearDown() override {
    ResultsSession::Instance() = {};
    ResultsTest::TearDown();
  }

  // Empty lines make the panel fall back to the winner's victory line. The female line is the one
  // used when a woman wins.
  static void AddMatch(int32_t id, const std::string& name, const std::string& line, const std::string& female) {
    auto card = std::make_shared<MatchBaseCard>();
    card->id = id;
    card->name = name;
    card->resultsLine = line;
    card->femaleResultsLine = female;
    DataLoader::Instance().matches.Add(id, card);
  }

  // Builds a segment from one id list per side, up to four sides. A winner of 0 leaves the winner
  // list empty, as in a draw, and a code of 0 is a clean finish.
  static Segment Match(SegmentType type, std::vector<std::vector<int32_t>> sides, int32_t winner, int32_t code,
                       int32_t card = PLAIN_MATCH) {
    Segment s;
    s.segmentType = type;
    s.cardIDs = {card};
    // Thirteen slots, so that a test can book an X-factor in slot 12.
    s.cardIDs.resize(13, 0);
    if (!sides.empty()) s.team1IDs = sides[0];
    if (sides.size() > 1) s.team2IDs = sides[1];
    if (sides.size() > 2) s.team3IDs = sides[2];
    if (sides.size() > 3) s.team4IDs = sides[3];
    if (winner != 0) s.winnerIDs = {winner};
    s.DisQualify = code;
    // One entry per side here and in the gains; a test that needs short lists cuts them
    // afterwards.
    s.teamInjured.assign(sides.size(), false);
    s.teamSkillChange.assign(sides.size(), 0);
    s.segmentRating = 20;
    return s;
  }

  // Null means either that no panel was placed or that the placed one is not of the wanted kind.
  // The segment is taken by reference because filling its panel can set isFinisherUpgrade on it,
  // which the tests read afterwards.
  template <class Panel>
  Panel* Show(Segment& segment) {
    UIResultDisplay* placed = ResultsTypeDisplay::Place(displays, segment, holder->Parent());
    if (!placed) return nullptr;
    panels.push_back(placed->GetGameObject());
    return dynamic_cast<Panel*>(placed);
  }

  static std::string Text(const platform::Ref<platform::UILabel>& label) { return label.Get()->Text(); }

  // A just-played clean win of Ace over Bo, rated `rating`.
  Segment CleanWin(float rating) {
    Segment s = Match(SegmentType::MATCH, {{ACE}, {BO}}, ACE, 0);
    s.segmentRating = rating;
    return s;
  }
  // Returns a reference, so that a test can set the record before a panel is filled and read the
  // progress from the same place afterwards.
  PlayerController::Finishers& AceRecord() {
    const auto ace = DataLoader::Instance().wrestlers.Find(ACE);
    return player->MyFinishers()["Ace Driver" + std::to_string((*ace)->characterNumber)];
  }

  platform::GameObject* holder = nullptr;
  std::vector<ResultsTypeDisplay> displays;
  std::vector<platform::GameObject*> panels;
};

TEST_F(ResultPanelsTest, OutcomeLabelsAndLinesFollowTheFinish) {
  // The number of labels also decides how many sides the segment gets.
  struct Case {
    const char* name;
    SegmentType type;
    int32_t winner;
    int32_t code;
    std::vector<std::string> labels;
    std::string line;
  };
  // The codes as these rows use them: 1 is a time limit draw, 2 a countout with a winner, 3 a
  // double disqualification, 4 a double countout and 5 a disqualification with a winner. A
  // three-way match says "triple" for 3 and 4, while a four-way match still says "double" for 4.
  // Code 6 leaves even the winner's label blank.
  const std::vector<Case> cases{
      {"singles countout won by side 2", SegmentType::MATCH, BO, 2, {COUNTOUT, WINNER},
       "The match has ended in a countout!"},
      {"singles disqualification", SegmentType::MATCH, ACE, 5, {WINNER, "Disqualified!\n"},
       "The match has ended in a disqualification!"},
      {"time limit draw", SegmentType::MATCH, 0, 1, {"Draw!\n", "Draw!\n"}, "The match has ended in a time limit draw!"},
      {"triple threat double countout", SegmentType::MATCH3, 0, 4, {COUNTOUT, COUNTOUT, COUNTOUT},
       "The match has ended in a triple countout!"},
      {"four way double countout", SegmentType::MATCH4, 0, 4, {COUNTOUT, COUNTOUT, COUNTOUT, COUNTOUT},
       "The match has ended in a double countout!"},
      {"triple threat double disqualification", SegmentType::MATCH3, 0, 3,
       {"Disqualified!\n", "Disqualified!\n", "Disqualified!\n"}, "The match has ended in a triple disqualification!"},
      {"singles double disqualification", SegmentType::MATCH, 0, 3, {"Disqualified!\n", "Disqualified!\n"},
       "The match has ended in a double disqualification!"},
      {"a finish past the known codes", SegmentType::MATCH, ACE, 6, {"", ""}, ""},
  };
  const std::vector<std::vector<int32_t>> sides{{ACE}, {BO}, {CY}, {DEE}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cuts the list of sides to the number of labels: three labels give Ace, Bo and Cy, each alone
    // on a side.
    Segment s = Match(c.type, {sides.begin(), sides.begin() + static_cast<long>(c.labels.size())}, c.winner, c.code);
    auto* panel = Show<UIMatchResultDisplay>(s);
    ASSERT_NE(panel, nullptr);
    for (std::size_t k = 0; k < c.labels.size(); ++k) EXPECT_EQ(Text(panel->wrestlerWinner[k]), c.labels[k]) << k;
    EXPECT_EQ(Text(panel->segmentText), c.line);
  }
}

// Label and frame are coloured separately: a win turns both gold, and an injury then overrides the
// frame alone.
TEST_F(ResultPanelsTest, TheWinnerIsGoldAndAnInjuredWinnerKeepsARedFrame) {
  Segment s = Match(SegmentType::MATCH, {{ACE}, {BO}}, BO, 2);
  auto* panel = Show<UIMatchResultDisplay>(s);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->wrestlerWinner[1].Get()->GetColor(), UIResultDisplay::GOLD);
  EXPECT_EQ(panel->wrestlerBorder[1].Get()->GetColor(), UIResultDisplay::GOLD);
  EXPECT_EQ(panel->wrestlerWinner[0].Get()->GetColor(), UIResultDisplay::WHITE);
  EXPECT_EQ(panel->wrestlerBorder[0].Get()->GetColor(), UIResultDisplay::WHITE);
  // Pins the constant itself, since the comparisons above would hold for whatever value GOLD had.
  EXPECT_EQ(UIResultDisplay::GOLD, (platform::Color{255 / 255.0f, 235 / 255.0f, 4 / 255.0f, 1}));

  Segment hurt = Match(SegmentType::MATCH, {{ACE}, {BO}}, ACE, 0);
  hurt.teamInjured = {true, false};
  // Gains go by side, so the 2 is Ace's. It is written below his winner label with its own white
  // colour tag, which keeps it from taking the label's gold.
  hurt.teamSkillChange = {2, 0};
  auto* injured = Show<UIMatchResultDisplay>(hurt);
  ASSERT_NE(injured, nullptr);
  EXPECT_EQ(injured->wrestlerBorder[0].Get()->GetColor(), UIResultDisplay::RED);
  EXPECT_EQ(injured->wrestlerWinner[0].Get()->GetColor(), UIResultDisplay::GOLD);
  EXPECT_TRUE(injured->wrestlerInjured[0].Get()->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(injured->wrestlerInjured[1].Get()->GetGameObject()->ActiveSelf());
  EXPECT_EQ(Text(injured->wrestlerWinner[0]), "Winner!\n<color=#FFFFFF>+2 SKILL!</color>");
}

// An X-factor booked in slot 12 and a line on the match card each take the place of the winner's
// own victory line, which is the last resort.
TEST_F(ResultPanelsTest, ACleanWinReadsTheCardsLineTheXFactorsOrTheWinnersOwn) {
  const auto* clapper = DataLoader::Instance().xfactors.Find(CLAPPER);
  ASSERT_NE(clapper, nullptr);
  std::string expected = (*clapper)->victoryLine;
  ASSERT_FALSE(expected.empty());
  // Ace is the attacker and Bo the victim, yet the finisher named is Bo's, because the card in
  // slot 12 belongs to the losing side.
  for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
           {"ATTACKER", "Ace"}, {"VICTIM", "Bo"}, {"FINISHER", "Bo Driver"}}) {
    // The search resumes behind the inserted text, so a replacement is never matched again and the
    // loop is sure to end.
    for (std::size_t at = expected.find(from); at != std::string::npos; at = expected.find(from, at + to.size()))
      expected.replace(at, from.size(), to);
  }
  Segment booked = Match(SegmentType::MATCH, {{ACE}, {BO}}, ACE, 0);
  booked.cardIDs[12] = CLAPPER;
  auto* panel = Show<UIMatchResultDisplay>(booked);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(Text(panel->segmentText), expected) << "the loser's 811 tells the winner's story";

  // Cy wins and her gender flag is false, so the female line is chosen. Its markers are filled by
  // outcome: Cy for the winner, Ace for the loser.
  Segment lined = Match(SegmentType::MATCH, {{CY}, {ACE}}, CY, 0, LINED_MATCH);
  EXPECT_EQ(Text(Show<UIMatchResultDisplay>(lined)->segmentText), "Cy rolls up Ace!") << "a woman wins";
  // Both lines of this match card are empty, so Ace's victory line is used with his name in place
  // of the marker.
  Segment plain = Match(SegmentType::MATCH, {{ACE}, {BO}}, ACE, 0);
  EXPECT_EQ(Text(Show<UIMatchResultDisplay>(plain)->segmentText), "Ace wins it all!");
  Segment titled = Match(SegmentType::MATCH, {{ACE}, {BO}}, ACE, 0);
  titled.isTitleMatch = true;
  titled.titleMatchType = Segment::TitleMatchType::WORLD;
  EXPECT_EQ(Text(Show<UIMatchResultDisplay>(titled)->segmentTitle), "World Title Plain Match");
  // A tag title adds no prefix to the match name, even though isTitleMatch is still set.
  titled.titleMatchType = Segment::TitleMatchType::TAG;
  EXPECT_EQ(Text(Show<UIMatchResultDisplay>(titled)->segmentTitle), "Plain Match");
}

TEST_F(ResultPanelsTest, ACleanWellRatedWinAdvancesTheFinisherOnce) {
  struct Case {
    const char* name;
    int32_t level;
    int32_t progress;
    float rating;
    bool fromBattle;
    bool grants;
  };
  // A rating of 36 is one full star, so 28 is 28/36 or about 0.78, 24 about 0.67, 20 about 0.56
  // and 32 about 0.89; the names round these to a tenth. The rows put the bar for level 1 between
  // 24 and 28 and for level 2 between 32 and 36. Progress may go from 4 to 5 but not beyond.
  const std::vector<Case> cases{
      {"level 1 at 0.8 stars", 1, 2, 28, true, true},
      {"level 1 at 0.7 stars", 1, 2, 24, true, false},
      {"level 0 at 0.6 stars", 0, 0, 20, true, true},
      {"level 2 needs a full star", 2, 1, 32, true, false},
      {"level 2 at a full star", 2, 1, 36, true, true},
      {"progress 4 still advances", 0, 4, 36, true, true},
      {"progress 5 never", 0, 5, 36, true, false},
      {"a reopened show grants nothing", 0, 0, 36, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResultsSession::Instance().isFromBattle = c.fromBattle;
    // The record takes progress first and level second, the reverse of the table's columns.
    AceRecord() = {c.progress, c.level};
    Segment s = CleanWin(c.rating);
    auto* panel = Show<UIMatchResultDisplay>(s);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(AceRecord().progress, c.progress + (c.grants ? 1 : 0));
    EXPECT_EQ(s.isFinisherUpgrade, c.grants);
    // Nobody is injured in this segment: the injury image doubles as the finisher icon.
    EXPECT_EQ(panel->wrestlerInjured[0].Get()->GetGameObject()->ActiveSelf(), c.grants);
    // A double grant can only show up where a first one was made, so the other rows skip the
    // refill.
    if (!c.grants) continue;
    // A reroll fills the same panel again while the show still counts as just played.
    panel->UpdateResultData();
    EXPECT_EQ(AceRecord().progress, c.progress + 1) << "a second fill grants nothing";
  }
}

TEST_F(ResultPanelsTest, TheFinisherIconShowsOnAReopenedShowAndBlocksHoldTheGrant) {
  AceRecord() = {0, 0};
  Segment played = CleanWin(36);
  // The flag stored on the segment is enough to bring up the icon. The record set to 0 above must
  // still read 0 afterwards, because showing an earlier upgrade is not granting a new one.
  played.isFinisherUpgrade = true;
  auto* panel = Show<UIMatchResultDisplay>(played);
  ASSERT_NE(panel, nullptr);
  platform::UIImage* icon = panel->wrestlerInjured[0].Get();
  EXPECT_TRUE(icon->GetGameObject()->ActiveSelf());
  ASSERT_NE(icon->GetSprite(), nullptr);
  // The 7 is the icon number that SetUp gave to Ace Driver.
  EXPECT_EQ(icon->GetSprite()->Name(), "Battle/7");
  EXPECT_EQ(icon->GetColor(), UIMatchResultDisplay::FINISHER_TINT);
  EXPECT_EQ(AceRecord().progress, 0);

  // From here on the show counts as just played. A clean win rated 36 at level 0 would then be
  // granted, so the block in each row is the one thing that holds it back.
  ResultsSession::Instance().isFromBattle = true;
  struct Block {
    const char* name;
    bool finisherBlock;
    bool otherFed;
    int32_t code;
  };
  for (const Block b : {Block{"finisher block", true, false, 0}, Block{"rival results", false, true, 0},
                        Block{"a disqualification win", false, false, 5}}) {
    SCOPED_TRACE(b.name);
    // Both flags are written on every pass, so a block from one row never carries over into the
    // next.
    ResultsSession::Instance().isFinisherBlock = b.finisherBlock;
    ScreenState::Instance().isCurrentOtherFed = b.otherFed;
    Segment s = CleanWin(36);
    s.DisQualify = b.code;
    Show<UIMatchResultDisplay>(s);
    EXPECT_EQ(AceRecord().progress, 0);
    EXPECT_FALSE(s.isFinisherUpgrade);
  }
  // Cleared so that the copy below has no other reason to be refused a grant; isFromBattle stays
  // true for the same purpose.
  ResultsSession::Instance().isFinisherBlock = false;
  ScreenState::Instance().isCurrentOtherFed = false;

  // A copy placed for a reader (the calendar's overview) never grants.
  Segment copied = CleanWin(36);
  UIResultDisplay* placed = ResultsTypeDisplay::PlaceCopy(displays, copied, holder->Parent());
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(AceRecord().progress, 0);
  EXPECT_FALSE(copied.isFinisherUpgrade);
}

TEST_F(ResultPanelsTest, FaultySegmentsShowWhatTheyHave) {
  ResultsSession::Instance().isFromBattle = true;
  // No finisher record: no grant. A finisher without an icon shows the first one.
  player->MyFinishers().clear();
  // Emptied first, so that the message searched for below can only come from this fill.
  platform::ClearLogRing();
  Segment s = CleanWin(36);
  Show<UIMatchResultDisplay>(s);
  EXPECT_FALSE(s.isFinisherUpgrade);
  // The lookup of a missing record must not leave an empty one behind.
  EXPECT_TRUE(player->MyFinishers().empty());
  const auto lines = platform::RecentLogLines();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("no finisher record \"Ace Driver") != std::string::npos; }))
      << "the skipped grant is logged";

  // Bo Driver has no entry among the finishers, so the icon falls back to number 0.
  Segment bo = Match(SegmentType::MATCH, {{BO}, {ACE}}, BO, 0);
  bo.isFinisherUpgrade = true;
  auto* panel = Show<UIMatchResultDisplay>(bo);
  EXPECT_EQ(panel->wrestlerInjured[0].Get()->GetSprite()->Name(), "Battle/0");

  // Short lists: the missing injuries and gains count as none; a side without ids is no winner.
  Segment shorted = Match(SegmentType::MATCH3, {{ACE}, {BO}}, CY, 0);
  shorted.teamInjured.clear();
  // One gain for three sides: the 3 is Ace's and the other two count as 0. The winner's id is
  // Cy's, but she is on no side and the third has no ids, so no label says "Winner!" and no frame
  // turns gold for her.
  shorted.teamSkillChange = {3};
  auto* three = Show<UIMatchResultDisplay>(shorted);
  ASSERT_NE(three, nullptr);
  EXPECT_EQ(Text(three->wrestlerWinner[0]), "<color=#FFFFFF>+3 SKILL!</color>");
  EXPECT_EQ(Text(three->wrestlerWinner[2]), "");
  EXPECT_EQ(three->wrestlerBorder[2].Get()->GetColor(), UIResultDisplay::WHITE);

  // A kind without a template gets no panel.
  std::vector<ResultsTypeDisplay> none;
  // The segment itself is complete, so the null can only come from the empty template list.
  Segment lone = CleanWin(20);
  EXPECT_EQ(ResultsTypeDisplay::Place(none, lone, holder->Parent()), nullptr);
}

TEST_F(ResultPanelsTest, BattleRoyalsShowTenOrTwentyWithTheWinnerInGold) {
  Segment ten;
  ten.segmentType = SegmentType::BATTLE_ROYAL_10;
  // All the participants share the first side's list, and the other lists go by position in it. Cy
  // is therefore entry 2, and the gain of 1 in entry 1 is Bo's.
  ten.team1IDs = {ACE, BO, CY, DEE};
  ten.winnerIDs = {CY};
  ten.teamSkillChange = {0, 1};
  // A rating of 0 swaps the stars for the dud mark, and the parent of the star image is hidden
  // with it.
  ten.segmentRating = 0;
  auto* panel = Show<UIBattleRoyalResultDisplay>(ten);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->GetGameObject()->GetComponent<platform::LayoutElement>()->PreferredHeight(), 375);
  EXPECT_FALSE(panel->group15.Get()->ActiveSelf());
  EXPECT_FALSE(panel->gpoup20.Get()->ActiveSelf());
  EXPECT_EQ(Text(panel->segmentTitle), "Battle Royal");
  EXPECT_EQ(Text(panel->segmentText), "Cy has outlasted all the other participants to win the Battle Royal!");
  EXPECT_EQ(Text(panel->wrestlerSkill[2]), WINNER);
  EXPECT_EQ(panel->wrestlerSkill[2].Get()->GetColor(), UIResultDisplay::GOLD);
  EXPECT_EQ(panel->wrestlerBorder[2].Get()->GetColor(), UIResultDisplay::GOLD);
  EXPECT_EQ(Text(panel->wrestlerSkill[1]), "<color=#FFFFFF>+1 SKILL!</color>");
  EXPECT_EQ(Text(panel->wrestlerSkill[3]), "") << "a gain missing from the list counts as none";
  EXPECT_TRUE(panel->dudRating.Get()->ActiveSelf()) << "no stars: a dud";
  EXPECT_FALSE(panel->segmentRating.Get()->GetGameObject()->Parent()->ActiveSelf());

  // The copy keeps the same four wrestlers, so it is the kind of the segment and not the head
  // count that brings up the extra groups and the taller panel.
  Segment twenty = ten;
  twenty.segmentType = SegmentType::BATTLE_ROYAL_20;
  twenty.segmentRating = 36;
  auto* big = Show<UIBattleRoyalResultDisplay>(twenty);
  EXPECT_TRUE(big->group15.Get()->ActiveSelf());
  EXPECT_TRUE(big->gpoup20.Get()->ActiveSelf());
  EXPECT_GT(big->GetGameObject()->GetComponent<platform::LayoutElement>()->PreferredHeight(), 375);
  EXPECT_FALSE(big->dudRating.Get()->ActiveSelf());
  EXPECT_FLOAT_EQ(big->segmentRating.Get()->FillAmount(), 1.0f);
}

TEST_F(ResultPanelsTest, AMicSpotNamesItsSpeakersInItsLine) {
  // A single marker takes all the names, joined by commas with "and" before the last. Several
  // markers take one name each, in order.
  EXPECT_EQ(UIMicSpotResultDisplay::NamedLine("(WRESTLER) fires up the crowd!", {"Ace", "Bo", "Cy"}, false),
            "Ace, Bo and Cy fires up the crowd!");
  EXPECT_EQ(UIMicSpotResultDisplay::NamedLine("(WRESTLER) and (WRESTLER) argue.", {"Ace", "Bo"}, false),
            "Ace and Bo argue.");
  // The last argument marks a celebrity's card. Places without a speaker then vanish together with
  // their separators, so three places and one name leave just "Ace".
  EXPECT_EQ(UIMicSpotResultDisplay::NamedLine("(WRESTLER), (WRESTLER) and (WRESTLER) meet.", {"Ace"}, true),
            "Ace meet.");
  EXPECT_EQ(UIMicSpotResultDisplay::NamedLine("(WRESTLER), (WRESTLER) meet.", {"Ace"}, false),
            "Ace, (WRESTLER) meet.") << "only a celebrity's card drops its unused places";

  struct Case {
    const char* name;
    int32_t cardId;
    bool passed;
    float rating;
    std::vector<int32_t> speakers;
    std::string line;
  };
  // The pass line needs both the passed flag and a rating of at least 6: a 5.9 with the flag and a
  // 30 without it both read the fail line.
  const std::vector<Case> cases{
      {"passed at 6", 90200, true, 6, {ACE, BO, CY}, "Ace, Bo and Cy fires up the crowd!"},
      {"passed at 5.9", 90200, true, 5.9f, {ACE, BO, CY}, "Ace, Bo and Cy loses the crowd."},
      {"failed", 90200, false, 30, {ACE}, "Ace loses the crowd."},
      {"an empty slot is left out", 90200, true, 10, {ACE, 0, BO}, "Ace and Bo fires up the crowd!"},
      {"a celebrity", 782, true, 10, {ACE}, "Ace fires up the crowd!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto card = std::make_shared<MicSpotBaseCard>();
    card->id = c.cardId;
    card->name = "Promo";
    // Id 782 is treated as a celebrity's card, so its line gets a second place that its single
    // speaker has to leave unused.
    card->result.Pass = c.cardId == 782 ? "(WRESTLER), (WRESTLER) fires up the crowd!" : "(WRESTLER) fires up the crowd!";
    card->result.Fail = "(WRESTLER) loses the crowd.";
    Segment s;
    s.segmentType = SegmentType::MIC_SPOT;
    s.cardIDs = {c.cardId};
    s.cards = {card};
    s.team1IDs = c.speakers;
    // Gains go by slot, so the 2 belongs to the first speaker. A mic spot labels it MIC where a
    // match says SKILL.
    s.teamSkillChange = {2, 0, 1};
    s.segmentPassed = c.passed;
    s.segmentRating = c.rating;
    auto* panel = Show<UIMicSpotResultDisplay>(s);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Text(panel->segmentText), c.line);
    EXPECT_EQ(Text(panel->wrestlerSkills[0]), "+2 MIC!");
    // 315 is the height of a panel with one row, which has room for three speakers.
    EXPECT_EQ(panel->GetGameObject()->GetComponent<platform::LayoutElement>()->PreferredHeight(), 315);
    for (std::size_t i = 0; i < UIMicSpotResultDisplay::SLOTS; ++i) {
      // An empty slot keeps its position: with Ace, 0 and Bo the second headshot is hidden and Bo
      // stays in the third, although the line closes the gap between their names.
      const bool shown = i < c.speakers.size() && c.speakers[i] != 0;
      EXPECT_EQ(panel->wrestlerHeadshots[i].Get()->GetGameObject()->Parent()->ActiveSelf(), shown) << i;
    }
  }
  // Without a card the line stays empty.
  Segment bare;
  bare.segmentType = SegmentType::MIC_SPOT;
  bare.team1IDs = {ACE, BO, CY, DEE};
  auto* panel = Show<UIMicSpotResultDisplay>(bare);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(Text(panel->segmentText), "");
  EXPECT_GT(panel->GetGameObject()->GetComponent<platform::LayoutElement>()->PreferredHeight(), 315)
      << "four speakers need the second row";
}

// The results screen places one panel per segment, never twice, answers the calendar's overview
// with its templates, and keeps the screen while a rerolled result is unchosen.
TEST_F(ResultsTest, TheResultsScreenListsAPanelPerSegment) {
  // The played show brings one match, so with the mic spot added two panels are due, in the order
  // of the segments.
  const auto show = PlayedShow(0, 0);
  Segment spot;
  spot.segmentType = Segment::SegmentType::MIC_SPOT;
  show->segments.push_back(spot);
  Commit(true);
  UIResult* screen = Screen();
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(screen->results.size(), 2u);
  EXPECT_NE(screen->results[0].Get()->GetComponent<UIMatchResultDisplay>(), nullptr);
  EXPECT_NE(screen->results[1].Get()->GetComponent<UIMicSpotResultDisplay>(), nullptr);
  EXPECT_EQ(screen->results[0].Get()->Parent(), screen->resultAnchor.Get());
  const int children = screen->resultAnchor.Get()->ChildCount();
  // Asks for the same results a second time. The anchor's children are counted as well as the
  // list, because a panel left under the anchor would not show up in the list.
  UIResultSeam::setResultsData.Call(false);
  Frames(1);
  EXPECT_EQ(screen->results.size(), 2u) << "showing the results again never doubles the panels";
  EXPECT_EQ(screen->resultAnchor.Get()->ChildCount(), children);

  platform::GameObject* parent = engine->FindPath("Canvas/SafeArea");
  // The seam returns the placed panel's object, which has to sit under the parent given here and
  // not under the results screen's own anchor.
  platform::GameObject* placed = UIResultDisplaySeam::place.Ask(show->segments[0], parent);
  ASSERT_NE(placed, nullptr) << "the overview's main event gets a panel";
  EXPECT_NE(placed->GetComponent<UIMatchResultDisplay>(), nullptr);
  EXPECT_EQ(placed->Parent(), parent);
}

TEST_F(ResultsTest, AnUnchosenRerollKeepsTheResultsOpen) {
  PlayedShow(0, 0);
  Commit(true);
  UIPopUp* popUp = UIPopUp::Current();
  ASSERT_NE(popUp, nullptr);
  // Hidden first, so that finding it active later proves that the refused close raised it.
  popUp->GetGameObject()->SetActive(false);
  platform::GameObject* asked = nullptr;
  // Plays the part of a reroll still waiting for a choice. The handler captures a local by
  // reference, so it has to be unregistered before the test ends.
  UISegmentRerollSeam::isSelectPending.Register([&asked](platform::GameObject* screen) {
    asked = screen;
    return true;
  });
  Screen()->CloseResult();
  Frames(1);
  UISegmentRerollSeam::isSelectPending.Unregister();
  EXPECT_EQ(asked, Screen()->GetGameObject());
  EXPECT_TRUE(controller->Current() == controller->GetScreen(ScreenType::ShowResults));
  EXPECT_TRUE(UIResult::isFromBattle);
  EXPECT_TRUE(popUp->GetGameObject()->ActiveSelf());
  EXPECT_EQ(popUp->message.Get()->Text(), UIResult::REROLL_UNCHOSEN);

  // With the handler gone nothing is pending, so the same call now goes through and clears
  // isFromBattle as well.
  Screen()->CloseResult();
  Frames(1);
  EXPECT_TRUE(controller->Current() == controller->GetScreen(ScreenType::MainCalendar)) << "nothing waits: the results close";
  EXPECT_FALSE(UIResult::isFromBattle);
}

}  // namespace
}  // namespace tuvex::test
